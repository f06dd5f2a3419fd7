/*
 * Lays out a page for set arithmetic on lists of numbers and carries texts between its parts;
 * index 0 is side A, 1 is side B. Texts enter the two temporary bases; BaseSetWork calculates from
 * them, or from the stored groups where the radio buttons choose those, and showOutput() fills the
 * result box. The result menu takes that text back to a base, into a group or out through signals.
 * The groups live in m_work and their lists mirror them row for row, so both must change together.
 * Choices and ranges are read from the controls when a calculation is asked for.
 */
#include "window/BaseSetPage.h"

#include "run/RangeFieldText.h"
#include "setwork/SetText.h"
#include "util/FileC.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Clipboard.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"
#include "widgets/ReportList.h"
#include "widgets/ToleranceRangeField.h"

#include <QButtonGroup>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kFilter = u"文本文件|*.txt"_s;

QPlainTextEdit* makeBox(const QString& name, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setUndoRedoEnabled(false);
    // Drag events arrive at the viewport, where eventFilter() picks up dropped files, so the
    // viewport has to accept drops.
    box->viewport()->setAcceptDrops(true);
    return box;
}

// A blue underlined caption that acts as a link.
ClickableLabel* makeLink(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new ClickableLabel(caption, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(u"color: #0000c0; text-decoration: underline;"_s);
    return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // As wide as the caption: five of them share a row.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(caption) + 16);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

// The one local file of a drop, or the empty text.
QString droppedFile(const QMimeData* data)
{
    // No URL, several URLs or a web address give the empty text, which eventFilter() takes as "not
    // a file drop" and leaves to the editor.
    if (!data || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return QString();
    return data->urls().first().toLocalFile();
}
} // namespace

BaseSetPage::BaseSetPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"page_dadicaozuo"_s);
    // The two groups stacked on the left, so the page fits its tab beside the main area.
    auto* groups = new QVBoxLayout;
    groups->addWidget(buildGroup(0), 1);
    groups->addWidget(buildGroup(1), 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(groups, 2);
    layout->addWidget(buildCentre(), 3);
    buildResultMenu();
}

QWidget* BaseSetPage::buildBaseBox(int box)
{
    const QString letter = box == 0 ? u"A"_s : u"B"_s;
    auto* frame = new QGroupBox(u"临时大底"_s + letter, this);
    QPlainTextEdit* edit = makeBox(u"txt_dadi"_s + letter, frame);
    m_bases.at(std::size_t(box)) = edit;
    edit->viewport()->installEventFilter(this);
    // textChanged also comes from setPlainText() and clear(), so baseChanged is emitted when the
    // page fills or empties the box, not just on typing.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, box] { emit baseChanged(box); });

    auto* buttons = new QHBoxLayout;
    const auto add = [&](const QString& stem, const QString& caption, auto handler) {
        QPushButton* button = makeButton(u"btn_"_s + letter + u"_"_s + stem, caption, frame);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    };
    add(u"fuzhi"_s, u"复制"_s, [edit] { Clipboard::setText(edit->toPlainText()); });
    add(u"zhantie"_s, u"粘贴"_s, [edit] { Clipboard::pasteInto(edit); });
    add(u"qingkong"_s, u"清空"_s, [edit] { edit->clear(); });
    // The complement goes to the result box and the base keeps its text, while the format button
    // below rewrites the base itself.
    add(u"fanji"_s, u"反集"_s, [this, edit] { showOutput(BaseSetWork::complement(edit->toPlainText())); });
    add(u"geshi"_s, u"格式"_s, [this, edit] {
        const BaseSetWork::Output out = BaseSetWork::format(edit->toPlainText());
        edit->setPlainText(out.text);
        // Reported after the box is rewritten, so the formatted text already stands behind the
        // message.
        reportSkipped(out.skipped);
    });
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(4, 4, 4, 4);
    inner->addWidget(edit, 1);
    inner->addLayout(buttons);
    return frame;
}

QWidget* BaseSetPage::buildGroup(int g)
{
    const QString letter = g == 0 ? u"A"_s : u"B"_s;
    auto* frame = new QGroupBox(u"集合群组-"_s + letter, this);
    // The width 0 hides the third column: a row carries the text of its set, but only its number
    // and count are seen.
    QTreeWidget* list =
        ReportList::make(u"lv_qunzu"_s + letter, {u"序号"_s, u"注数"_s, u"大底内容"_s}, {600, 600, 0}, frame);
    m_lists.at(std::size_t(g)) = list;
    // A row click shows that set in the temporary base of the same side.
    connect(list, &QTreeWidget::itemClicked, this, [this, g, list](QTreeWidgetItem* item) {
        // The row's place in the list is the index into the group. This holds because rows are
        // appended in the order of the group and both are cleared together; sorting the list or
        // removing a single row would show the wrong set.
        setBase(g, m_work.group(g).at(list->indexOfTopLevelItem(item)).text);
    });

    ClickableLabel* clearLabel = makeLink(u"lbl_qingkong"_s + letter, u"清空"_s, frame);
    connect(clearLabel, &ClickableLabel::clicked, this, [this, g] { clearGroup(g); });

    // For side A the two fields are named fe_dadiA_rc_0 and fe_dadiA_rc_1, and their controls
    // count from 0 to 100.
    auto* range = new ToleranceRangeField(u"fe_dadi"_s + letter + u"_rc"_s, 0,
                                          ToleranceRangeField::Kind::Value, 100, frame);
    m_ranges.at(std::size_t(g)) = range;
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(u"容错"_s, frame));
    top->addWidget(range);
    top->addStretch();
    top->addWidget(clearLabel);
    inner->addLayout(top);
    inner->addWidget(list, 1);
    return frame;
}

