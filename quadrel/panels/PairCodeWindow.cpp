/*
 * Finds the numbers that satisfy a list of pair or triple conditions, the width being chosen at
 * construction. addRow evaluates one condition right away against all numbers and stores the
 * resulting set with its list row. calculate later gathers these stored sets and combines them
 * within the tolerance range, so it does not read the entry or the boxes again. showResult puts
 * the outcome on screen, and the export menu hands that shown text and its count to the signals.
 */
#include "panels/PairCodeWindow.h"

#include "panels/ListRowRemoval.h"
#include "run/RangeFieldText.h"
#include "setwork/SetText.h"
#include "toolrules/NumberScan.h"
#include "widgets/Clipboard.h"
#include "widgets/ConditionList.h"
#include "widgets/ExportMenu.h"
#include "widgets/Notice.h"
#include "widgets/ToleranceRangeField.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Lets a NumberSet travel in a QVariant, which addRow and calculate rely on; it must stand before
// their use of fromValue and value.
Q_DECLARE_METATYPE(NumberSet)

namespace {
// Column 0 is the 序号, so the fourth cell given to appendRow lands here.
constexpr int kResultColumn = 4; // the hidden column 计算结果
}

// Width 3 gives the triple window; another width takes the pair names and captions. m_rules keeps
// the width, and the code below asks it from then on.
PairCodeWindow::PairCodeWindow(int width, QWidget* owner)
    : PanelDialog(width == 3 ? QStringLiteral("Form34") : QStringLiteral("Form32"),
                  width == 3 ? QStringLiteral("任意三码高级功能设置")
                             : QStringLiteral("任意两码高级功能设置"),
                  owner),
      m_rules(width), m_repeats(new QCheckBox(QStringLiteral("计算重复"), this)),
      m_range(new ToleranceRangeField(QStringLiteral("ferc"), 0, ToleranceRangeField::Kind::Step, 100, this)),
      m_count(new QLabel(QStringLiteral("0"), this)), m_groups(new QLabel(QStringLiteral("0"), this)),
      m_entry(new QPlainTextEdit(this)), m_result(new QPlainTextEdit(this)),
      m_list(new ConditionList(QStringLiteral("lv"),
                               {{QStringLiteral("序号"), 600},
                                {QStringLiteral("任意两码内容"), 2200},
                                {QStringLiteral("出数"), 1000},
                                {QStringLiteral("重复选项"), 1200},
                                {QStringLiteral("计算结果"), 0}},
                               this))
{
    const bool triples = m_rules.width() == 3;
    auto* top = new QHBoxLayout;
    auto* countsLabel =
        new QLabel(triples ? QStringLiteral("三码出数：") : QStringLiteral("二码出数："), this);
    countsLabel->setObjectName(QStringLiteral("Label2"));
    top->addWidget(countsLabel);
    // One box for each possible number of hits, 0 included, made in order because addRow takes the
    // box's index as the hit count.
    for (int k = 0; k <= m_rules.maxHits(); ++k) {
        auto* box = new QCheckBox(QString::number(k), this);
        box->setObjectName(QStringLiteral("cb_%1").arg(k));
        m_counts << box;
        top->addWidget(box);
    }
    m_repeats->setObjectName(QStringLiteral("cbcf"));
    m_repeats->setToolTip(QStringLiteral("勾选：重复的算多个；不勾选，重复的算一个"));
    top->addWidget(m_repeats);
    auto* rangeLabel = new QLabel(QStringLiteral("容错设置："), this);
    rangeLabel->setObjectName(QStringLiteral("Label3"));
    top->addWidget(rangeLabel);
    m_range->reset();
    top->addWidget(m_range);
    top->addStretch();
    m_count->setObjectName(QStringLiteral("lbl_zhushu"));
    top->addWidget(m_count);

    m_entry->setObjectName(QStringLiteral("fe"));
    m_entry->setFixedHeight(90);
    auto* notice =
        new QLabel(triples ? QStringLiteral("任意三码必须为组选形式，即三码必须为从小到达排列的。")
                           : QStringLiteral("任意两码必须为组选形式，即两码必须为从小到达排列的。"),
                   this);
    notice->setObjectName(QStringLiteral("Label4"));
    m_groups->setObjectName(QStringLiteral("Label1"));

    const QStringList captions{QStringLiteral("复制"),   QStringLiteral("粘贴"), QStringLiteral("清空"),
                               QStringLiteral("规范化"), QStringLiteral("添加"), QStringLiteral("删除"),
                               QStringLiteral("清空")};
    QList<QPushButton*> keys;
    auto* keyRow = new QHBoxLayout;
    // The position in captions fixes what a key does, as the connections below go by index; 清空
    // occurs twice, at 2 for the entry and at 6 for the list.
    for (int i = 0; i < captions.size(); ++i) {
        keys << button(QStringLiteral("PushButton3_%1").arg(i), captions[i]);
        keyRow->addWidget(keys.last());
        // The group count sits right after 规范化, the key that updates it.
        if (i == 3)
            keyRow->addWidget(m_groups);
    }
    QPushButton* calc = button(QStringLiteral("PushButton1"), QStringLiteral("计算"));
    QPushButton* exportKey = button(QStringLiteral("pb"), QStringLiteral("导出"));
    keyRow->addStretch();
    keyRow->addWidget(calc);
    keyRow->addWidget(exportKey);

    m_result->setObjectName(QStringLiteral("rt"));
    // Read-only, so the exported text stays the one showResult wrote and agrees with
    // m_resultCount.
    m_result->setReadOnly(true);
    m_list->setMinimumHeight(200);

    auto* lower = new QHBoxLayout;
    lower->addWidget(m_list, 3);
    lower->addWidget(m_result, 2);
    auto* body = new QVBoxLayout(this);
    body->addLayout(top);
    body->addWidget(m_entry);
    body->addWidget(notice);
    body->addLayout(keyRow);
    body->addLayout(lower);
    setMinimumWidth(760);

    connect(keys[0], &QPushButton::clicked, this, [this] { Clipboard::setText(m_entry->toPlainText()); });
    connect(keys[1], &QPushButton::clicked, this, [this] { Clipboard::pasteInto(m_entry); });
    connect(keys[2], &QPushButton::clicked, m_entry, &QPlainTextEdit::clear);
    connect(keys[3], &QPushButton::clicked, this, &PairCodeWindow::normalise);
    connect(keys[4], &QPushButton::clicked, this, &PairCodeWindow::addRow);
    connect(keys[5], &QPushButton::clicked, this, &PairCodeWindow::deleteRow);
    connect(keys[6], &QPushButton::clicked, this, &PairCodeWindow::clearRows);
    connect(calc, &QPushButton::clicked, this, &PairCodeWindow::calculate);
    buildMenu();
    connect(exportKey, &QPushButton::clicked, this,
            [this, exportKey] { ExportMenu::popupBelow(m_menu, exportKey); });
}

