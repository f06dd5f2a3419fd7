#pragma once

#include <QDialog>

class QPlainTextEdit;

// "常用号码表": the full two-digit table and the table of pairs, each with a copy button. Modal.
class CommonDataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CommonDataDialog(QWidget* parent = nullptr);

    static QString allPairs();   // 00 to 99, each followed by a space
    static QString equalPairs(); // 00, 11, … 99, each followed by a space

    QPlainTextEdit* allPairsText() const { return m_all; }
    QPlainTextEdit* equalPairsText() const { return m_equal; }

private:
    QPlainTextEdit* m_all;
    QPlainTextEdit* m_equal;
};
