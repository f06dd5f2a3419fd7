#pragma once

#include <QDialog>

class QPushButton;

// The frame every panel and form shares: a fixed-size modal dialog without minimise and
// maximise buttons, kept out of the task bar, with the program's icon, centred on the main
// window once its size is known.
class PanelDialog : public QDialog
{
    Q_OBJECT
public:
    PanelDialog(const QString& name, const QString& caption, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

    // A push button with its object name and caption.
    QPushButton* button(const QString& name, const QString& caption);

private:
    bool m_placed = false;
};
