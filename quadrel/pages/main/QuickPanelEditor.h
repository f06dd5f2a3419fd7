#pragma once

#include "widgets/ConditionEditor.h"

#include <array>

class QCheckBox;
class QLineEdit;

// "快捷处理面板": digits that kill every number holding one of them ("通杀码："), and the
// same-digit classes (豹子 同三 同二 散号) and consecutive classes (不连 二连 三连 四连) to
// remove. It lives in the result area, hidden until the user opens it.
class QuickPanelEditor : public ConditionEditor
{
    Q_OBJECT
public:
    explicit QuickPanelEditor(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;

signals:
    // "关闭": the window hides the panel.
    void closeRequested();

private:
    QLineEdit* m_killDigits;
    std::array<QCheckBox*, 8> m_classes{};
};
