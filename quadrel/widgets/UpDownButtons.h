#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons (the up/down control beside a numeric field). Holding a
// button repeats, as a spin box does.
class UpDownButtons : public QWidget
{
    Q_OBJECT
public:
    explicit UpDownButtons(const QString& name, QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void up();
    void down();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
