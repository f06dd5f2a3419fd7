#pragma once

#include "widgets/ConditionEditor.h"

#include <QList>

class QScrollArea;

// The conditions of the main window outside the tabs (cleared by "清空主界面所有条件"): the
// digit-box groups, 胆组, 和值, 定位两码合值 and 定位两码差值. A narrow column of the window;
// it scrolls when the window is too low for all of it.
class MainAreaPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit MainAreaPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;
    void resetEditorsForFullClear() override;

    // As wide as its rows of boxes and a vertical scroll bar.
    int widthForAllBoxes() const;

private:
    QList<ConditionEditor*> m_parts;
    QScrollArea* m_scroll = nullptr;
};
