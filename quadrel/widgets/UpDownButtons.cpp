/*
 * Stacks two arrow buttons and turns their clicks into the up() and down() signals; the number
 * they change is kept by whoever listens.
 */
#include "widgets/UpDownButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // While a button is held, clicked is sent again and again, so a listener gets one signal per
    // step.
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    // A click leaves the keyboard focus where it was, for instance in the field beside the arrows.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

UpDownButtons::UpDownButtons(const QString& name, QWidget* parent)
    : QWidget(parent), m_up(makeArrow(this, Qt::UpArrow, name + QStringLiteral("_up"))),
      m_down(makeArrow(this, Qt::DownArrow, name + QStringLiteral("_down")))
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &UpDownButtons::up);
    connect(m_down, &QToolButton::clicked, this, &UpDownButtons::down);
}
