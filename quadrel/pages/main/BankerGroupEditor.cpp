/*
 * Builds the banker group editor and connects its entry line, its row list and the condition
 * model. Typed digits and ticked counts pass through MainAreaRules::danZuRow(), and the row it
 * returns is appended to the list. Double clicks ask for a panel by emitting panelWanted, with a
 * request that names the field or list concerned. readInto() and showFrom() carry the list, the
 * group tolerance with its range, and the switch; the entry line is not part of the model. The two
 * resets differ in the count boxes they leave ticked.
 */
#include "pages/main/BankerGroupEditor.h"

#include "pagerules/MainAreaRules.h"
#include "pages/main/CompactLayout.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/ConditionList.h"
#include "widgets/DoubleClicks.h"
#include "widgets/Notice.h"
#include "widgets/ToleranceRangeField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BankerGroupEditor::BankerGroupEditor(QWidget* parent)
    : ConditionEditor(parent), m_digits(new QLineEdit(this)),
      m_repeatsOnce(new QCheckBox(QStringLiteral("重复选项"), this)),
      m_list(new ConditionList(QStringLiteral("lvdm"),
                               {{QStringLiteral("序号"), 600},
                                {QStringLiteral("胆码内容"), 1400},
                                {QStringLiteral("出数"), 1200},
                                {QStringLiteral("是否计算重复"), 1400}},
                               this)),
      m_tolerance(new QCheckBox(QStringLiteral("胆组单独容错"), this)),
      m_range(
          new ToleranceRangeField(QStringLiteral("fe_dzrc"), 0, ToleranceRangeField::Kind::Value, 100, this))
{
    setObjectName(QStringLiteral("danZuEditor"));
    auto* group = new QGroupBox(QStringLiteral("胆组过滤"), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);

    m_digits->setObjectName(QStringLiteral("fedm"));
    auto* entry = new QHBoxLayout;
    CompactLayout::tighten(entry);
    entry->addWidget(new QLabel(QStringLiteral("胆码："), group));
    entry->addWidget(m_digits, 1);
    entry->addWidget(new QLabel(QStringLiteral("出数："), group));
    // Array index, caption and object name all use the count itself, so m_counts[2] is the box for
    // two bankers.
    for (std::size_t k = 0; k < m_counts.size(); ++k) {
        m_counts[k] = new QCheckBox(QString::number(k), group);
        m_counts[k]->setObjectName(QStringLiteral("cbdm_%1").arg(k));
        entry->addWidget(m_counts[k]);
    }

    m_repeatsOnce->setObjectName(QStringLiteral("cb_dmjc"));
    m_repeatsOnce->setToolTip(
        QStringLiteral("【重复选项】勾选：多个相同数字算一个；【重复选项】不勾选：多个相同数字算多个"));
    auto* commands = new QHBoxLayout;
    CompactLayout::tighten(commands);
    commands->addWidget(m_repeatsOnce);
    commands->addStretch();
    QPushButton* add = makeEditorButton(QStringLiteral("pb_dzgl_0"), QStringLiteral("添加"), group);
    QPushButton* remove = makeEditorButton(QStringLiteral("pb_dzgl_3"), QStringLiteral("删除"), group);
    QPushButton* clear = makeEditorButton(QStringLiteral("pb_dzgl_1"), QStringLiteral("清空"), group);
    QPushButton* batch = makeEditorButton(QStringLiteral("pb_dzgl_2"), QStringLiteral("批量"), group);
    using Window = PanelRequest::Window;
    addPanelKey(batch, [this] { return PanelRequest::intoList(Window::BankerBatch, m_list); });
    onDoubleClick(m_digits, [this] { emit panelWanted(PanelRequest::intoField(Window::Digits, m_digits)); });
    // indexOfTopLevelItem() counts from 0 and the request is given the number from 1, so a double
    // click on the first row sends 1.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        emit panelWanted(
            PanelRequest::intoList(Window::BankerEdit, m_list, m_list->indexOfTopLevelItem(item) + 1));
    });
    for (QPushButton* b : {add, remove, clear, batch})
        commands->addWidget(b);
    connect(add, &QPushButton::clicked, this, &BankerGroupEditor::addRow);
    // Wired straight to the list, so the delete rule set below decides which row goes when none is
    // current.
    connect(remove, &QPushButton::clicked, m_list, &ConditionList::deleteCurrent);
    connect(clear, &QPushButton::clicked, this, &BankerGroupEditor::clearRows);

    // Beyond the last row the last row goes, and it becomes the current row.
    m_list->setDeleteRule(ConditionList::DeleteRule::FirstWhenNoneLastWhenBeyondRememberLast);
    CompactLayout::showRows(m_list, 4);

    m_tolerance->setObjectName(QStringLiteral("cb_dzrc"));
    // Neither reset sets this box, so its ticked starting state has to come from here.
    m_tolerance->setChecked(true);
    auto* tolerance = new QHBoxLayout;
    CompactLayout::tighten(tolerance);
    tolerance->addWidget(m_tolerance);
    tolerance->addWidget(m_range);
    tolerance->addStretch();
    // DigitRowsPanel hands its switches to the same cb_zRc of the model, under the indices 0 to 6,
    // 34 and 42; the index here must stay different from those.
    tolerance->addWidget(m_switches.add(7, QStringLiteral("参与总容错"), group));

    // Setting this layout on the group box makes the group the parent of the widgets placed in it,
    // including the members that were created with the editor as parent.
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addLayout(entry);
    layout->addLayout(commands);
    layout->addWidget(m_list);
    layout->addLayout(tolerance);

    // Has to come after the loop that creates the count boxes, because it writes to all five and
    // their pointers are null until then. Called from a constructor, it runs this class's version
    // even for a derived editor.
    resetEditorsForFullClear();
}

