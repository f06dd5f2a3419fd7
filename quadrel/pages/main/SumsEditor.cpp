/*
 * Edits three sums, each through a typed field or through a pair of range choices, with the row's
 * check box deciding which side is enabled. A click on that box runs switchMode(), which also
 * clears or fills texts and moves the focus. showFrom() blocks that signal, takes all texts from
 * the model and calls showEnabled() itself. readInto() stores both sides whatever the mode, so the
 * flag in cb_hezhiFanWei has to be read along with the texts.
 */
#include "pages/main/SumsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr std::array<const char16_t*, 3> kCaptions{u"四星和值", u"前三和值", u"后三和值"};
// Largest possible digit sums: four digits give 4 * 9 = 36, three give 3 * 9 = 27.
constexpr std::array<int, 3> kLargestSum{36, 27, 27};

// The choices offer the sums, but a scheme may hold any text: it is shown as it stands.
void setChoiceText(QComboBox* choice, const QString& text)
{
    // Looks for an exact item first: "12" selects the item 12, while "12-14" matches none and is
    // put in the edit line as text. Empty text skips the search and leaves the choice blank.
    const int index = text.isEmpty() ? -1 : choice->findText(text);
    choice->setCurrentIndex(index);
    if (index < 0)
        choice->setEditText(text);
}

} // namespace

SumsEditor::SumsEditor(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("heZhiEditor"));
    auto* group = new QGroupBox(QStringLiteral("和值"), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (int k = 0; k < 3; ++k) {
        SumRow& row = m_sums[std::size_t(k)];
        // The switches of the three rows take indexes 8, 9 and 10; the clear buttons below use the
        // same numbers in their names.
        grid->addWidget(m_switches.add(8 + k, QString::fromUtf16(kCaptions[std::size_t(k)]), group), k, 0);

        row.field = new QLineEdit(group);
        row.field->setObjectName(QStringLiteral("fe_hz_%1").arg(k));
        grid->addWidget(row.field, k, 1);

        auto* clear = new QPushButton(QStringLiteral("清"), group);
        clear->setObjectName(QStringLiteral("pb_Clear_%1").arg(8 + k));
        clear->setAutoDefault(false);
        clear->setMaximumWidth(clear->fontMetrics().horizontalAdvance(clear->text()) + 16);
        connect(clear, &QPushButton::clicked, row.field, &QLineEdit::clear);
        grid->addWidget(clear, k, 2);

        row.rangeMode = new QCheckBox(QStringLiteral("范围"), group);
        row.rangeMode->setObjectName(QStringLiteral("cb_hezhiFanWei_%1").arg(k));
        row.rangeMode->setToolTip(
            QStringLiteral("文本框内的和值在计算时采取【删除】的算法，和值范围采取【保留】的算法"));
        // k is captured by value because the loop variable is gone by the time the box is clicked.
        connect(row.rangeMode, &QCheckBox::toggled, this, [this, k](bool on) { switchMode(k, on); });
        grid->addWidget(row.rangeMode, k, 3);

        for (int which = 0; which < 2; ++which) {
            auto* choice = new QComboBox(group);
            // Numbered like the model's fe_hz_1: row 1 has the choices 2 and 3, its lower and
            // upper end.
            choice->setObjectName(QStringLiteral("fe_hz_1_%1").arg(2 * k + which));
            choice->setEditable(true);
            // Without this, pressing Enter would add typed text to the items. An item's index
            // would then no longer equal its sum, and switchMode() could not take the last item as
            // the largest sum.
            choice->setInsertPolicy(QComboBox::NoInsert);
            for (int sum = 0; sum <= kLargestSum[std::size_t(k)]; ++sum)
                choice->addItem(QString::number(sum));
            choice->setMinimumContentsLength(2);
            choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // Adding items makes the box select the first one, so the choice is blanked here;
            // otherwise a new row would show 0 as if it had been chosen.
            setChoiceText(choice, QString());
            row.range[std::size_t(which)] = choice;
        }
        grid->addWidget(row.range[0], k, 4);
        grid->addWidget(new QLabel(QStringLiteral("~"), group), k, 5);
        grid->addWidget(row.range[1], k, 6);
        // Comes last in the round because it uses the field, the check box and both choices of the
        // row.
        showEnabled(k);
    }
    grid->setColumnStretch(1, 1);
}

void SumsEditor::switchMode(int k, bool rangeMode)
{
    SumRow& row = m_sums[std::size_t(k)];
    if (rangeMode) {
        // Entering range mode drops the typed sums and proposes the full range, for example 0 to
        // 27 for row 1.
        row.field->clear();
        showEnabled(k);
        row.range[0]->setCurrentIndex(0);
        row.range[1]->setCurrentIndex(row.range[1]->count() - 1);
        // The focus is moved after showEnabled(), since a disabled widget cannot take it.
        row.range[0]->setFocus();
        return;
    }
    showEnabled(k);
    // 四星和值 forgets its range; the other two keep theirs and start over with an empty field.
    if (k == 0) {
        setChoiceText(row.range[0], QString());
        setChoiceText(row.range[1], QString());
    } else {
        row.field->clear();
    }
    row.field->setFocus();
}

// Brings the enabled state in line with the check box and changes no text, so it suits both a
// user's switch and the display of a model.
void SumsEditor::showEnabled(int k)
{
    const SumRow& row = m_sums[std::size_t(k)];
    const bool rangeMode = row.rangeMode->isChecked();
    row.field->setEnabled(!rangeMode);
    for (QComboBox* choice : row.range)
        choice->setEnabled(rangeMode);
}

void SumsEditor::readInto(ConditionModel& model) const
{
    for (std::size_t k = 0; k < m_sums.size(); ++k) {
        const SumRow& row = m_sums[k];
        model.cb_hezhiFanWei[k] = row.rangeMode->isChecked();
        model.fe_hz[k] = row.field->text();
        // The choices are stored as text, so an entry that matches no item survives the way to the
        // model and back.
        model.fe_hz_1[2 * k] = row.range[0]->currentText();
        model.fe_hz_1[2 * k + 1] = row.range[1]->currentText();
    }
    m_switches.readInto(model.cb_zRc);
}

void SumsEditor::showFrom(const ConditionModel& model)
{
    for (std::size_t k = 0; k < m_sums.size(); ++k) {
        SumRow& row = m_sums[k];
        {
            // Showing a model is no mode switch: the texts come from the model as they are.
            const QSignalBlocker blocker(row.rangeMode);
            // With the signal active, switchMode() would run for each changed box and pull the
            // keyboard focus into that row.
            row.rangeMode->setChecked(model.cb_hezhiFanWei[k]);
        }
        row.field->setText(model.fe_hz[k]);
        setChoiceText(row.range[0], model.fe_hz_1[2 * k]);
        setChoiceText(row.range[1], model.fe_hz_1[2 * k + 1]);
        // Needed here because the blocked signal did not update which side is enabled.
        showEnabled(int(k));
    }
    m_switches.showFrom(model.cb_zRc);
}
