#pragma once

#include <QDialog>

class QPlainTextEdit;
class QLabel;

// "组选转直选": every group number (digit order free) replaced by all distinct orderings of its
// digits. Opened modally.
class GroupToStraightDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GroupToStraightDialog(QWidget* parent = nullptr);

    QPlainTextEdit* groupEdit() const { return m_group; }
    QPlainTextEdit* straightEdit() const { return m_straight; }
    QLabel* countLabel() const { return m_count; }

    void convert();
    void normalise();

private:
    void addContextMenu(QPlainTextEdit* edit);

    QPlainTextEdit* m_group;
    QPlainTextEdit* m_straight;
    QLabel* m_count;
};
