#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QPropertyAnimation;
class QTreeWidget;
class QTreeWidgetItem;

// "分块设置": cuts the result into blocks of a chosen size for the betting shop. It slides in
// from the right edge of the window to rest against it; a double-click copies one block.
class BlockPanel : public QWidget
{
    Q_OBJECT
public:
    // The panel floats over `window` (its parent); `result` gives the text to cut.
    BlockPanel(std::function<QString()> result, QWidget* window);

    // Empties the list and slides in; nothing when the panel already rests in place.
    void open();
    // The next run hides the panel.
    void close();

    QLineEdit* sizeField() const { return m_size; }
    QTreeWidget* list() const { return m_list; }
    QPropertyAnimation* animation() const { return m_slide; }
    QPoint restingPlace() const;

private:
    // As wide as the list's columns, or as the top row needs when that is wider.
    void fitWidth();
    void cutResult();
    void copyRow(QTreeWidgetItem* item);

    std::function<QString()> m_result;
    QLineEdit* m_size;
    QTreeWidget* m_list;
    QPropertyAnimation* m_slide;
};
