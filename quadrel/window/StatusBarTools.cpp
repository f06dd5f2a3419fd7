/*
 * Lays out the tools in one row and passes user actions on as signals. Of its widgets only the
 * 前四/后四 box is exchanged with the condition model, through readInto and showFrom. The box's index
 * and the P4L4 flag are converted in both directions here, so the two conversions must stay in
 * step with the order of the entries.
 */
#include "window/StatusBarTools.h"

#include "widgets/ClickableLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
// The key becomes the object name, by which the button can be found; only the caption is shown.
QToolButton* makeTool(const QString& key, const QString& caption, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(key);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}
} // namespace

StatusBarTools::StatusBarTools(QWidget* parent)
    : ConditionEditor(parent), m_draw(new ClickableLabel(this)),
      m_update(makeTool(QStringLiteral("qidonggengxin"), QStringLiteral("启动更新"), this)),
      m_autoCheck(makeTool(QStringLiteral("zidongduijiang"), QStringLiteral("自动兑奖"), this)),
      m_choice(new QComboBox(this)), m_baseA(makeTool(QStringLiteral("dadi_a"), QStringLiteral("A"), this)),
      m_baseB(makeTool(QStringLiteral("dadi_b"), QStringLiteral("B"), this))
{
    setObjectName(QStringLiteral("sb"));
    m_draw->setObjectName(QStringLiteral("kaijiangxinxi"));
    m_draw->setToolTip(QStringLiteral("单击复制开奖信息，双击查看"));
    m_draw->setCursor(Qt::PointingHandCursor);
    m_update->setCheckable(true);
    m_autoCheck->setCheckable(true);
    m_choice->setObjectName(QStringLiteral("duijiang"));
    m_choice->addItems({QStringLiteral("前四"), QStringLiteral("后四")});
    // The back four is the starting choice. It is set before the connection below, so P4L4Changed
    // is not emitted during construction.
    m_choice->setCurrentIndex(1);
    m_choice->setToolTip(QStringLiteral("兑奖及开奖指标使用的四位：前四或后四"));

    connect(m_draw, &ClickableLabel::clicked, this, &StatusBarTools::drawTextClicked);
    connect(m_draw, &ClickableLabel::doubleClicked, this, &StatusBarTools::drawTextDoubleClicked);
    // clicked is emitted for the user's clicks but not for setChecked, so resetEditorsForFullClear
    // does not request an update.
    connect(m_update, &QToolButton::clicked, this, &StatusBarTools::updateClicked);
    // The index is dropped and the flag is sent instead, so receivers do not depend on the order
    // of the entries.
    connect(m_choice, &QComboBox::currentIndexChanged, this, [this] { emit P4L4Changed(P4L4()); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(m_draw, 1);
    layout->addWidget(m_update);
    layout->addWidget(m_autoCheck);
    layout->addWidget(m_choice);
    layout->addWidget(m_baseA);
    layout->addWidget(m_baseB);
}

void StatusBarTools::readInto(ConditionModel& model) const
{
    model.P4L4 = P4L4();
}

// The blocker keeps a value coming from the model from being announced as a user's choice through
// P4L4Changed. True selects index 0, which P4L4() reads back as true.
void StatusBarTools::showFrom(const ConditionModel& model)
{
    const QSignalBlocker blocker(m_choice);
    m_choice->setCurrentIndex(model.P4L4 ? 0 : 1);
}

// Only the two toggles are released; the draw text and the 前四/后四 choice keep their state.
void StatusBarTools::resetEditorsForFullClear()
{
    m_update->setChecked(false);
    m_autoCheck->setChecked(false);
}

void StatusBarTools::setDrawText(const QString& text)
{
    m_draw->setText(text);
}

QString StatusBarTools::drawText() const
{
    return m_draw->text();
}

bool StatusBarTools::autoCheck() const
{
    return m_autoCheck->isChecked();
}

// Index 0 gives true and index 1 gives false; an empty selection, index -1, also counts as true.
bool StatusBarTools::P4L4() const
{
    // The second entry ("后四") is the back four; any other choice the front four.
    return m_choice->currentIndex() != 1;
}