QWidget* BaseSetPage::buildCentre()
{
    auto* centre = new QWidget(this);
    m_result = makeBox(u"txt_dadijieguo"_s, centre);
    m_result->viewport()->installEventFilter(this);
    // The page's own menu replaces the standard one; with this policy PasteGuard's filter also
    // leaves the menu of this box alone.
    m_result->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in viewport coordinates, so it is mapped from the
    // viewport and not from the box.
    connect(m_result, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_resultMenu->popup(m_result->viewport()->mapToGlobal(at)); });
    m_count = new QLabel(u"注数：0"_s, centre);
    m_count->setObjectName(u"lbl_dadizhushu"_s);
    ClickableLabel* formatLabel = makeLink(u"lbl_geshihua"_s, u"格式化数据"_s, centre);
    connect(formatLabel, &ClickableLabel::clicked, this, &BaseSetPage::formatResult);

    auto* sources = new QButtonGroup(centre);
    const QStringList captions = {u"计算群组A"_s, u"计算临时大底"_s, u"计算群组B"_s};
    const QStringList names = {u"rb_qunzuA"_s, u"rb_linshi"_s, u"rb_qunzuB"_s};
    auto* sourceRow = new QHBoxLayout;
    for (int s = 0; s < 3; ++s) {
        // The order is relied on elsewhere: readChoices() takes 0 as group A and 2 as group B, and
        // clear() goes back to 1, the temporary bases.
        m_sources.at(std::size_t(s)) = new QRadioButton(captions[s], centre);
        m_sources.at(std::size_t(s))->setObjectName(names[s]);
        sources->addButton(m_sources.at(std::size_t(s)));
        sourceRow->addWidget(m_sources.at(std::size_t(s)));
    }
    m_sources[1]->setChecked(true);

    QPushButton* intersectButton = makeButton(u"btn_jiaoji"_s, u"计算交集"_s, centre);
    QPushButton* uniteButton = makeButton(u"btn_bingji"_s, u"计算并集"_s, centre);
    QPushButton* differenceButton = makeButton(u"btn_chaji"_s, u"计算差集"_s, centre);
    QPushButton* exportButton = makeButton(u"btn_daochu"_s, u"导出"_s, centre);
    m_differenceMenu = new QMenu(differenceButton);
    m_differenceMenu->setObjectName(u"chajiMenu"_s);
    m_differenceMenu->addAction(u"A-B"_s, this, [this] { difference(true); });
    m_differenceMenu->addAction(u"B-A"_s, this, [this] { difference(false); });
    connect(intersectButton, &QPushButton::clicked, this, &BaseSetPage::intersect);
    connect(uniteButton, &QPushButton::clicked, this, &BaseSetPage::unite);
    connect(differenceButton, &QPushButton::clicked, this, [this, differenceButton] {
        // m_work learns of the radio buttons only through readChoices(), so without this call
        // differenceAllowed() would judge by an earlier choice.
        readChoices();
        if (!m_work.differenceAllowed()) {
            Notice::info(u"差集计算请使用临时大底区，大底群组不参与差集计算"_s);
            return;
        }
        m_differenceMenu->popup(differenceButton->mapToGlobal(QPoint(0, differenceButton->height())));
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path = FileDialog::getSaveFileName(this, u"导出文件"_s, QString(), kFilter);
        // Cancelling the dialog gives an empty path, which ends the export without writing or a
        // message.
        if (!path.isEmpty() && !FileC().Save_File(path, m_result->toPlainText(), -1))
            Notice::info(u"结果未能导出："_s + QDir::toNativeSeparators(path));
    });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {intersectButton, uniteButton, differenceButton, exportButton})
        buttons->addWidget(button);
    auto* resultHead = new QHBoxLayout;
    resultHead->addWidget(new QLabel(u"计算结果"_s, centre));
    resultHead->addStretch();
    resultHead->addWidget(formatLabel);
    resultHead->addWidget(m_count);

    auto* layout = new QGridLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    // The two bases stacked, so the page fits beside the main area without scrolling.
    layout->addWidget(buildBaseBox(0), 0, 0);
    layout->addWidget(buildBaseBox(1), 1, 0);
    layout->addLayout(sourceRow, 2, 0);
    layout->addLayout(buttons, 3, 0);
    layout->addLayout(resultHead, 4, 0);
    layout->addWidget(m_result, 5, 0);
    // The two bases and the result share the spare height 2 : 2 : 3; the rows between them have no
    // stretch and keep their own height.
    layout->setRowStretch(0, 2);
    layout->setRowStretch(1, 2);
    layout->setRowStretch(5, 3);
    return centre;
}

