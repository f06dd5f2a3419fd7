/*
 * Builds two menus over the result and carries out their commands. A command reads the text from
 * ResultArea at the moment it is triggered, and those that change it write it back through
 * setResult. Entries whose work belongs elsewhere only emit a signal. The two block commands are
 * linked: copying the first block records its count, and copying the second block starts from that
 * recorded count.
 */
#include "window/ResultCommands.h"

#include "setwork/ResultBlocks.h"
#include "setwork/SetText.h"
#include "util/FileC.h"
#include "widgets/Clipboard.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"
#include "widgets/ResultView.h"
#include "window/BlockPanel.h"
#include "window/ResultArea.h"
#include "window/WinCheckPanel.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The object is a child of the window, while both menus are children of the area. The panels get
// lambdas instead of a copy of the text, so they ask the area for its result when they need it and
// see what a later run, paste or complement put there.
ResultCommands::ResultCommands(ResultArea* area, const QList<QAction*>& shared, QWidget* window)
    : QObject(window), m_area(area), m_window(window), m_resultMenu(new QMenu(area)),
      m_copyMenu(new QMenu(area)), m_blockPanel(new BlockPanel([area] { return area->result(); }, window)),
      m_winCheck(
          new WinCheckPanel([area] { return area->result(); }, [area] { return area->countText(); }, area))
{
    setObjectName(u"resultCommands"_s);
    m_resultMenu->setObjectName(u"resultMenu"_s);
    m_copyMenu->setObjectName(u"copyMenu"_s);
    area->setWinCheckPanel(m_winCheck);

    m_resultMenu->addActions(shared);
    m_resultMenu->addSeparator();
    addSignal(m_resultMenu, u"result_duijiang"_s, u"兑奖功能(&D)"_s, [this] { m_winCheck->open(); });
    add(m_resultMenu, u"result_fanji"_s, u"号码取反集"_s, &ResultCommands::complement);
    addSignal(m_resultMenu, u"result_zuxuan"_s, u"组选转直选(&Z)"_s,
              [this] { emit groupToStraightRequested(); });
    m_resultMenu->addSeparator();
    addSignal(m_resultMenu, u"result_toA"_s, u"转入【集合A】"_s, [this] { emit toBaseRequested(0); });
    addSignal(m_resultMenu, u"result_toB"_s, u"转入【集合B】"_s, [this] { emit toBaseRequested(1); });
    addSignal(m_resultMenu, u"result_toGroupA"_s, u"转入【集合群组-A】"_s,
              [this] { emit toGroupRequested(0); });
    addSignal(m_resultMenu, u"result_toGroupB"_s, u"转入【集合群组-B】"_s,
              [this] { emit toGroupRequested(1); });
    m_resultMenu->addSeparator();
    addSignal(m_resultMenu, u"result_dadi"_s, u"打开快捷交集处理"_s, [this] { emit baseSetPageRequested(); });
    add(m_resultMenu, u"result_kuaijie"_s, u"打开快捷处理面板"_s, &ResultCommands::toggleQuickPanel);

    add(m_copyMenu, u"copy_all"_s, u"复制全部"_s, &ResultCommands::copyAll);
    add(m_copyMenu, u"copy_export"_s, u"导出结果"_s, &ResultCommands::exportResult);
    m_copyMenu->addSeparator();
    // The caption stays empty here because setBlockSize below writes it with the current size.
    add(m_copyMenu, u"copy_first"_s, QString(), &ResultCommands::copyFirstBlock);
    add(m_copyMenu, u"copy_second"_s, u"复制第二分块 - 剩余号码"_s, &ResultCommands::copySecondBlock);
    addSignal(m_copyMenu, u"copy_blocks"_s, u"分块设置"_s, [this] { m_blockPanel->open(); });
    m_copyMenu->addSeparator();
    addSignal(m_copyMenu, u"copy_sorting"_s, u"结果排序"_s, [this] { emit sortingRequested(); });
    // Must come after copy_first and copy_second are added: setBlockSize looks both up by name and
    // uses the pointers without a null check.
    setBlockSize(m_blockSize);

    area->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports the menu position in viewport coordinates, so it is mapped
    // through the viewport and not through the view itself.
    connect(area->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_resultMenu->popup(m_area->view()->viewport()->mapToGlobal(at)); });
    area->copyButton()->setMenu(m_copyMenu);
    // InstantPopup opens the menu on a plain press, so the button has no action of its own.
    area->copyButton()->setPopupMode(QToolButton::InstantPopup);
}

