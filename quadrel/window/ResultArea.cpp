/*
 * Holds the calculation result and the controls around it in one column. setResult() keeps the
 * full text in m_result and derives from it the view, the preview and the count, so the three stay
 * in step. The view may hold a shortened text, which is why result(), not the view, has to serve
 * code that needs all numbers. Timing and the two added panels start hidden and appear only at
 * times.
 */
#include "window/ResultArea.h"

#include "setwork/SetText.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ResultView.h"
#include "window/OverallToleranceEditor.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

ResultArea::ResultArea(QWidget* parent)
    : QWidget(parent), m_run(new QPushButton(QStringLiteral("计算"), this)), m_copy(new QToolButton(this)),
      m_count(new ClickableLabel(this)), m_overall(new OverallToleranceEditor(this)),
      m_timingGroup(new QGroupBox(this)), m_timing(new QLabel(m_timingGroup)),
      m_timingTimer(new QTimer(this)), m_preview(new QLabel(this)), m_view(new ResultView(this))
{
    setObjectName(QStringLiteral("resultArea"));
    m_run->setObjectName(QStringLiteral("pbjs"));
    m_run->setShortcut(Qt::Key_F5);
    m_run->setToolTip(QStringLiteral("计算 (F5)"));
    m_run->setMinimumHeight(36);
    QFont runFont = m_run->font();
    runFont.setBold(true);
    runFont.setPointSizeF(runFont.pointSizeF() * 1.3);
    m_run->setFont(runFont);

    m_copy->setObjectName(QStringLiteral("btn_fuzhi"));
    m_copy->setText(QStringLiteral("复制"));
    m_copy->setToolTip(QStringLiteral("复制全部、分块复制、导出结果"));
    m_copy->setMinimumHeight(36);

    m_count->setObjectName(QStringLiteral("lbl_zhushu"));
    m_count->setText(m_countText);
    m_count->setToolTip(QStringLiteral("双击复制注数"));
    QFont countFont = m_count->font();
    countFont.setBold(true);
    m_count->setFont(countFont);
    m_count->setStyleSheet(QStringLiteral("color: #c00000;"));
    connect(m_count, &ClickableLabel::doubleClicked, this, &ResultArea::countDoubleClicked);

    m_timingGroup->setObjectName(QStringLiteral("timingGroup"));
    m_timing->setObjectName(QStringLiteral("lbl_jisuanshijian"));
    auto* timingLayout = new QHBoxLayout(m_timingGroup);
    timingLayout->setContentsMargins(6, 2, 6, 2);
    timingLayout->addWidget(m_timing);
    m_timingGroup->hide();
    keepColumnWidth(m_timingGroup);
    m_timingTimer->setObjectName(QStringLiteral("timingTimer"));
    m_timingTimer->setInterval(1000);
    m_timingTimer->setSingleShot(true);
    // The timer is single-shot, so each start hides the timing box once, a second later.
    connect(m_timingTimer, &QTimer::timeout, m_timingGroup, &QWidget::hide);

    m_preview->setObjectName(QStringLiteral("Presult"));
    m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setTextInteractionFlags(Qt::NoTextInteraction);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setMinimumHeight(m_preview->fontMetrics().lineSpacing() * 6);

    auto* top = new QHBoxLayout;
    top->addWidget(m_run, 1);
    top->addWidget(new QLabel(QStringLiteral("注数："), this));
    top->addWidget(m_count);
    top->addWidget(m_copy);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_overall);
    layout->addWidget(m_timingGroup);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_view, 3);
}

// Index 2 lies just below the overall tolerance as long as the win check panel has not been
// inserted. If setWinCheckPanel() ran first, the tolerance would have moved down to index 2 and
// this panel would land above it. The cast relies on the constructor's QVBoxLayout.
void ResultArea::setQuickPanel(QWidget* panel)
{
    m_quickPanel = panel;
    panel->setParent(this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, panel);
    panel->hide();
}

// Index 1 is directly below the row with the run button, whichever panel is added first.
void ResultArea::setWinCheckPanel(QWidget* panel)
{
    panel->setParent(this);
    keepColumnWidth(panel);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, panel);
    panel->hide();
}

void ResultArea::keepColumnWidth(QWidget* part)
{
    // A part shown now and then takes the column's width instead of setting it: showing it must
    // not widen the column, which would shrink the pages beside it and move the result.
    QSizePolicy policy = part->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    part->setSizePolicy(policy);
}

// Takes at most 480 characters and cuts them into rows of 20, so 24 rows at most. A text of 45
// characters gives rows of 20, 20 and 5; an empty result gives an empty preview.
QString ResultArea::previewText(const QString& result)
{
    const QString head = result.left(480);
    QStringList lines;
    for (qsizetype at = 0; at < head.size(); at += 20)
        lines << QStringLiteral("  ") + head.mid(at, 20);
    return lines.join(QLatin1Char('\n'));
}

// A result of exactly kShownLimit characters is still shown whole. Beyond that the view gets the
// beginning and a note, while the count is taken from the full text.
void ResultArea::setResult(const QString& result)
{
    m_result = result;
    if (result.size() <= kShownLimit) {
        m_view->showResult(result);
    } else {
        m_view->showResult(result.left(kShownLimit));
        m_view->appendPlainText(
            QStringLiteral("……（内容过长，仅显示前 %1 个字符，共 %2 个字符；复制与导出取全部内容）")
                .arg(kShownLimit)
                .arg(result.size()));
    }
    m_preview->setText(previewText(result));
    setCountText(QString::number(SetText::countItems(result)));
}

void ResultArea::setCountText(const QString& count)
{
    m_countText = count;
    m_count->setText(m_countText);
}

// Starting a running timer restarts it, so a new text shown before the old one vanishes still gets
// its full second.
void ResultArea::showTiming(const QString& text)
{
    m_timing->setText(text);
    m_timingGroup->show();
    m_timingTimer->start();
}
