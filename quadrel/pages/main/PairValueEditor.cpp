/*
 * Edits two similar groups of conditions with one class, where m_kind selects the object names,
 * the captions, the rule function and the model fields. An entry travels from the choices, the
 * text field and the mode box through addRow() to MainAreaRules, and a row that comes back is
 * appended to m_list. readInto() and showFrom() move the rows, the tolerance flag, the range and
 * the switch between widgets and model. The entry widgets are not part of the model, so text that
 * was typed but not added is not saved.
 */
#include "pages/main/PairValueEditor.h"

#include "pagerules/MainAreaRules.h"
#include "pages/main/CompactLayout.h"
#include "widgets/ConditionList.h"
#include "widgets/DoubleClicks.h"
#include "widgets/Notice.h"
#include "widgets/ToleranceRangeField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names that differ between the two editors.
struct Names
{
    QString title;
    QString stem; // cbx_<stem>_sorl, cbx_<stem>, fe_<stem>, pb_<stem>_n, lv_<stem>
    QString modeBox;
    QString modeCaption;
    QString modeTooltip;
    QString lastColumn;
    QString toleranceBox;
    // First of two neighbouring slots in the model's fe_Dwlmhw_rc, which both kinds share: sums
    // use slots 0 and 1, differences 2 and 3. Overlapping values would make one editor overwrite
    // the range of the other.
    int firstRangeField;
    int switchIndex;
};

// The values are matched to the members of Names by position. Since most members are strings, a
// changed member order would still compile and put names on the wrong widgets, so change the
// struct and both lists together.
Names namesOf(PairValueEditor::Kind kind)
{
    if (kind == PairValueEditor::Kind::Sum)
        return {QStringLiteral("定位两码合值"),
                QStringLiteral("dwlmhw"),
                QStringLiteral("cb_dwlmhw"),
                QStringLiteral("合值"),
                QStringLiteral("勾选：合值，不勾选：和值"),
                QStringLiteral("附加内容"),
                QStringLiteral("cb_dwlmhw_rc"),
                0,
                11};
    return {QStringLiteral("定位两码差值"),
            QStringLiteral("dwlmc"),
            QStringLiteral("cbx_jdc"),
            QStringLiteral("绝对差"),
            QStringLiteral("勾选：代表绝对差，不勾选：代表进位差"),
            QStringLiteral("附加指标"),
            QStringLiteral("cb_dwlmC_rc"),
            2,
            12};
}

// Being a template, it serves both directions: a const model gives a read-only reference for
// showFrom(), a mutable one gives a reference that readInto() can assign to.
template <typename Model> auto& rowsOf(Model& model, PairValueEditor::Kind kind)
{
    return kind == PairValueEditor::Kind::Sum ? model.lv_dwlmhw : model.lv_dwlmc;
}

template <typename Model> auto& toleranceOf(Model& model, PairValueEditor::Kind kind)
{
    return kind == PairValueEditor::Kind::Sum ? model.cb_dwlmhw_rc : model.cb_dwlmC_rc;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // The limit follows the font: a caption 28 pixels wide allows a button of at most 48.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(caption) + 20);
    return b;
}

} // namespace