// Builds the export menu once. The result is fetched through a callback rather than passed in,
// because it is still to be calculated at this point. Each delivery pairs the numbers with
// countText and is given close, which accepts the dialog.
void PairCodeWindow::buildMenu()
{
    auto close = [this] { accept(); };
    // The triple window's caption lacks its closing bracket, as users know it.
    const QString keep = m_rules.width() == 3 ? QStringLiteral("导出到【定-直选号码")
                                              : QStringLiteral("导出到【定-直选号码】");
    m_menu = ExportMenu(
                 this, [this] { return resultText(); }, QStringLiteral("exportMenu"))
                 .copy(QStringLiteral("复制到剪切板"), close)
                 .separator()
                 .deliver(
                     QStringLiteral("mnu_keep"), keep,
                     [this](const QString& numbers) { emit exportToKeep(numbers, countText()); }, close)
                 .deliver(
                     QStringLiteral("mnu_kill"), QStringLiteral("导出到【杀-直选号码】"),
                     [this](const QString& numbers) { emit exportToKill(numbers, countText()); }, close)
                 .deliver(
                     QStringLiteral("mnu_baseset"), QStringLiteral("导出到【临时大底】"),
                     [this](const QString& numbers) { emit exportToBaseSet(numbers, countText()); }, close)
                 .menu();
}

