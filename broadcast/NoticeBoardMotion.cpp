/*
 * Drives the board through its four states with two timers, one pacing the steps and one ending
 * the hold. rise() starts the cycle, step() and holdElapsed() carry it on, and both signals fire
 * only on a real change.
 */
#include "broadcast/NoticeBoardMotion.h"

#include "feed/PollTimer.h"
#include "util/Twips.h"

NoticeBoardMotion::NoticeBoardMotion(TimerFactory& timers, QObject* parent)
    : QObject(parent), m_stepTimer(timers.create(false)), m_holdTimer(timers.create(true))
{
    m_stepTimer->setCallback([this] { step(); });
    m_holdTimer->setCallback([this] { holdElapsed(); });
}

NoticeBoardMotion::~NoticeBoardMotion() = default;

void NoticeBoardMotion::setGeometry(int restTop, int screenBottom)
{
    m_restTop = restTop;
    m_screenBottom = screenBottom;
    if (m_state == State::Hidden)
        moveTo(screenBottom);
}

void NoticeBoardMotion::rise()
{
    // On a held board this drops the running hold, so it climbs again and then gets its full five
    // seconds.
    m_holdTimer->stop();
    setState(State::Rising);
    m_stepTimer->start(StepIntervalMs);
}

void NoticeBoardMotion::step()
{
    switch (m_state) {
    case State::Rising:
        // A step is 13 pixels and the overshoot 7: with a rest at 500, a board at 494 still climbs
        // to 481, and the next step sets it to 500.
        if (m_top > m_restTop - Twips::toPixels(OvershootTwips)) {
            moveTo(m_top - Twips::toPixels(StepTwips));
        } else {
            moveTo(m_restTop);
            m_stepTimer->stop();
            setState(State::Held);
            m_holdTimer->start(HoldMs);
        }
        break;
    case State::Falling:
        // Equality still moves, so the board ends below the screen's edge.
        if (m_top <= m_screenBottom) {
            moveTo(m_top + Twips::toPixels(StepTwips));
        } else {
            m_stepTimer->stop();
            m_holdTimer->stop();
            setState(State::Hidden);
        }
        break;
    case State::Held:
    case State::Hidden:
        m_stepTimer->stop();
        break;
    }
}

void NoticeBoardMotion::holdElapsed()
{
    if (m_state != State::Held)
        return;
    setState(State::Falling);
    m_stepTimer->start(StepIntervalMs);
}

void NoticeBoardMotion::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void NoticeBoardMotion::moveTo(int top)
{
    if (m_top == top)
        return;
    m_top = top;
    emit topChanged(top);
}
