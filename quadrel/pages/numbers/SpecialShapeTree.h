#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QTimer;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The special-shape tree `TV` of group 1-31: six parents with their leaves, check boxes on
// every node, a parent's check passed on to its children, and the clear button "清空" that
// hides itself until a node is checked again.
class SpecialShapeTree : public QWidget
{
    Q_OBJECT
public:
    // Node pictures come from the program folder when its files exist.
    explicit SpecialShapeTree(const QString& programDir, QWidget* parent = nullptr);

    // Texts of the checked leaves, in tree order.
    QStringList checkedLeaves() const;
    // Checks exactly the leaves named; a parent shows checked when all its leaves are.
    void setCheckedLeaves(const QStringList& texts);

    // Whether a viewer will answer "查看号码"; without one the entry is shown disabled.
    void setViewerAvailable(std::function<bool()> available) { m_viewerAvailable = std::move(available); }

signals:
    void numbersRequested(const QString& leafText);

private:
    void onItemChanged(QTreeWidgetItem* item);
    void onDoubleClicked(QTreeWidgetItem* item);
    void showLeafMenu(const QPoint& position);
    void clearChecks();
    void showClearButtonWhenChecked();
    bool anyChecked() const;

    QTreeWidget* m_tree;
    QPushButton* m_clear;
    QMenu* m_menu;
    QAction* m_viewAction;
    QString m_menuLeaf;
    QTimer* m_clearButtonTimer;
    bool m_settingChecks = false;
    std::function<bool()> m_viewerAvailable;
};
