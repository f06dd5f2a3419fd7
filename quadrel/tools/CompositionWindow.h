#pragma once

#include <QWidget>

class NumberArea;
class QLabel;
class NumberTarget;

// "前二、后二合成四码" (width 2) and "前三后三合成四码" (width 3): four-digit numbers composed from
// front and back parts, directly row by row or freely every front with every back. Modeless.
class CompositionWindow : public QWidget
{
    Q_OBJECT

public:
    CompositionWindow(int partWidth, NumberTarget* target, QWidget* parent = nullptr);

    NumberArea* frontArea() const { return m_front; }
    NumberArea* backArea() const { return m_back; }
    NumberArea* resultArea() const { return m_result; }
    QLabel* countLabel() const { return m_count; }

    void composeDirect();
    void composeFree();

private:
    void showResult(const QString& text, int count);

    int m_width;
    NumberArea* m_front;
    NumberArea* m_back;
    NumberArea* m_result;
    QLabel* m_count;
};
