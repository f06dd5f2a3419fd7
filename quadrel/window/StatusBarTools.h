/*
 * Declares a condition editor that carries a single model value, P4L4, and otherwise hands out its
 * widgets and forwards their clicks.
 */
#pragma once

#include "widgets/ConditionEditor.h"

class ClickableLabel;
class QComboBox;
class QToolButton;

// The status bar's tools: the draw text, "启动更新", "自动兑奖", the 前四/后四 choice (the
// model's P4L4), "A" and "B".
class StatusBarTools : public ConditionEditor
{
    Q_OBJECT
public:
    explicit StatusBarTools(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditorsForFullClear() override;

    void setDrawText(const QString& text);
    QString drawText() const;
    bool autoCheck() const;
    // True stands for 前四, false for 后四.
    bool P4L4() const;

    ClickableLabel* drawLabel() const { return m_draw; }
    QToolButton* updateButton() const { return m_update; }
    QToolButton* autoCheckButton() const { return m_autoCheck; }
    // No signal of this class reports clicks on "A" and "B", so users of the class connect to the
    // buttons themselves.
    QToolButton* baseA() const { return m_baseA; }
    QToolButton* baseB() const { return m_baseB; }

signals:
    void drawTextClicked();
    void drawTextDoubleClicked();
    void updateClicked();
    // Emitted when the choice changes, except when showFrom sets it.
    void P4L4Changed(bool P4L4);

private:
    ClickableLabel* m_draw;
    QToolButton* m_update;
    QToolButton* m_autoCheck;
    QComboBox* m_choice;
    QToolButton* m_baseA;
    QToolButton* m_baseB;
};
