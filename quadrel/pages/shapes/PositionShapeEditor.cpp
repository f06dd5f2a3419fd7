/*
 * Keeps a fixed list of checkable patterns and shows the previous draw beside it. The rows are
 * created once in the constructor; afterwards only their check states change, and the model
 * receives the texts of the checked rows. The labels depend on m_draws, m_schemeDraws and
 * m_lastFour, so a method that changes one of these ends with showPreviousDraw(). The menu entry
 * "取消选择" works on the list's current row number, which openMenu() sets before the menu appears.
 */
#include "pages/shapes/PositionShapeEditor.h"

#include "pages/shapes/RowMenu.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ConditionList.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSet>
#include <QVBoxLayout>

PositionShapeEditor::PositionShapeEditor(ToleranceSwitchSet& switches, QWidget* parent)
    : QGroupBox(QStringLiteral("定位形态"), parent),
      m_list(new ConditionList(
          QStringLiteral("lv_dwxt"),
          {{QStringLiteral("序号"), 600}, {QStringLiteral("内容"), 800}, {QStringLiteral("解释"), 1000}},
          this)),
      m_period(new ClickableLabel(this)), m_digits(new ClickableLabel(this)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("gb_dwxt"));
    ConditionRows rows;
    // The cell under "解释" stays empty. The content lands in column 1, behind the number, which is
    // why text(1) is read further down.
    for (const QString& content : DwxtRowContents())
        rows.append({content, QString()});
    m_list->setRows(rows);
    for (int r = 0; r < m_list->rowCount(); ++r) {
        QTreeWidgetItem* item = m_list->topLevelItem(r);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so the unchecked state
        // must be set explicitly.
        item->setCheckState(0, Qt::Unchecked);
    }
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) {
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    m_menu->setObjectName(QStringLiteral("menu_dwxt"));
    QAction* uncheck = m_menu->addAction(QStringLiteral("取消选择"));
    uncheck->setObjectName(QStringLiteral("act_dwxt_uncheck"));
    QAction* invert = m_menu->addAction(QStringLiteral("反向选择"));
    invert->setObjectName(QStringLiteral("act_dwxt_invert"));
    QAction* clear = m_menu->addAction(QStringLiteral("清空所选"));
    clear->setObjectName(QStringLiteral("act_dwxt_clear"));
    connect(uncheck, &QAction::triggered, this, &PositionShapeEditor::uncheckCurrent);
    connect(invert, &QAction::triggered, this, &PositionShapeEditor::invertChecks);
    connect(clear, &QAction::triggered, this, &PositionShapeEditor::uncheckAll);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &PositionShapeEditor::openMenu);

    m_period->setObjectName(QStringLiteral("lbl_dwxt_qihao"));
    m_period->setToolTip(QStringLiteral("双击可以手工设置开奖信息"));
    m_digits->setObjectName(QStringLiteral("lbl_dwxt_haoma"));
    m_digits->setToolTip(QStringLiteral("单击设置前四或者后四，默认状态下为前四"));
    m_digits->setCursor(Qt::PointingHandCursor);
    connect(m_period, &ClickableLabel::doubleClicked, this, &PositionShapeEditor::drawInformationRequested);
    connect(m_digits, &ClickableLabel::clicked, this, &PositionShapeEditor::toggleFrontBack);

    auto* drawRow = new QHBoxLayout;
    drawRow->addWidget(switches.add(49, QStringLiteral("上期开奖"), this));
    drawRow->addWidget(m_period);
    drawRow->addWidget(m_digits);
    drawRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(drawRow);
    showPreviousDraw();
}

void PositionShapeEditor::readInto(ConditionModel& model) const
{
    // Without this, texts already in the model would remain beside the newly appended ones.
    model.lv_dwxt.clear();
    for (int r = 0; r < m_list->rowCount(); ++r) {
        const QTreeWidgetItem* item = m_list->topLevelItem(r);
        if (item->checkState(0) == Qt::Checked)
            model.lv_dwxt.append(item->text(1));
    }
    model.dwxt_lastFour = m_lastFour;
}

void PositionShapeEditor::showFrom(const ConditionModel& model)
{
    // Rows are matched by text, not by position. A text in the model that equals no row is
    // ignored, and a repeated text ticks its row just once.
    const QSet<QString> checked(model.lv_dwxt.cbegin(), model.lv_dwxt.cend());
    for (int r = 0; r < m_list->rowCount(); ++r) {
        QTreeWidgetItem* item = m_list->topLevelItem(r);
        item->setCheckState(0, checked.contains(item->text(1)) ? Qt::Checked : Qt::Unchecked);
    }
    m_lastFour = model.dwxt_lastFour;
    // The optional is taken over as it is: a model without draws empties it, and the labels fall
    // back to m_draws.
    m_schemeDraws = model.draws;
    showPreviousDraw();
}

// While a scheme's own draws are held, the new ones are stored but the labels do not change.
void PositionShapeEditor::showDraws(const DrawHistory& draws)
{
    m_draws = draws;
    showPreviousDraw();
}

QTreeWidgetItem* PositionShapeEditor::currentItem() const
{
    const int row = m_list->currentRowNumber();
    // Row numbers count from 1: number 1 is item 0, and with 81 rows number 81 is item 80. A
    // number outside that range gives null, which uncheckCurrent() ignores.
    return row >= 1 && row <= m_list->rowCount() ? m_list->topLevelItem(row - 1) : nullptr;
}

void PositionShapeEditor::uncheckCurrent()
{
    if (QTreeWidgetItem* item = currentItem())
        item->setCheckState(0, Qt::Unchecked);
}

void PositionShapeEditor::invertChecks()
{
    for (int r = 0; r < m_list->rowCount(); ++r) {
        QTreeWidgetItem* item = m_list->topLevelItem(r);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// The menu entry "清空所选" ends here: it removes the ticks, not the rows.
void PositionShapeEditor::uncheckAll()
{
    for (int r = 0; r < m_list->rowCount(); ++r)
        m_list->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
}

void PositionShapeEditor::openMenu(const QPoint& position)
{
    popUpRowMenu(m_list, m_menu, position);
}

void PositionShapeEditor::toggleFrontBack()
{
    // This is more than a display setting, since readInto() passes it to the model.
    m_lastFour = !m_lastFour;
    showPreviousDraw();
}

void PositionShapeEditor::showPreviousDraw()
{
    // The run compares with the scheme's draws when it carries any, so the labels show those.
    const DrawHistory& draws = m_schemeDraws ? *m_schemeDraws : m_draws;
    m_period->setText(draws.LatestQH);
    // With the digits "12345" the front four are "1234" and the last four "2345". A text shorter
    // than four is shown whole.
    m_digits->setText(m_lastFour ? draws.LatestJH.right(4) : draws.LatestJH.left(4));
}
