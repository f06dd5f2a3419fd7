#pragma once

#include <QObject>
#include <memory>

class PollTimer;
class TimerFactory;

// Moves the notice board: it rises from below the screen to its rest position, stays there for
// five seconds and falls out of sight again. Positions are window tops in pixels.
class NoticeBoardMotion : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Hidden,
        Rising,
        Held,
        Falling
    };
    Q_ENUM(State)

    static constexpr int StepIntervalMs = 50;
    static constexpr int HoldMs = 5000;
    static constexpr int StepTwips = 200;
    static constexpr int OvershootTwips = 100;

    explicit NoticeBoardMotion(TimerFactory& timers, QObject* parent = nullptr);
    ~NoticeBoardMotion() override;

    // restTop: where the board rests (above the task bar); screenBottom: the screen's bottom,
    // where the board hides.
    void setGeometry(int restTop, int screenBottom);

    State state() const { return m_state; }
    int top() const { return m_top; }
    int restTop() const { return m_restTop; }

    void rise();

signals:
    void topChanged(int top);
    void stateChanged(NoticeBoardMotion::State state);

private:
    void step();
    void holdElapsed();
    void setState(State state);
    void moveTo(int top);

    std::unique_ptr<PollTimer> m_stepTimer;
    std::unique_ptr<PollTimer> m_holdTimer;
    State m_state = State::Hidden;
    int m_top = 0;
    int m_restTop = 0;
    int m_screenBottom = 0;
};