// m_list and m_range start as null because they need the group box and the names, which exist only
// once the body has run that far.
PairValueEditor::PairValueEditor(Kind kind, QWidget* parent)
    : ConditionEditor(parent), m_kind(kind), m_killOrKeep(new QComboBox(this)), m_pair(new QComboBox(this)),
      m_field(new QLineEdit(this)), m_mode(new QCheckBox(this)), m_list(nullptr),
      m_tolerance(new QCheckBox(QStringLiteral("单独容错："), this)), m_range(nullptr)
{
    const Names names = namesOf(kind);
    setObjectName(names.stem + QStringLiteral("Editor"));
    auto* group = new QGroupBox(names.title, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);

    // The stem yields the widget names, so for sums this one becomes cbx_dwlmhw_sorl and the pair
    // choice below cbx_dwlmhw.
    m_killOrKeep->setObjectName(QStringLiteral("cbx_") + names.stem + QStringLiteral("_sorl"));
    m_killOrKeep->addItems({QStringLiteral("杀"), QStringLiteral("留")});
    m_pair->setObjectName(QStringLiteral("cbx_") + names.stem);
    m_pair->addItems({QStringLiteral("千百"), QStringLiteral("千十"), QStringLiteral("千个"),
                      QStringLiteral("百十"), QStringLiteral("百个"), QStringLiteral("十个")});
    m_field->setObjectName(QStringLiteral("fe_") + names.stem);
    m_field->setMinimumWidth(m_field->fontMetrics().horizontalAdvance(QStringLiteral("0123456")));
    m_mode->setObjectName(names.modeBox);
    m_mode->setText(names.modeCaption);
    m_mode->setToolTip(names.modeTooltip);

    const QString pb = QStringLiteral("pb_") + names.stem + QStringLiteral("_");
    // The digit in the name is fixed per action (0 adds, 1 clears, 2 deletes) and differs from the
    // order on screen, which is add, delete, clear.
    QPushButton* add = button(QStringLiteral("添加"), pb + u'0', group);
    QPushButton* clear = button(QStringLiteral("清空"), pb + u'1', group);
    QPushButton* remove = button(QStringLiteral("删除"), pb + u'2', group);
    connect(add, &QPushButton::clicked, this, &PairValueEditor::addRow);
    // The sums field picks sums in 和值 mode and digits in 合值 mode (its box ticked).
    onDoubleClick(m_field, [this] {
        // The mode box is read at the moment of the double click. For differences the first test
        // already fails, so the digits window is requested in either mode.
        const bool sums = m_kind == Kind::Sum && !m_mode->isChecked();
        emit panelWanted(PanelRequest::intoField(
            sums ? PanelRequest::Window::Sums : PanelRequest::Window::Digits, m_field));
    });
    auto* entry = new QHBoxLayout;
    CompactLayout::tighten(entry);
    for (QWidget* w : std::initializer_list<QWidget*>{m_killOrKeep, m_pair})
        entry->addWidget(w);
    entry->addWidget(m_field, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{m_mode, add, remove, clear})
        entry->addWidget(w);

    m_list = new ConditionList(QStringLiteral("lv_") + names.stem,
                               {{QStringLiteral("序号"), 600},
                                {QStringLiteral("定杀"), 600},
                                {QStringLiteral("定位指标"), 1000},
                                {QStringLiteral("操作内容"), 1000},
                                {names.lastColumn, 1000}},
                               group);
    CompactLayout::showRows(m_list, 3);
    // Deleting and clearing act on the list alone; the model learns of it at the next readInto().
    connect(remove, &QPushButton::clicked, m_list, &ConditionList::deleteCurrent);
    connect(clear, &QPushButton::clicked, m_list, &ConditionList::clearRows);

    m_tolerance->setObjectName(names.toleranceBox);
    m_tolerance->setChecked(true);
    // Both kinds pass the same base name, and firstRangeField tells their fields apart.
    m_range = new ToleranceRangeField(QStringLiteral("fe_Dwlmhw_rc"), names.firstRangeField,
                                      ToleranceRangeField::Kind::Step, 100, group);
    auto* tolerance = new QHBoxLayout;
    CompactLayout::tighten(tolerance);
    tolerance->addWidget(m_tolerance);
    tolerance->addWidget(m_range);
    tolerance->addStretch();
    tolerance->addWidget(m_switches.add(names.switchIndex, names.title, group));

    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addLayout(entry);
    layout->addWidget(m_list);
    layout->addLayout(tolerance);

    // Sets the starting state, an empty field and a ticked mode box. It has to come after the
    // widgets are created, and a virtual call made from a constructor runs this class's own
    // version.
    resetEditorsForFullClear();
}

// Turns the current entry into a list row. The rules get the texts exactly as displayed and decide
// whether they form a row; nothing is checked here.
void PairValueEditor::addRow()
{
    const MainAreaRules::AddOutcome outcome =
        m_kind == Kind::Sum
            ? MainAreaRules::pairSumRow(m_killOrKeep->currentText(), m_pair->currentText(), m_field->text(),
                                        m_mode->isChecked())
            : MainAreaRules::pairDifferenceRow(m_killOrKeep->currentText(), m_pair->currentText(),
                                               m_field->text(), m_mode->isChecked());
    // The message and the row are tested separately: a refusal is reported whenever there is one,
    // but it is the missing row that stops the method. The typed text then stays in the field for
    // correction.
    if (!outcome.refusal.isEmpty())
        Notice::error(outcome.refusal);
    if (!outcome.row)
        return;
    m_list->appendRow(*outcome.row);
    // Reached only after a row was appended. The kill or keep choice, the pair and the mode stay
    // as they are, ready for the next entry.
    m_field->clear();
}

void PairValueEditor::readInto(ConditionModel& model) const
{
    rowsOf(model, m_kind) = m_list->rows();
    toleranceOf(model, m_kind) = m_tolerance->isChecked();
    // For differences this is 2, so the two texts go to slots 2 and 3 and the sums' slots 0 and 1
    // are left alone.
    const auto first = std::size_t(namesOf(m_kind).firstRangeField);
    const std::array<QString, 2> range = m_range->texts();
    model.fe_Dwlmhw_rc[first] = range[0];
    model.fe_Dwlmhw_rc[first + 1] = range[1];
    m_switches.readInto(model.cb_zRc);
}

// Restores what readInto() stores. The entry field, both choices and the mode box are left
// untouched, since the model has no values for them.
void PairValueEditor::showFrom(const ConditionModel& model)
{
    m_list->setRows(rowsOf(model, m_kind));
    m_tolerance->setChecked(toleranceOf(model, m_kind));
    const auto first = std::size_t(namesOf(m_kind).firstRangeField);
    m_range->setTexts({model.fe_Dwlmhw_rc[first], model.fe_Dwlmhw_rc[first + 1]});
    m_switches.showFrom(model.cb_zRc);
}

// Reacts only to the clear of its own page. Unlike the full clear, it keeps the text in the entry
// field.
void PairValueEditor::resetEditors(ConditionPage page)
{
    if (page != ConditionPage::zhujiemian)
        return;
    m_list->setCurrentRowNumber(0);
    m_mode->setChecked(true);
}

void PairValueEditor::resetEditorsForFullClear()
{
    m_field->clear();
    m_mode->setChecked(true);
}
