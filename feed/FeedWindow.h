#pragma once

#include <QWidget>

class QPlainTextEdit;

// The feed service's small window: kept hidden, it holds the log of the service.
class FeedWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FeedWindow(QWidget* parent = nullptr);

    void appendLog(const QString& line);
    QString logText() const;

private:
    QPlainTextEdit* m_log;
};
