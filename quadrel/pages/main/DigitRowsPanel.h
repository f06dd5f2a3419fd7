#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QList>

class DigitBoxRow;
class QButtonGroup;
class QCheckBox;
class QGridLayout;

// The digit-box groups of the main area: 定位 千/百/十/个, 和尾, 跨度, 均值, 胆码 (with its
// count choice "出1胆".."出4胆" and "计重") and AC个数, each with its "清"/"反" buttons and
// its tolerance switch.
class DigitRowsPanel : public ConditionEditor
{
    Q_OBJECT
public:
    explicit DigitRowsPanel(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;

private:
    struct RowSpec
    {
        const char* name;
        DigitBoxes ConditionModel::*member;
        int switchIndex;
        const char16_t* switchCaption;
        int clearIndex;
        int invertIndex;
    };
    struct Row
    {
        DigitBoxes ConditionModel::*member;
        DigitBoxRow* boxes;
    };

    DigitBoxRow* addRow(const RowSpec& spec, int boxCount = 10, int firstCaption = 0,
                        const QString& clearCaption = QStringLiteral("清"),
                        const QString& invertCaption = QStringLiteral("反"));
    void setCount(int index);

    QGridLayout* m_grid;
    QList<Row> m_rows;
    ToleranceSwitchSet m_switches;
    QButtonGroup* m_counts;
    QCheckBox* m_countRepeats;
};
