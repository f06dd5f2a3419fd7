#pragma once

#include "setwork/BaseSetWork.h"

#include <QWidget>
#include <array>

class ClickableLabel;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;
class ToleranceRangeField;

// The page "大底操作": two temporary bases, the page result and the two base-set groups, over the
// widget-free BaseSetWork. Boxes and lists are named txt_dadiA / txt_dadiB / txt_dadijieguo,
// lv_qunzuA / lv_qunzuB.
class BaseSetPage : public QWidget
{
    Q_OBJECT
public:
    explicit BaseSetPage(QWidget* parent = nullptr);

    const BaseSetWork& work() const { return m_work; }
    QPlainTextEdit* base(int box) const { return m_bases.at(std::size_t(box)); }
    QPlainTextEdit* pageResult() const { return m_result; }
    QTreeWidget* groupList(int g) const { return m_lists.at(std::size_t(g)); }
    QMenu* resultMenu() const { return m_resultMenu; }
    QMenu* differenceMenu() const { return m_differenceMenu; }

    // "转入【集合A/B】" and the status-bar "A"/"B": box 0 or 1.
    void setBase(int box, const QString& text);
    // Selects the whole text of a box and gives it the focus.
    void focusBase(int box);
    // "转入【集合群组-A/B】" (count as the count label shows it) and the result menu's entries.
    void storeInGroup(int g, const QString& text, int count);
    // Numbers exported from another window into the page result, with their count.
    void showNumbers(const QString& text, const QString& count);
    // The page clear ("清空【大底操作】条件" and the full clear).
    void clear();

    // Buttons and labels, callable from tests as the clicks do.
    void intersect();
    void unite();
    void difference(bool aMinusB);
    void formatResult();
    void clearGroup(int g);

signals:
    // Temporary base A (0) or B (1) changed; the status bar marks it.
    void baseChanged(int box);
    // "转入【定-直选号码】" / "转入【杀-直选号码】".
    void keepNumbersRequested(const QString& text);
    void killNumbersRequested(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBaseBox(int box);
    QWidget* buildGroup(int g);
    QWidget* buildCentre();
    void buildResultMenu();
    void readChoices();
    // The two groups' tolerance ranges; false (and the player told) when one is no number.
    bool readRanges();
    void showOutput(const BaseSetWork::Output& out);
    void reportSkipped(int skipped) const;
    void showCount(int count);

    BaseSetWork m_work;
    std::array<QPlainTextEdit*, 2> m_bases{};
    std::array<QTreeWidget*, 2> m_lists{};
    std::array<ToleranceRangeField*, 2> m_ranges{};
    std::array<QRadioButton*, 3> m_sources{};
    QPlainTextEdit* m_result = nullptr;
    QLabel* m_count = nullptr;
    QMenu* m_resultMenu = nullptr;
    QMenu* m_differenceMenu = nullptr;
};
