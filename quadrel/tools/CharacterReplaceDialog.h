#pragma once

#include <QDialog>

class QPlainTextEdit;
class QComboBox;
class QLineEdit;
class QLabel;

// "字符替换工具": a text workbench that replaces one separator by another and inserts or deletes
// characters at a column of every line. Modal; touches nothing but its text and the clipboard.
class CharacterReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CharacterReplaceDialog(QWidget* parent = nullptr);

    QPlainTextEdit* workArea() const { return m_text; }
    QComboBox* findList() const { return m_find; }
    QComboBox* replaceList() const { return m_replace; }
    QLineEdit* findFree() const { return m_findFree; }
    QLineEdit* replaceFree() const { return m_replaceFree; }
    QLineEdit* columnN() const { return m_columnN; }
    QLineEdit* columnM() const { return m_columnM; }
    QComboBox* operation() const { return m_operation; }
    QComboBox* position() const { return m_position; }
    QLineEdit* content() const { return m_content; }
    QLabel* toLabel() const { return m_to; }

    void replace();
    void runColumnOperation();

private:
    void operationChanged(const QString& text);

    QPlainTextEdit* m_text;
    QComboBox* m_find;
    QComboBox* m_replace;
    QLineEdit* m_findFree;
    QLineEdit* m_replaceFree;
    QLineEdit* m_columnN;
    QLineEdit* m_columnM;
    QLabel* m_to;
    QComboBox* m_operation;
    QComboBox* m_position;
    QLineEdit* m_content;
};
