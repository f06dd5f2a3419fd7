#pragma once

#include "core/NumClass_4.h"
#include "model/ConditionModel.h"
#include "run/FilterRun.h"
#include "util/MessageSink.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// A program folder with an empty data folder, fixed draws and a recorder of the run's messages.
class RunFixture
{
public:
    RunFixture()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("data"));
        m_draws.LatestJH = QStringLiteral("55551");
        m_draws.LatestQH = QStringLiteral("20240101-001");
        m_draws.pre[0].jh = QStringLiteral("12345");
        MessageSink::setHandler(
            [this](const QString&, const QString& text, MessageSink::Icon) { messages << text; });
    }
    ~RunFixture() { MessageSink::setHandler({}); }
    RunFixture(const RunFixture&) = delete;
    RunFixture& operator=(const RunFixture&) = delete;

    QString programDir() const { return m_dir.path(); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    RunContext context(bool showtime = false) const
    {
        return RunContext::make(m_draws, false, dataDir(), programDir(), showtime);
    }
    RunOutcome run(const ConditionModel& model) { return m_run.run(model, context()); }
    FilterRun& filterRun() { return m_run; }

    QStringList messages;

private:
    QTemporaryDir m_dir;
    DrawHistory m_draws;
    FilterRun m_run;
};

// The numbers of a result text as a set; fails the test on a malformed text.
inline NumberSet numbersOf(const QString& result)
{
    NumberSet set;
    if (result.isEmpty())
        return set;
    for (const QString& piece : result.split(u' ')) {
        bool ok = false;
        const int v = piece.toInt(&ok);
        if (!ok || piece.size() != 4)
            qWarning("malformed result piece %s", qPrintable(piece));
        else
            set.set(v);
    }
    return set;
}

// The numbers that satisfy a rule written on the four-digit text.
inline NumberSet expectedSet(const std::function<bool(const QString&)>& keep)
{
    return NumberSet::fromPredicate([&](int r) { return keep(numberText(r)); });
}

inline int digitOf(const QString& n, int position)
{
    return n.at(position - 1).digitValue();
}

// Reports the first differing number, which makes a failure readable.
inline QString firstDifference(const NumberSet& actual, const NumberSet& expected)
{
    for (int r = 0; r < NumberSet::kSize; ++r) {
        if (actual.test(r) != expected.test(r))
            return numberText(r) + (actual.test(r) ? QStringLiteral(" kept") : QStringLiteral(" removed"));
    }
    return {};
}

#define COMPARE_SETS(actual, expected) QCOMPARE(firstDifference((actual), (expected)), QString())