void BaseSetPage::buildResultMenu()
{
    m_resultMenu = new QMenu(this);
    m_resultMenu->setObjectName(u"dadiResultMenu"_s);
    // Reads the box when an entry is chosen, not when the menu is built; the entries below keep
    // copies of this function.
    const auto text = [this] { return m_result->toPlainText(); };
    m_resultMenu->addAction(u"复制结果"_s, this, [text] { Clipboard::setText(text()); });
    m_resultMenu->addAction(u"粘贴号码"_s, this, [this] { Clipboard::pasteInto(m_result); });
    m_resultMenu->addAction(u"清空结果区"_s, this, [this] { m_result->clear(); });
    m_resultMenu->addSeparator();
    for (int g = 0; g < 2; ++g)
        m_resultMenu->addAction(g == 0 ? u"转入A组（左侧）"_s : u"转入B组（右侧）"_s, this, [this, g] {
            // A blank result is dropped here, before formatting would rewrite the box.
            if (m_result->toPlainText().trimmed().isEmpty())
                return;
            // Formatting first makes the stored text and its count belong together. The box shows
            // the formatted text as well, even when the group turns out to be full.
            const BaseSetWork::Output out = BaseSetWork::format(m_result->toPlainText());
            showOutput(out);
            storeInGroup(g, out.text, out.count);
        });
    for (int box = 0; box < 2; ++box)
        m_resultMenu->addAction(box == 0 ? u"转至临时大底A"_s : u"转至临时大底B"_s, this,
                                [this, box, text] { setBase(box, text()); });
    m_resultMenu->addSeparator();
    m_resultMenu->addAction(u"转入【定-直选号码】"_s, this,
                            [this, text] { emit keepNumbersRequested(text()); });
    m_resultMenu->addAction(u"转入【杀-直选号码】"_s, this,
                            [this, text] { emit killNumbersRequested(text()); });
    m_resultMenu->addSeparator();
    for (int box = 0; box < 2; ++box)
        m_resultMenu->addAction(box == 0 ? u"接收A区临时大底"_s : u"接收B区临时大底"_s, this, [this, box] {
            // The base is copied and the copy formatted, so the base stays as typed while the
            // result gets its count and any note on skipped items.
            m_result->setPlainText(base(box)->toPlainText());
            formatResult();
        });
    m_resultMenu->addAction(u"导入文件"_s, this, [this] {
        const QString path = FileDialog::getOpenFileName(this, u"打开文件"_s, QString(), kFilter);
        if (path.isEmpty())
            return;
        const QString content = FileC().Open_File_FromBinary(path);
        // A failed read is told by a text starting with "[error]", not by a separate status; the
        // result box then keeps what it had.
        if (content.startsWith(u"[error]"_s))
            Notice::info(u"文件无法读取："_s + QDir::toNativeSeparators(path));
        else
            m_result->setPlainText(content);
    });
}

