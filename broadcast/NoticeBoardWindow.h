#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QLabel;

// The notice board "Velaro-开奖播报": issue, five digit pictures and draw time, on top of all
// windows and outside the task bar.
class NoticeBoardWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 3240;
    static constexpr int HeightTwips = 1800;

    explicit NoticeBoardWindow(QWidget* parent = nullptr);

    void setDraw(const QString& issue, const QString& time);
    void setPicture(int index, const QString& picturePath);

    // Asked on every attempt to close the window; false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_issue;
    QLabel* m_time;
    std::array<QLabel*, 5> m_pictures{};
    std::function<bool()> m_closeGuard;
};
