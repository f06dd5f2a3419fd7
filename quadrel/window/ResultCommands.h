#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class BlockPanel;
class QAction;
class QMenu;
class QWidget;
class ResultArea;
class WinCheckPanel;

// The commands on the result after a run: the result menu (right click on the result), the
// copy menu (the copy button beside it), blocks, complement, export and the panels they open.
class ResultCommands : public QObject
{
    Q_OBJECT
public:
    // `shared` (the window's copy, cut and paste of the result) head the result menu.
    ResultCommands(ResultArea* area, const QList<QAction*>& shared, QWidget* window);

    // "号码分块设置" and copy_fenkuai; the first-block caption and blockSizeChanged follow.
    void setBlockSize(int size);
    int blockSize() const { return m_blockSize; }
    int lastFirstBlock() const { return m_lastFirstBlock; }
    // The promotion text appended to copied numbers ("1" in the settings means none).
    void setPromotion(const QString& text) { m_promotion = text; }
    QString promotion() const { return m_promotion; }

    QMenu* resultMenu() const { return m_resultMenu; }
    QMenu* copyMenu() const { return m_copyMenu; }
    QAction* action(const QString& name) const { return m_actions.value(name); }
    BlockPanel* blockPanel() const { return m_blockPanel; }
    WinCheckPanel* winCheck() const { return m_winCheck; }

    void copy();
    void cut();
    void paste();
    void copyAll();
    void exportResult();
    void copyFirstBlock();
    void copySecondBlock();
    void complement();
    void toggleQuickPanel();

signals:
    // The block size in use changed (every size set, so shown choices can follow).
    void blockSizeChanged(int size);
    // "转入【集合A】"/"转入【集合B】": box 0 or 1.
    void toBaseRequested(int box);
    // "转入【集合群组-A】"/"转入【集合群组-B】": group 0 or 1.
    void toGroupRequested(int group);
    // "打开快捷交集处理".
    void baseSetPageRequested();
    // "组选转直选(&Z)" and "结果排序": windows of the number tools.
    void groupToStraightRequested();
    void sortingRequested();

private:
    QAction* add(QMenu* menu, const QString& name, const QString& caption, void (ResultCommands::*slot)());
    QAction* addSignal(QMenu* menu, const QString& name, const QString& caption,
                       std::function<void()> emitter);
    void copyWithPromotion(const QString& text);

    ResultArea* m_area;
    QWidget* m_window;
    QMenu* m_resultMenu;
    QMenu* m_copyMenu;
    BlockPanel* m_blockPanel;
    WinCheckPanel* m_winCheck;
    QHash<QString, QAction*> m_actions;
    QString m_promotion;
    int m_blockSize = 7000;
    int m_lastFirstBlock = 0;
};
