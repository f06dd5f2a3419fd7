#pragma once

#include "widgets/ConditionEditor.h"

#include <array>

class MultiLineField;
class QLabel;
class QRadioButton;

// The tab "号码": the numbers to kill (1-29) and to keep (1-30), each as straight or group
// numbers, with copy, paste, clear and normalise.
class NumbersPage : public ConditionEditor
{
    Q_OBJECT
public:
    enum class Field
    {
        Kill,
        Keep,
    };

    explicit NumbersPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;

    // Numbers handed in from outside the page (tools, windows, the base-set page).
    void setNumbers(Field field, const QString& numbers);
    // The field's form becomes 直选.
    void chooseStraight(Field field);
    // Tools that hand numbers to a field also set its count.
    void setCountText(Field field, const QString& count);
    QString countText(Field field) const;

private:
    struct Side
    {
        MultiLineField* field = nullptr;
        std::array<QRadioButton*, 2> form{}; // "直选", "组选"
        QLabel* formLabel = nullptr;
        QLabel* count = nullptr;
    };
    struct SideNames
    {
        QString caption, field, radio, formLabel, count;
        std::array<QString, 4> buttons; // 复制, 粘贴, 清空, 规范化
    };

    QWidget* buildSide(Side& side, const SideNames& names);
    void showForm(Side& side, int form);
    static void updateFormLabel(const Side& side);
    static int formOf(const Side& side);
    const Side& side(Field field) const { return m_sides[field == Field::Kill ? 0 : 1]; }
    Side& side(Field field) { return m_sides[field == Field::Kill ? 0 : 1]; }

    std::array<Side, 2> m_sides;
};