QString PairCodeWindow::resultText() const
{
    return m_result->toPlainText();
}

QString PairCodeWindow::countText() const
{
    return QString::number(m_resultCount);
}

// Rewrites the entry in the rules' normalised form and counts the groups of that same text, so
// label and entry agree until the entry is changed again.
void PairCodeWindow::normalise()
{
    const QString text = m_rules.normalised(m_entry->toPlainText());
    m_entry->setPlainText(text);
    m_groups->setText(QString::number(GroupHits::groupCount(text)));
}

void PairCodeWindow::addRow()
{
    // Ends in a comma whenever a box is checked: boxes 0 and 2 give "0,2,".
    QString counts;
    for (int k = 0; k < m_counts.size(); ++k) // box k stands for k hits
        if (m_counts[k]->isChecked())
            counts += QString::number(k) + u',';
    const QString entry = m_entry->toPlainText();
    // Without a count or an entry there is no condition; the call ends silently and keeps what was
    // typed.
    if (counts.isEmpty() || entry.isEmpty())
        return;
    if (m_list->rowCount() >= kMaxRows) {
        Notice::info(QStringLiteral("条件数超出计算上限"));
        return;
    }
    // Each row starts from all 10,000 numbers.
    const NumberSet kept = m_rules.rowResult(NumberSet::all(), entry, counts, m_repeats->isChecked());
    m_list->appendRow({entry, counts, m_repeats->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                       NumberScan::setText(kept, true)});
    // The set itself is kept beside its text, so calculate gets it back without parsing. The new
    // row is the last one, at index rowCount() - 1.
    m_list->topLevelItem(m_list->rowCount() - 1)
        ->setData(kResultColumn, Qt::UserRole, QVariant::fromValue(kept));
    // Entry and count boxes are reset for the next condition, while the repeat box keeps its
    // state.
    m_entry->clear();
    for (QCheckBox* box : m_counts)
        box->setChecked(false);
}

void PairCodeWindow::deleteRow()
{
    ListRowRemoval::removeCurrent(*m_list);
}

void PairCodeWindow::clearRows()
{
    m_list->clearRows();
}

void PairCodeWindow::calculate()
{
    QList<NumberSet> rows;
    // The sets were worked out when each row was added; changing the boxes or the entry since then
    // has no effect on them.
    for (int i = 0; i < m_list->rowCount(); ++i)
        rows << m_list->topLevelItem(i)->data(kResultColumn, Qt::UserRole).value<NumberSet>();
    // No rows: nothing to combine, and the result stays empty rather than every number.
    if (rows.isEmpty()) {
        showResult(NumberSet());
        return;
    }
    const std::array<QString, 2> range = m_range->texts();
    const std::optional<int> low = RangeFieldText::value(range[0]);
    const std::optional<int> high = RangeFieldText::value(range[1]);
    // Both bounds must be readable as numbers; if either is not, the previous result stays on
    // screen.
    if (!low || !high) {
        Notice::info(QStringLiteral("容错设置不是整数，请检查！"));
        return;
    }
    showResult(GroupHits::combine(NumberSet::all(), rows, *low, *high));
}

// Sets text, count and label from the same set in one place. The exports send the text together
// with m_resultCount, so changing one alone would give them a count that does not fit.
void PairCodeWindow::showResult(const NumberSet& set)
{
    m_result->setPlainText(SetText::write(set));
    m_resultCount = set.count();
    m_count->setText(QString::number(m_resultCount));
}
