/*
 * Keeps the latest actions in a ring of strings and gives them out with the seed, as one text or
 * straight to standard error. The log created last registers itself as the current one, because
 * the sanitizer's death callback takes no argument and has to find it through a static pointer.
 */
#include "MonkeyLog.h"

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define QUADREL_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUADREL_MONKEY_ASAN 1
#endif
#endif

#ifdef QUADREL_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

MonkeyLog::MonkeyLog()
{
    s_current = this;
#ifdef QUADREL_MONKEY_ASAN
    // A sanitizer report ends the process without a test failure message: say what led to it.
    __sanitizer_set_death_callback(&MonkeyLog::writeOnDeath);
#endif
}

MonkeyLog::~MonkeyLog()
{
    // A log created later may have taken the place and then keeps it.
    if (s_current == this)
        s_current = nullptr;
}

void MonkeyLog::add(int number, const QString& action)
{
    // Entry 50, counted from 0, overwrites slot 0, the oldest.
    m_lines[std::size_t(m_count % kKept)] = QString(QString::number(number) + u": " + action).toStdString();
    ++m_count;
}

QStringList MonkeyLog::lastActions() const
{
    QStringList lines;
    // After 53 entries i runs from 3 to 52, reading slots 3 to 49 and then 0 to 2.
    const int first = m_count > kKept ? m_count - kKept : 0;
    for (int i = first; i < m_count; ++i)
        lines << QString::fromStdString(m_lines[std::size_t(i % kKept)]);
    return lines;
}

QString MonkeyLog::report() const
{
    return u"seed " + QString::number(m_seed) + u", last actions:\n  " + lastActions().join(u"\n  ");
}

void MonkeyLog::writeOnDeath()
{
    if (s_current)
        s_current->writeToStandardError();
}

void MonkeyLog::writeToStandardError() const
{
    std::fprintf(stderr, "monkey seed %u, last actions:\n", m_seed);
    const int first = m_count > kKept ? m_count - kKept : 0;
    for (int i = first; i < m_count; ++i)
        std::fprintf(stderr, "  %s\n", m_lines[std::size_t(i % kKept)].c_str());
    std::fflush(stderr);
}
