#pragma once

#include <QWidget>

class NumberArea;
class QLabel;
class QButtonGroup;
class NumberTarget;

// "前后二、三码与四码互转": completes two- or three-digit numbers to four digits or takes a part
// out of four-digit numbers, by the chosen mode. Modeless.
class ConversionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ConversionWindow(NumberTarget* target, QWidget* parent = nullptr);

    NumberArea* sourceArea() const { return m_source; }
    NumberArea* resultArea() const { return m_result; }
    QLabel* countLabel() const { return m_count; }
    // Mode 0-7 in the order on screen.
    void setMode(int mode);
    void convert();

private:
    NumberArea* m_source;
    NumberArea* m_result;
    QLabel* m_count;
    QButtonGroup* m_modes;
};
