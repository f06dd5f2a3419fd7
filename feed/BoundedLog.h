#pragma once

#include <QStringList>

// A service's log for a program that runs for days: the newest lines only.
class BoundedLog
{
public:
    explicit BoundedLog(int maxLines) : m_maxLines(maxLines) {}

    void append(const QString& line)
    {
        m_lines.append(line);
        if (m_lines.size() > m_maxLines)
            m_lines.removeFirst();
    }
    const QStringList& lines() const { return m_lines; }
    int maxLines() const { return m_maxLines; }

private:
    int m_maxLines;
    QStringList m_lines;
};
