#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QLineEdit;
class UpDownButtons;

// The two fields (low, high) of a tolerance range, each with its up/down control. Fields are
// named field + "_" + index (e.g. "fe_Dwlmhw_rc_2"), the controls "ud_" + that name.
//
// Value kind: each control keeps its own value in 0..maximum and writes it into its field on
// every change; typing into the field does not move it, so the next click continues from the
// control's value. Step kind: up adds 1 to the number shown (up to the largest a range field
// holds); down subtracts 1 only while that number is at least 1. The number shown is read as
// every range field is read (RangeFieldText); a field holding none steps from 0.
// Typing is kept to digits; texts set from a model are shown as they stand.
class ToleranceRangeField : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Value,
        Step,
    };

    ToleranceRangeField(const QString& fieldName, int firstIndex, Kind kind, int maximum = 100,
                        QWidget* parent = nullptr);

    std::array<QString, 2> texts() const;
    // Shows texts from a model. A changed text that is a whole number in range also becomes the
    // control's value; a text the field already shows leaves the control as it is.
    void setTexts(const std::array<QString, 2>& texts);
    // Both fields and both controls back to 0 (the page's clear).
    void reset();

    QLineEdit* field(int which) const { return m_fields[std::size_t(which)]; }
    UpDownButtons* control(int which) const { return m_controls[std::size_t(which)]; }
    void stepUp(int which);
    void stepDown(int which);

private:
    static constexpr int kLargestStep = 999999999; // the largest number a range field holds

    int shownNumber(int which) const;

    Kind m_kind;
    int m_maximum;
    std::array<QLineEdit*, 2> m_fields{};
    std::array<UpDownButtons*, 2> m_controls{};
    std::array<int, 2> m_values{};
};
