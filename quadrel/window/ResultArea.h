#pragma once

#include <QString>
#include <QWidget>

class ClickableLabel;
class OverallToleranceEditor;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class ResultView;

// The right side of the window: "计算", the count, the overall tolerance, the timing message,
// the preview and the whole result. It holds the result text the result commands work on.
class ResultArea : public QWidget
{
    Q_OBJECT
public:
    explicit ResultArea(QWidget* parent = nullptr);

    QPushButton* runButton() const { return m_run; }
    OverallToleranceEditor* overallTolerance() const { return m_overall; }
    // Where the quick processing panel goes (hidden until opened).
    void setQuickPanel(QWidget* panel);
    QWidget* quickPanel() const { return m_quickPanel; }
    // Where the win check panel goes (hidden until "兑奖功能").
    void setWinCheckPanel(QWidget* panel);
    // The button beside the result that opens the copy menu.
    QToolButton* copyButton() const { return m_copy; }

    QString result() const { return m_result; }
    // A new result: the view, the preview and the count label.
    void setResult(const QString& result);
    QString countText() const { return m_countText; }
    // A result reopened from the history shows the count its row lists.
    void setCountText(const QString& count);
    ResultView* view() const { return m_view; }

    // "计算时间：0.000秒", hidden again by a 1000 ms timer.
    void showTiming(const QString& text);

    // The first 96 numbers, four a line, each line led by two spaces.
    static QString previewText(const QString& result);
    // The view shows at most this many characters (20,000 numbers); a larger pasted text is
    // held whole for copying but not laid out, so the window does not freeze over it.
    static constexpr qsizetype kShownLimit = 100000;

signals:
    void countDoubleClicked();

private:
    static void keepColumnWidth(QWidget* part);

    QPushButton* m_run;
    QToolButton* m_copy;
    ClickableLabel* m_count;
    OverallToleranceEditor* m_overall;
    QGroupBox* m_timingGroup;
    QLabel* m_timing;
    QTimer* m_timingTimer;
    QLabel* m_preview;
    ResultView* m_view;
    QWidget* m_quickPanel = nullptr;
    QString m_result;
    // The result's count, or the count a reopened history row lists; the label shows it.
    QString m_countText = QStringLiteral("0");
};