// Wraps a member function in a lambda so that both kinds of entry are registered by addSignal.
QAction* ResultCommands::add(QMenu* menu, const QString& name, const QString& caption,
                             void (ResultCommands::*slot)())
{
    return addSignal(menu, name, caption, [this, slot] { (this->*slot)(); });
}

// The menu owns the action; m_actions only keeps a pointer to it under its name. That name is the
// key for action() and setBlockSize, so it has to be unique across both menus: a second insert
// under the same name would replace the first.
QAction* ResultCommands::addSignal(QMenu* menu, const QString& name, const QString& caption,
                                   std::function<void()> emitter)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, std::move(emitter));
    m_actions.insert(name, action);
    return action;
}

// A size of zero or less changes nothing and emits nothing. Any other size is stored, shown and
// announced, even if it equals the current one. For example, 5000 gives the caption "复制第一分块 - 5000
// 注". The count of the last copied first block is left alone.
void ResultCommands::setBlockSize(int size)
{
    if (size <= 0)
        return;
    m_blockSize = size;
    m_actions.value(u"copy_first"_s)->setText(u"复制第一分块 - "_s + QString::number(size) + u" 注"_s);
    m_actions.value(u"copy_second"_s)->setText(u"复制第二分块 - 剩余号码"_s);
    emit blockSizeChanged(size);
}

// The line break is added even when the promotion is empty, so the copied text then ends in CR LF.
void ResultCommands::copyWithPromotion(const QString& text)
{
    Clipboard::setText(text + u"\r\n"_s + m_promotion);
}

// Copies the bare result, whereas copyAll adds the promotion text.
void ResultCommands::copy()
{
    Clipboard::setText(m_area->result());
}

// The clipboard is filled before the area is emptied; the other way round it would receive an
// empty text.
void ResultCommands::cut()
{
    Clipboard::setText(m_area->result());
    m_area->setResult(QString());
}

// Replaces the whole result instead of inserting into it. Without clipboard text, or with text
// that looks binary, the old result stays.
void ResultCommands::paste()
{
    const std::optional<QString> text = Clipboard::text();
    if (!text)
        return;
    if (SetText::looksBinary(*text)) {
        Notice::info(u"剪贴板中的内容不是号码文本，未粘贴，请检查！"_s);
        return;
    }
    m_area->setResult(*text);
}

void ResultCommands::copyAll()
{
    copyWithPromotion(m_area->result());
}

void ResultCommands::exportResult()
{
    const QString path = FileDialog::getSaveFileName(m_window, u"导出文件"_s, QString(), u"文本文件|*.txt"_s);
    // An empty path means the dialog was cancelled, which is not reported as a failure.
    if (path.isEmpty())
        return;
    if (!FileC().Save_File(path, m_area->result(), -1))
        Notice::info(u"结果未能导出："_s + QDir::toNativeSeparators(path));
}

// Keeps the count the block itself reports, not m_blockSize, for copySecondBlock to continue from.
void ResultCommands::copyFirstBlock()
{
    const ResultBlocks::Block block = ResultBlocks::first(m_area->result(), m_blockSize);
    m_lastFirstBlock = block.count;
    copyWithPromotion(block.text);
}

// Uses the count from the last first-block copy, so changing the block size in between does not
// move the starting point. That count is 0 until a first block has been copied. If no second block
// is returned, the clipboard keeps its content.
void ResultCommands::copySecondBlock()
{
    if (const auto rest = ResultBlocks::second(m_area->result(), m_lastFirstBlock))
        copyWithPromotion(*rest);
}

void ResultCommands::complement()
{
    // setResult counts the new text for the count label.
    m_area->setResult(SetText::complement(m_area->result()));
}

void ResultCommands::toggleQuickPanel()
{
    // isHidden reflects the panel's own hidden state, even while a parent is not showing;
    // isVisible would also depend on the parents.
    if (QWidget* panel = m_area->quickPanel())
        panel->setVisible(panel->isHidden());
}