void BaseSetPage::setBase(int box, const QString& text)
{
    base(box)->setPlainText(text);
}

void BaseSetPage::focusBase(int box)
{
    // With the whole text selected, the next typing or paste replaces it.
    base(box)->setFocus();
    base(box)->selectAll();
}

void BaseSetPage::storeInGroup(int g, const QString& text, int count)
{
    // The store decides first and a row is added only for Added, so a refused set leaves no row
    // behind. An empty set is passed over without a message.
    switch (m_work.store(g, text, count)) {
    case BaseSetGroup::AddResult::Empty:
        return;
    case BaseSetGroup::AddResult::Full:
        // The 100 stands here in the message alone; the limit is the group's own, so changing it
        // there means changing this text too.
        Notice::info(u"每个集合群组最多存放 100 个大底，请先清空后再转入"_s);
        return;
    case BaseSetGroup::AddResult::Added:
        break;
    }
    // The list shows the group's sets; the group holds them.
    const int row = m_work.group(g).size() - 1;
    const BaseSetGroup::Entry& entry = m_work.group(g).at(row);
    auto* item = new QTreeWidgetItem(groupList(g));
    item->setText(0, QString::number(row + 1));
    item->setText(1, QString::number(entry.count));
    item->setText(2, entry.text);
}

void BaseSetPage::readChoices()
{
    // Whatever is neither group A nor group B counts as the temporary bases.
    m_work.setSource(m_sources[0]->isChecked()   ? BaseSetWork::Source::GroupA
                     : m_sources[2]->isChecked() ? BaseSetWork::Source::GroupB
                                                 : BaseSetWork::Source::Temporary);
}

bool BaseSetPage::readRanges()
{
    // Both groups are checked whichever source is chosen, so a bad range in B also stops a
    // calculation on the temporary bases. The first bad group ends the check with one message.
    for (int g = 0; g < 2; ++g) {
        const auto texts = m_ranges.at(std::size_t(g))->texts();
        const std::optional<int> low = RangeFieldText::value(texts[0]);
        const std::optional<int> high = RangeFieldText::value(texts[1]);
        if (!low || !high) {
            Notice::info(u"集合群组-"_s + (g == 0 ? u"A"_s : u"B"_s) + u" 的容错范围不是整数，请检查！"_s);
            return false;
        }
        // Stored group by group: with a good range in A and "x" in B, A's new range is already set
        // when false is returned. Low and high are passed on in the order given, without comparing
        // them.
        m_work.setRange(g, {*low, *high});
    }
    return true;
}

