/*
 * Slides a panel in over its parent window, cuts the text obtained from a callback into pieces and
 * lists them, one row per piece. Opening empties the list, so pieces appear only once the cut
 * button asks the callback for the current text. The size is fitted again at each opening, because
 * the place of rest and the length of the slide both depend on it. Double-clicking a row copies
 * its second column and marks the row.
 */
#include "window/BlockPanel.h"

#include "setwork/ResultBlocks.h"
#include "util/Twips.h"
#include "widgets/Clipboard.h"
#include "widgets/ReportList.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// 100 twips every 10 ms: the pace at which the panel slides in.
constexpr int kStepTwips = 100;
constexpr int kStepMs = 10;
} // namespace

BlockPanel::BlockPanel(std::function<QString()> result, QWidget* window)
    : QWidget(window), m_result(std::move(result)), m_size(new QLineEdit(QStringLiteral("1000"), this)),
      m_list(new QTreeWidget(this)), m_slide(new QPropertyAnimation(this, "pos", this))
{
    setObjectName(QStringLiteral("blockPanel"));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#blockPanel { border: 1px solid #7a8ca8; background: palette(window); }"));
    m_size->setObjectName(QStringLiteral("txt_fenkuai"));
    m_size->setValidator(new QIntValidator(1, 10000, m_size));
    // Room for the largest size the field takes, so no digit of it scrolls out of sight.
    m_size->setMinimumWidth(m_size->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    // The maximum follows the minimum upwards: with a large font the minimum can pass 70, and a
    // fixed 70 would then contradict it.
    m_size->setMaximumWidth(std::max(70, m_size->minimumWidth()));
    auto* cut = new QPushButton(QStringLiteral("分块"), this);
    cut->setObjectName(QStringLiteral("btn_fenkuai"));
    auto* hide = new QPushButton(QStringLiteral("关闭"), this);
    hide->setObjectName(QStringLiteral("btn_fenkuai_guanbi"));

    m_list->setObjectName(QStringLiteral("lv_fenkuai"));
    ReportList::setUp(m_list, {QStringLiteral("序"), QStringLiteral("注数"), QStringLiteral("状态")},
                      {400, 1000, 800});
    m_list->setToolTip(QStringLiteral("双击复制该分块的号码"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("单块注数"), this));
    top->addWidget(m_size);
    top->addWidget(cut);
    top->addStretch();
    top->addWidget(hide);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);

    connect(cut, &QPushButton::clicked, this, &BlockPanel::cutResult);
    connect(hide, &QPushButton::clicked, this, &BlockPanel::close);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &BlockPanel::copyRow);
    // Needs the finished layout, since the width is taken from its minimum size.
    fitWidth();
    // Qualified because the local button named hide shadows the method. Hiding explicitly also
    // keeps the panel from appearing along with its parent.
    QWidget::hide();
}

QPoint BlockPanel::restingPlace() const
{
    const QWidget* window = parentWidget();
    return {window->width() - width(), 60};
}

void BlockPanel::open()
{
    // All three must hold: a panel still sliding, or left off its place by a resized window,
    // slides in afresh.
    if (isVisible() && m_slide->state() == QAbstractAnimation::Stopped && pos() == restingPlace())
        return;
    m_list->clear();
    fitWidth(); // the window's skin may have widened the buttons since
    resize(width(), std::max(200, parentWidget()->height() - 120));
    const QPoint start(parentWidget()->width(), restingPlace().y());
    const int distance = start.x() - restingPlace().x();
    // The distance equals the panel's own width. If a step came to 7 pixels, a panel 350 wide
    // would take 50 steps, so 500 ms. Both max calls keep the divisor and the step count at 1 or
    // more.
    const int steps = std::max(1, distance / std::max(1, Twips::toPixels(kStepTwips)));
    // start() does nothing on a running animation, so a slide under way must be stopped first.
    m_slide->stop();
    m_slide->setStartValue(start);
    m_slide->setEndValue(restingPlace());
    m_slide->setDuration(steps * kStepMs);
    // Placed at the edge before it is shown, or it would flash up at its former position.
    move(start);
    show();
    raise();
    m_slide->start();
}

void BlockPanel::fitWidth()
{
    // The sum repeats the column widths given to the list in the constructor; change both
    // together.
    setFixedWidth(std::max(Twips::toPixels(400 + 1000 + 800) + 40, minimumSizeHint().width()));
}

void BlockPanel::close()
{
    m_slide->stop();
    hide();
}

void BlockPanel::cutResult()
{
    m_list->clear();
    // An empty size field arrives here as 0.
    const QStringList pieces = ResultBlocks::cut(m_result(), m_size->text().toInt());
    for (int i = 0; i < pieces.size(); ++i) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::number(i + 1));
        item->setText(1, pieces[i]);
    }
}

void BlockPanel::copyRow(QTreeWidgetItem* item)
{
    if (!item)
        return;
    Clipboard::setText(item->text(1));
    // The mark stays until the next cut or opening empties the list.
    item->setText(2, QStringLiteral("已复制"));
}
