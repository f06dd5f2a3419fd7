#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>

// The last actions of the monkey, kept to replay a failure. On a sanitizer report or a fatal
// signal the log is written to standard error before the process ends.
class MonkeyLog
{
public:
    static constexpr int kKept = 50;

    MonkeyLog();
    ~MonkeyLog();
    MonkeyLog(const MonkeyLog&) = delete;
    MonkeyLog& operator=(const MonkeyLog&) = delete;

    void setSeed(quint32 seed) { m_seed = seed; }
    void add(int number, const QString& action);
    QStringList lastActions() const;
    // Seed and the last actions, oldest first, as one text for a failure message.
    QString report() const;

    // Seed and last actions to standard error, from any thread, as the process ends.
    void writeToStandardError() const;

private:
    static void writeOnDeath();

    quint32 m_seed = 0;
    int m_count = 0;
    std::array<std::string, kKept> m_lines; // plain bytes: written from the death callback
    static inline MonkeyLog* s_current = nullptr;
};
