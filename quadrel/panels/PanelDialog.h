#pragma once

#include <QDialog>
#include <array>

class QGridLayout;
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
    // The fifteen keys pbsz_0 … pbsz_14 of a keypad, five to a row in `pad`: the digits 0-9,
    // then the five `captions`.
    std::array<QPushButton*, 15> keypadKeys(QGridLayout* pad, const QStringList& captions);

private:
    bool m_placed = false;
};
