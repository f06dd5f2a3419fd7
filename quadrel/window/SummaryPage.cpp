/*
 * Shows the conditions of a run as checkable rows next to a panel of group records, with a row for
 * tracing a number above them. showRun fills both parts, and selecting a row makes the panel
 * select the group with the same number. The tree items are the only store of the records:
 * records() rebuilds the list from them, including the ticks the user has changed. Ticks, double
 * clicks and trace requests leave the page as signals.
 */
#include "window/SummaryPage.h"

#include "backtestui/GroupRecordPanel.h"
#include "widgets/ReportList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The order must match the captions and widths given to ReportList::setUp in the constructor,
// because the values are used directly as column indexes.
enum Column
{
    XuHao,
    ZhiBiaoBianHao,
    ZhuLeiXing,
    ZiLeiXing,
    ZhiBiaoNeiRong,
    CaoZuoFangShi,
    ColumnCount
};
} // namespace

SummaryPage::SummaryPage(const QString& programDir, QWidget* parent)
    : QWidget(parent), m_list(new QTreeWidget), m_records(new GroupRecordPanel(programDir)),
      m_splitter(new QSplitter(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("page_huizong"));
    m_list->setObjectName(QStringLiteral("lvhuizong"));
    ReportList::setUp(m_list,
                      {QStringLiteral("序号"), QStringLiteral("指标编号"), QStringLiteral("主类型"),
                       QStringLiteral("子类型"), QStringLiteral("指标内容"), QStringLiteral("操作方式")},
                      {600, 1200, 2200, 2000, 5000, 1200});
    m_list->header()->setStretchLastSection(true);
    for (const int typeColumn : {int(ZhuLeiXing), int(ZiLeiXing)})
        ReportList::setFittedCap(m_list, typeColumn, kTypeColumnCap);
    m_list->setToolTip(QStringLiteral("双击保存条件汇总信息"));

    // itemChanged is emitted for a change in any column, so only the check box column is passed
    // on. m_running holds back changes while setRecords fills the list.
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (m_running || column != XuHao)
            return;
        emit rowCheckChanged(m_list->indexOfTopLevelItem(item), item->text(ZhiBiaoBianHao),
                             item->checkState(XuHao) == Qt::Checked);
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_list->topLevelItemCount() > 0)
            emit saveRequested();
    });

    // The current item is null once the list has been emptied, and then there is no group to
    // select.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            m_records->selectGroup(item->text(ZhiBiaoBianHao));
    });

    QSplitter* splitter = m_splitter;
    splitter->setObjectName(QStringLiteral("splitter_huizong"));
    // The list and the record panel were created without a parent; the splitter takes ownership of
    // them here.
    splitter->addWidget(m_list);
    splitter->addWidget(m_records);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(buildTraceRow());
    layout->addWidget(splitter, 1);
}

// The validator accepts zero to four digits, so pressing Enter or the button can also send an
// empty or shorter text. Receivers of traceRequested have to check the length.
QWidget* SummaryPage::buildTraceRow()
{
    auto* row = new QWidget(this);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* field = new QLineEdit(row);
    field->setObjectName(QStringLiteral("txt_haomazhuizong"));
    field->setPlaceholderText(QStringLiteral("四位号码"));
    field->setAccessibleName(QStringLiteral("号码追踪"));
    field->setMaxLength(4);
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), field));
    // Room for eight digits in the current font plus 12 pixels, although only four can be typed.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    auto* button = new QPushButton(QStringLiteral("追踪"), row);
    button->setObjectName(QStringLiteral("cmd_haomazhuizong"));
    button->setToolTip(QStringLiteral("列出该号码被上次计算的哪些条件排除"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("号码追踪："), row));
    layout->addWidget(field);
    layout->addWidget(button);
    layout->addStretch(1);
    const auto request = [this, field] { emit traceRequested(field->text()); };
    connect(button, &QPushButton::clicked, this, request);
    connect(field, &QLineEdit::returnPressed, this, request);
    return row;
}

// Places the two parts side by side on a wide page and one above the other on a narrow one.
void SummaryPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const Qt::Orientation wanted = width() >= kSideBySideWidth ? Qt::Horizontal : Qt::Vertical;
    // The sizes are reset only when the orientation flips, so an ordinary resize keeps the split
    // the user dragged.
    if (m_splitter->orientation() != wanted) {
        m_splitter->setOrientation(wanted);
        const int room = wanted == Qt::Horizontal ? m_splitter->width() : m_splitter->height();
        // The second part takes the remainder, so no pixel is lost: 801 gives 400 and 401.
        m_splitter->setSizes({room / 2, room - room / 2});
    }
}

// Replaces all rows. The items are completed before they join the tree, and they are added in one
// call, so the view does not have to update for each row.
void SummaryPage::setRecords(const QList<SummaryRecord>& records)
{
    m_running = true;
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    for (const SummaryRecord& record : records) {
        auto* item = new QTreeWidgetItem;
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(XuHao, record.rc ? Qt::Checked : Qt::Unchecked);
        item->setText(ZhiBiaoBianHao, record.xuhao);
        item->setText(ZhuLeiXing, record.maintype);
        item->setText(ZiLeiXing, record.subtype);
        item->setToolTip(ZhuLeiXing, record.maintype);
        item->setToolTip(ZiLeiXing, record.subtype);
        item->setText(ZhiBiaoNeiRong, record.zhibiao.size() <= kShownContent
                                          ? record.zhibiao
                                          : record.zhibiao.left(kShownContent) + QStringLiteral("…"));
        // The visible text may be cut off with "…", so the full content is kept beside it for
        // records() to return.
        item->setData(ZhiBiaoNeiRong, Qt::UserRole, record.zhibiao);
        item->setText(CaoZuoFangShi, record.caozuo);
        items << item;
    }
    m_list->addTopLevelItems(items);
    m_running = false;
}

// An empty run clears the record panel, so it does not go on showing the groups of an earlier run.
void SummaryPage::showRun(const QList<SummaryRecord>& records, const ConditionModel& model)
{
    setRecords(records);
    if (records.isEmpty())
        m_records->clear();
    else
        m_records->showFor(model);
}

void SummaryPage::clear()
{
    setRecords({});
    m_records->clear();
}

QList<SummaryRecord> SummaryPage::records() const
{
    QList<SummaryRecord> result;
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = m_list->topLevelItem(r);
        // The values are given by position, so their order must follow the member order of
        // SummaryRecord. The content comes from the user data because the column text may be
        // shortened.
        result << SummaryRecord{
            item->text(ZhiBiaoBianHao), item->text(ZhuLeiXing),
            item->text(ZiLeiXing),      item->data(ZhiBiaoNeiRong, Qt::UserRole).toString(),
            item->text(CaoZuoFangShi),  item->checkState(XuHao) == Qt::Checked};
    }
    return result;
}

// Sets a tick from code without emitting rowCheckChanged, which would report it back as a user's
// change. The blocker silences only the tree widget's signals; its model still tells the view to
// repaint. A row outside the list yields a null item and is ignored.
void SummaryPage::setRowChecked(int row, bool checked)
{
    if (QTreeWidgetItem* item = m_list->topLevelItem(row)) {
        const QSignalBlocker blocker(m_list);
        item->setCheckState(XuHao, checked ? Qt::Checked : Qt::Unchecked);
    }
}
