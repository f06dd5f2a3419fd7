#pragma once

#include "core/BitCounter.h"
#include "core/CandidateTable.h"
#include "core/NumClass_4.h"
#include "model/ConditionModel.h"
#include "run/GroupEvaluation.h"
#include "run/RangeField.h"
#include "run/RowColumns.h"
#include "run/RunContext.h"

#include <QList>
#include <vector>

// A scheme prepared for many draws. Most groups do not read the draws: they are evaluated once
// here, and their slots are folded into a base set (candidates, strict slots, quick filters)
// and a failure count (tolerant slots). Per draw only the groups that read the draws are
// evaluated, with the run's own evaluators, and combined with the base under the tolerances,
// which gives the result a full run with that draw context would give.
class BacktestPlan
{
public:
    // An active group: its slot's mark and, for groups that do not read the draws, the numbers
    // passing it on its own.
    struct ActiveGroup
    {
        const GroupInfo* group = nullptr;
        QString mainType; // as the summary record shows it
        SlotMark mark = SlotMark::Strict;
        bool readsDraws = false;
        NumberSet passing; // groups that do not read the draws
    };

    // Scratch of one thread evaluating draws.
    class Worker
    {
    public:
        Worker() : table(CandidateTable::withAllNumbers()) {}

    private:
        friend class BacktestPlan;
        NumClass_4 library;
        CandidateTable table;
        RowColumns rows;
        BitCounter failures;
    };

    // What one draw's context gives: the result, and per active group whether the winning
    // number passed it on its own.
    struct DrawResult
    {
        NumberSet survivors;
        std::vector<char> groupPassed; // one per active group
        // Per group reading the draws (drawReadingGroups()): the numbers passing it with these
        // draws, every number when it is not active with them.
        std::vector<NumberSet> drawPassing;
    };

    // dataDir: the special-pattern files. The scheme's own draws are not used.
    BacktestPlan(const ConditionModel& model, const QString& dataDir);

    const QList<ActiveGroup>& groups() const { return m_groups; }
    // Indexes into groups() of the groups that read the draws.
    const QList<qsizetype>& drawReadingGroups() const { return m_dynamic; }
    bool P4L4() const { return m_model.P4L4; }
    ToleranceRange overall() const { return m_overall; }
    // Numbers the quick filters remove.
    const NumberSet& quickRemoved() const { return m_quickRemoved; }

    // The result with the given draws as context; winner is the number whose passes are
    // recorded (-1: none). Safe to call from several threads, each with its own worker.
    void evaluate(const DrawHistory& draws, int winner, Worker& worker, DrawResult& out) const;

private:
    ConditionModel m_model;
    QString m_dataDir;
    QList<ActiveGroup> m_groups;
    QList<qsizetype> m_dynamic; // indexes into m_groups of the groups that read the draws
    NumberSet m_base;           // candidates ∩ strict slots, less the quick filters
    NumberSet m_quickRemoved;
    BitCounter m_failures; // failures of the tolerant slots
    ToleranceRange m_overall;
};
