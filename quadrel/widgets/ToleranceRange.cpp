/*
 * Pairs two numeric text fields with up/down buttons and steps them in one of two ways. For
 * Kind::Value the number lives in m_values and each click rewrites the field from it; otherwise
 * the field's text is itself the state, read through leadingNumber(). Typing does not reach
 * m_values; setTexts() does, when the text is a whole number in range.
 */
#include "ToleranceRange.h"

#include "UpDownButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

ToleranceRange::ToleranceRange(const QString& fieldName, int firstIndex, Kind kind, int maximum,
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

int ToleranceRange::leadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    // Nine digits at most keep toInt() from overflowing, 999999999 being below the int limit.
    // isDigit() also accepts digits of other scripts, hence the ASCII test. " 12ab" gives 12, "ab"
    // gives 0.
    while (end < trimmed.size() && end < 9 && trimmed[end].isDigit() && trimmed[end].unicode() < 128)
        ++end;
    return end == 0 ? 0 : trimmed.left(end).toInt();
}

std::array<QString, 2> ToleranceRange::texts() const
{
    return {m_fields[0]->text(), m_fields[1]->text()};
}

void ToleranceRange::setTexts(const std::array<QString, 2>& texts)
{
    for (std::size_t which = 0; which < 2; ++which) {
        m_fields[which]->setText(texts[which]);
        bool ok = false;
        const int value = texts[which].toInt(&ok);
        // A text out of range is shown but not taken over: with a maximum of 100, "250" set over a
        // value of 3 stands in the field until the next up click shows 4.
        if (ok && value >= 0 && value <= m_maximum)
            m_values[which] = value;
    }
}

void ToleranceRange::stepUp(int which)
{
    const auto w = std::size_t(which);
    if (m_kind == Kind::Value) {
        if (m_values[w] < m_maximum)
            ++m_values[w];
        m_fields[w]->setText(QString::number(m_values[w]));
        return;
    }
    m_fields[w]->setText(QString::number(qint64(leadingNumber(m_fields[w]->text())) + 1));
}

void ToleranceRange::stepDown(int which)
{
    const auto w = std::size_t(which);
    if (m_kind == Kind::Value) {
        if (m_values[w] > 0)
            --m_values[w];
        m_fields[w]->setText(QString::number(m_values[w]));
        return;
    }
    const int value = leadingNumber(m_fields[w]->text());
    // A field without leading digits counts as 0 and is left as it stands.
    if (value >= 1)
        m_fields[w]->setText(QString::number(value - 1));
}
