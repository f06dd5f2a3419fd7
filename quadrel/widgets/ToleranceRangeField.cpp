/*
 * Builds a low and a high number field with up/down buttons and keeps a value for each control
 * beside the texts. A click reaches stepUp() or stepDown() with 0 for low and 1 for high. The
 * Value kind counts in m_values and overwrites the field; the Step kind counts from the text
 * through shownNumber() and leaves m_values alone. Texts from outside come through setTexts(),
 * which moves a control's value only for a changed text in range.
 */
#include "widgets/ToleranceRangeField.h"

#include "run/RangeFieldText.h"
#include "widgets/UpDownButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

ToleranceRangeField::ToleranceRangeField(const QString& fieldName, int firstIndex, Kind kind, int maximum,
                                         QWidget* parent)
    : QWidget(parent), m_kind(kind), m_maximum(maximum)
{
    setObjectName(fieldName + QStringLiteral("_range"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int which = 0; which < 2; ++which) {
        const QString name = fieldName + QLatin1Char('_') + QString::number(firstIndex + which);
        auto* field = new QLineEdit(QStringLiteral("0"), this);
        field->setObjectName(name);
        field->setAlignment(Qt::AlignCenter);
        // Typing keeps to what a range field can hold; a scheme or an import may still bring
        // anything, which "计算" then names.
        field->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(RangeFieldText::kMaxDigits)), field));
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        auto* control = new UpDownButtons(QStringLiteral("ud_") + name, this);
        connect(control, &UpDownButtons::up, this, [this, which] { stepUp(which); });
        connect(control, &UpDownButtons::down, this, [this, which] { stepDown(which); });
        m_fields[std::size_t(which)] = field;
        m_controls[std::size_t(which)] = control;
        if (which == 1)
            layout->addWidget(new QLabel(QStringLiteral("~"), this));
        layout->addWidget(field);
        layout->addWidget(control);
    }
    layout->addStretch();
}

int ToleranceRangeField::shownNumber(int which) const
{
    return RangeFieldText::value(m_fields[std::size_t(which)]->text()).value_or(0);
}

std::array<QString, 2> ToleranceRangeField::texts() const
{
    return {m_fields[0]->text(), m_fields[1]->text()};
}

void ToleranceRangeField::setTexts(const std::array<QString, 2>& texts)
{
    for (std::size_t which = 0; which < 2; ++which) {
        // A text the field already shows (a re-show after another page's clear, of what the
        // user typed) is no new value: the control keeps its own.
        if (texts[which] == m_fields[which]->text())
            continue;
        m_fields[which]->setText(texts[which]);
        const std::optional<int> value = RangeFieldText::value(texts[which]);
        // With a maximum of 100, "100" moves the control, while "101" or a text that is no number
        // is shown and the control keeps its old value.
        if (value && *value <= m_maximum)
            m_values[which] = *value;
    }
}

void ToleranceRangeField::reset()
{
    for (std::size_t which = 0; which < 2; ++which) {
        // Both are written directly, because setTexts() passes over a field that already shows "0"
        // and would leave a control at 5 where it was.
        m_fields[which]->setText(QStringLiteral("0"));
        m_values[which] = 0;
    }
}

void ToleranceRangeField::stepUp(int which)
{
    const auto w = std::size_t(which);
    if (m_kind == Kind::Value) {
        if (m_values[w] < m_maximum)
            ++m_values[w];
        // Written even when the limit stopped the count, so a typed number gives way to the
        // control's: with the control at 5 and 40 typed, up shows 6.
        m_fields[w]->setText(QString::number(m_values[w]));
        return;
    }
    const int value = shownNumber(which);
    // At 999999999 the click does nothing, since the next number would have ten digits.
    if (value < kLargestStep)
        m_fields[w]->setText(QString::number(value + 1));
}

void ToleranceRangeField::stepDown(int which)
{
    const auto w = std::size_t(which);
    if (m_kind == Kind::Value) {
        if (m_values[w] > 0)
            --m_values[w];
        m_fields[w]->setText(QString::number(m_values[w]));
        return;
    }
    // An empty field reads as 0, so down leaves it empty while up makes it 1.
    const int value = shownNumber(which);
    if (value >= 1)
        m_fields[w]->setText(QString::number(value - 1));
}
