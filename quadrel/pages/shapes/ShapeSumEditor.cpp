/*
 * Builds a six-row group box in which each digit family gets a tolerance switch, a sums field, a
 * 定/杀 pair and a tick for tail or whole sums, and copies these rows to and from the condition
 * model. The arrays share the family number k as index, except the mode buttons, which sit at 2k
 * and 2k + 1. The switches belong to the caller's set, so loading and saving here leave them out.
 */
#include "pages/shapes/ShapeSumEditor.h"

#include "widgets/ToleranceSwitchSet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {

QString sumFormCaption(bool tailForm)
{
    return tailForm ? QStringLiteral("合值") : QStringLiteral("和值");
}

} // namespace

ShapeSumEditor::ShapeSumEditor(ToleranceSwitchSet& switches, QWidget* parent)
    : QGroupBox(QStringLiteral("形态合值"), parent)
{
    setObjectName(QStringLiteral("gb_jshz"));
    static const std::array<QString, kFamilies> captions{
        QStringLiteral("奇数"), QStringLiteral("偶数"), QStringLiteral("质数"),
        QStringLiteral("合数"), QStringLiteral("大数"), QStringLiteral("小数"),
    };
    auto* grid = new QGridLayout(this);
    for (int k = 0; k < kFamilies; ++k) {
        const auto uk = std::size_t(k);
        const QString index = QString::number(k);

        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("fe_jshz_") + index);
        m_fields[uk] = field;

        // The clear image beside the field.
        auto* clear = new QToolButton(this);
        clear->setObjectName(QStringLiteral("img_jshz_") + index);
        clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
        clear->setAutoRaise(true);
        connect(clear, &QToolButton::clicked, field, &QLineEdit::clear);

        // All twelve radio buttons have this box as parent, and Qt makes sibling radio buttons
        // exclude one another. A group per row limits that to its own pair: family 2 gets buttons
        // 4 (定) and 5 (杀).
        auto* modes = new QButtonGroup(this);
        for (int m = 0; m < 2; ++m) {
            auto* button = new QRadioButton(m == 0 ? QStringLiteral("定") : QStringLiteral("杀"), this);
            button->setObjectName(QStringLiteral("rb_jshz_") + QString::number(2 * k + m));
            modes->addButton(button);
            m_modes[std::size_t(2 * k + m)] = button;
        }
        // 杀 is the starting mode, so a pair has a choice even before a model is shown.
        m_modes[std::size_t(2 * k + 1)]->setChecked(true);

        auto* tailForm = new QCheckBox(sumFormCaption(true), this);
        tailForm->setObjectName(QStringLiteral("cb_a_xthz_") + index);
        tailForm->setChecked(true);
        m_tailForm[uk] = tailForm;
        auto* formLabel = new QLabel(sumFormCaption(true), this);
        formLabel->setObjectName(QStringLiteral("lbl_") + QString::number(34 + k));
        m_formLabels[uk] = formLabel;
        // The slot writes to both the tick box and the label, so it is connected only once both
        // are stored for this row.
        connect(tailForm, &QCheckBox::toggled, this, [this, k] { showSumForm(k); });

        int column = 0;
        grid->addWidget(switches.add(43 + k, captions[uk], this), k, column++);
        grid->addWidget(field, k, column++);
        grid->addWidget(clear, k, column++);
        grid->addWidget(m_modes[std::size_t(2 * k)], k, column++);
        grid->addWidget(m_modes[std::size_t(2 * k + 1)], k, column++);
        grid->addWidget(tailForm, k, column++);
        grid->addWidget(formLabel, k, column++);
    }
    grid->setColumnStretch(1, 1);
}

void ShapeSumEditor::showSumForm(int family)
{
    const auto k = std::size_t(family);
    const QString caption = sumFormCaption(m_tailForm[k]->isChecked());
    m_tailForm[k]->setText(caption);
    m_formLabels[k]->setText(caption);
}

void ShapeSumEditor::readInto(ConditionModel& model) const
{
    for (std::size_t k = 0; k < kFamilies; ++k) {
        model.fe_jshz[k] = m_fields[k]->text();
        model.cb_a_xthz[k] = m_tailForm[k]->isChecked();
    }
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        model.rb_jshz[i] = m_modes[i]->isChecked();
}

void ShapeSumEditor::showFrom(const ConditionModel& model)
{
    for (std::size_t k = 0; k < kFamilies; ++k) {
        m_fields[k]->setText(model.fe_jshz[k]);
        m_tailForm[k]->setChecked(model.cb_a_xthz[k]);
        // toggled fires only when the tick really changes, so the captions are also set directly
        // for a model that agrees with the present state.
        showSumForm(int(k));
        // One button of each exclusive pair is always set; the model names which.
        m_modes[2 * k + (model.rb_jshz[2 * k] ? 0 : 1)]->setChecked(true);
    }
}