// The message and the row are separate parts of the outcome: a message alone does not stop the
// add, a missing row does. Without a row the typed digits stay in the field, so they can be
// corrected.
void BankerGroupEditor::addRow()
{
    std::array<bool, 5> counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = m_counts[k]->isChecked();
    const MainAreaRules::AddOutcome outcome =
        MainAreaRules::danZuRow(m_digits->text(), counts, m_repeatsOnce->isChecked());
    if (!outcome.refusal.isEmpty())
        Notice::info(outcome.refusal);
    if (!outcome.row)
        return;
    m_list->appendRow(*outcome.row);
    m_digits->clear(); // the counts stay ticked for the next banker
}

// Empties the list only; the typed digits and the ticks of the entry line stay.
void BankerGroupEditor::clearRows()
{
    m_list->clearRows();
    m_list->setCurrentRowNumber(0);
}

void BankerGroupEditor::setCounts(const std::array<bool, 5>& ticked)
{
    for (std::size_t k = 0; k < ticked.size(); ++k)
        m_counts[k]->setChecked(ticked[k]);
}

// Digits typed but not yet added are left out, as are the count ticks and the repeat option; only
// finished rows reach the model. The range goes over as texts, not as numbers.
void BankerGroupEditor::readInto(ConditionModel& model) const
{
    model.lvdm = m_list->rows();
    model.cb_dzrc = m_tolerance->isChecked();
    model.fe_dzrc = m_range->texts();
    m_switches.readInto(model.cb_zRc);
}

// Replaces the rows, tolerance, range and switch, while the entry line keeps what it shows.
void BankerGroupEditor::showFrom(const ConditionModel& model)
{
    m_list->setRows(model.lvdm);
    m_tolerance->setChecked(model.cb_dzrc);
    m_range->setTexts(model.fe_dzrc);
    m_switches.showFrom(model.cb_zRc);
}

// Acts for its own page only and returns the entry line to its blank state. Rows, tolerance and
// range are left alone; only the list's current row number is set to 0.
void BankerGroupEditor::resetEditors(ConditionPage page)
{
    if (page != ConditionPage::zhujiemian)
        return;
    m_list->setCurrentRowNumber(0);
    m_digits->clear();
    // The empty braces make five false values, so every count is unticked, unlike after a full
    // clear.
    setCounts({});
    m_repeatsOnce->setChecked(true);
}

// Also gives the editor its starting state. Counts 1 to 4 are ticked and 0 is not; the list's rows
// are not touched here.
void BankerGroupEditor::resetEditorsForFullClear()
{
    m_digits->clear();
    setCounts({false, true, true, true, true});
    m_repeatsOnce->setChecked(true);
}
