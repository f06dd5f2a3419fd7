/*
 * Loads the number file of one pattern into a text editor and offers to write it back on closing.
 * The path found in the constructor decides whether saving is possible at all, and the change flag
 * decides whether the question is asked.
 */
#include "window/SpecialPatternViewer.h"

#include "model/SpecialShapes.h"
#include "util/FileC.h"
#include "util/QuestionBox.h"
#include "util/ScreenPlacement.h"
#include "widgets/Notice.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The dialog deletes itself on close, so it has to be created with new and callers must not use
// the pointer afterwards.
SpecialPatternViewer::SpecialPatternViewer(const QString& dataDir, const QString& leafText, QWidget* owner)
    : QDialog(owner, Qt::Tool), m_text(new QPlainTextEdit(this))
{
    setObjectName(u"frmTeShuXingTai"_s);
    setWindowTitle(u"特殊形态——号码查看"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    m_text->setObjectName(u"txt_haoma"_s);
    m_text->setUndoRedoEnabled(false);
    auto* quit = new QPushButton(u"退  出"_s, this);
    quit->setObjectName(u"btn_tuichu"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text, 1);
    layout->addWidget(quit);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    const int leaf = SpecialShapes::leafIndex(leafText);
    // With an unknown leaf m_path stays empty, and closeEvent takes that as nothing to save.
    if (leaf >= 0) {
        m_path = QDir(dataDir).filePath(SpecialShapes::leaves().at(leaf).fileName);
        const QString content = FileC().Open_File_FromBinary(m_path);
        // A failed read is recognised by the "[error]" prefix of the returned text, which must not
        // end up in the editor as numbers.
        if (!content.startsWith(u"[error]"_s)) {
            QStringList lines = content.split(u"\r\n"_s);
            // Line breaks at the end of the file would show as blank lines: "12", "34", "", ""
            // becomes "12", "34".
            while (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            m_text->setPlainText(lines.join(u'\n'));
        }
    }
    // Connected only after the text is loaded, since setPlainText would otherwise mark the list as
    // changed.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });

    // A narrow window against the owner's left edge, tops level; on the screen where the owner
    // leaves no room to its left.
    resize(160, owner ? owner->height() : 500);
    // The x position is the owner's left edge minus this window's width: an owner at 600 and a
    // width of 160 give 440.
    if (owner)
        ScreenPlacement::placeOnScreen(
            this, {owner->frameGeometry().left() - frameGeometry().width(), owner->frameGeometry().top()});
}

void SpecialPatternViewer::closeEvent(QCloseEvent* event)
{
    // m_asked is set before the box opens, so a further close event does not ask a second time.
    if (m_changed && !m_asked && !m_path.isEmpty()) {
        m_asked = true;
        if (QuestionBox::askYesNo(this, u"操作提示"_s, u"内容已经发生变化，是否保存修改？"_s)) {
            // The editor shows CR LF as line breaks; the file keeps CR LF between lines.
            const QString text = m_text->toPlainText().replace(u'\n', u"\r\n"_s);
            if (!FileC().Save_File(m_path, text, -1))
                Notice::info(u"号码文件未能保存："_s + m_path);
        }
    }
    event->accept();
}