void BaseSetPage::intersect()
{
    readChoices();
    if (!readRanges())
        return;
    // Without an output the result box and its count stay as they were; unite() follows the same
    // path.
    if (const auto out = m_work.intersect(base(0)->toPlainText(), base(1)->toPlainText()))
        showOutput(*out);
}

void BaseSetPage::unite()
{
    readChoices();
    if (!readRanges())
        return;
    if (const auto out = m_work.unite(base(0)->toPlainText(), base(1)->toPlainText()))
        showOutput(*out);
}

void BaseSetPage::difference(bool aMinusB)
{
    // Works on the two bases alone and does not look at the source again; the button checks that
    // before it opens the menu leading here.
    showOutput(BaseSetWork::difference(base(0)->toPlainText(), base(1)->toPlainText(), aMinusB));
}

void BaseSetPage::formatResult()
{
    showOutput(BaseSetWork::format(m_result->toPlainText()));
}

void BaseSetPage::clearGroup(int g)
{
    // The group and its list are emptied together, or a click on a leftover row would index past
    // the end of the group.
    m_work.group(g).clear();
    groupList(g)->clear();
}

void BaseSetPage::clear()
{
    m_work.clear();
    // One index serves for group, range and base, as each side has one of each.
    for (int g = 0; g < 2; ++g) {
        groupList(g)->clear();
        m_ranges.at(std::size_t(g))->reset();
        // This also emits baseChanged for the side, through the box's textChanged.
        base(g)->clear();
    }
    m_result->clear();
    showCount(0);
    m_sources[1]->setChecked(true);
}

void BaseSetPage::showNumbers(const QString& text, const QString& count)
{
    // The count comes ready as text and is shown as given: nothing is recounted or formatted, and
    // no skipped items are reported.
    m_result->setPlainText(text);
    m_count->setText(u"注数："_s + count);
}

void BaseSetPage::showOutput(const BaseSetWork::Output& out)
{
    // The notice comes last, so the new text and count are already in place when the box opens.
    // With nothing skipped there is none.
    m_result->setPlainText(out.text);
    showCount(out.count);
    reportSkipped(out.skipped);
}

void BaseSetPage::showCount(int count)
{
    m_count->setText(u"注数："_s + QString::number(count));
}

void BaseSetPage::reportSkipped(int skipped) const
{
    if (skipped > 0)
        Notice::info(u"已跳过 "_s + QString::number(skipped) + u" 项不是四位号码（0000-9999）的内容"_s);
}

bool BaseSetPage::eventFilter(QObject* watched, QEvent* event)
{
    QPlainTextEdit* box = nullptr;
    // The filter is already active on the result's viewport while the bases are still being built,
    // so each candidate is checked before its viewport is asked for.
    for (QPlainTextEdit* candidate : {m_bases[0], m_bases[1], m_result})
        if (candidate && watched == candidate->viewport())
            box = candidate;
    if (!box)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Drag enter and drag move events derive from QDropEvent, so one cast serves both. Both
        // are accepted, since a refused move would keep the drop from arriving; a drag that is not
        // one local file goes on to the editor.
        if (auto* drag = static_cast<QDropEvent*>(event); !droppedFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        // The file's content replaces the whole text of the box. Returning true keeps the editor
        // from also inserting the file's address as text.
        if (const QString path = droppedFile(static_cast<QDropEvent*>(event)->mimeData()); !path.isEmpty()) {
            const QString content = FileC().Open_File_FromBinary(path);
            box->setPlainText(content.startsWith(u"[error]"_s) ? QString() : content);
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A double-click in a base tells how many items it holds, and the editor does not get to
        // select a word. In the result box the double-click keeps its usual effect.
        if (box != m_result) {
            const int count = SetText::countItems(box->toPlainText());
            Notice::info(u"所选大底的注数为："_s + QString::number(count));
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
