/*
 * Answers questions about one run from a mask per number that holds the groups it failed. The
 * constructor takes the verdicts of the groups, derives the masks from them and counts the
 * what-ifs from both. After that, inResult() and trace() look up the mask of a number and let the
 * CombinationRule decide, with the quick filters checked beside it; trace() turns that decision
 * into readable reasons.
 */
#include "diagnosis/SchemeDiagnosis.h"

#include "core/NumberAttributes.h"
#include "core/NumberText.h"

using namespace Qt::StringLiterals;

namespace {

QString rangeText(ToleranceRange range)
{
    return QString::number(range.low) + u'-' + QString::number(range.high);
}

// The quick panel's captions of the class codes the run reads (QuickPanel).
QString sameDigitCaption(int value)
{
    // Indexed by class code. Slot 0 only fills the array, and a value outside 1 to 4 gives an
    // empty caption.
    static const QString captions[] = {{}, u"散号"_s, u"同二"_s, u"同三"_s, u"豹子"_s};
    return value >= 1 && value <= 4 ? captions[value] : QString();
}

QString consecutiveCaption(int value)
{
    // Code 1 has no caption, so the array keeps an empty slot there to leave 2, 3 and 4 at their
    // own index.
    static const QString captions[] = {u"不连"_s, {}, u"二连"_s, u"三连"_s, u"四连"_s};
    return value >= 0 && value <= 4 ? captions[value] : QString();
}

} // namespace

// m_verdicts must stay declared before m_failed, because members are initialised in declaration
// order and the masks are read from the verdicts.
SchemeDiagnosis::SchemeDiagnosis(const ConditionModel& model, const RunContext& context)
    : m_verdicts(model, context), m_failed(m_verdicts.failureMasks())
{
    m_whatIf = countWhatIfs(m_failed, ~m_verdicts.quickRemoved(), m_verdicts.rule(),
                            int(m_verdicts.groups().size()));
}

bool SchemeDiagnosis::inResult(int number) const
{
    return !m_verdicts.quickRemoved().test(number) && rule().keeps(failedGroups(number));
}

int SchemeDiagnosis::parseNumber(const QString& text)
{
    // The length is checked because leading zeros count: "0057" gives 57, while "57" gives -1.
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 4 || !NumberText::allDigits(trimmed))
        return -1;
    return trimmed.toInt();
}

QList<TraceReason> SchemeDiagnosis::quickReasons(int number) const
{
    // The same fields QuickFilters::removed reads, told apart.
    QList<TraceReason> reasons;
    const QuickFilters& quick = m_verdicts.quick();
    const NumberAttributes& attributes = NumberAttributes::instance();
    const auto reason = [&](const QString& name, const QString& detail) {
        TraceReason r;
        r.kind = TraceReason::Kind::Quick;
        r.code = u"快捷"_s;
        r.name = name;
        r.detail = detail;
        reasons.append(r);
    };
    const QString kill = quick.killDigits.trimmed();
    if (NumberText::allDigits(kill)) {
        QString held;
        // Going through the digits in ascending order lists each one once: kill digits "73" and
        // the number 1337 give "37".
        for (int d = 0; d <= 9; ++d) {
            if ((NumberText::digitMask(kill) >> d & 1) && attributes.containsDigit(d).test(number))
                held += QChar(u'0' + d);
        }
        if (!held.isEmpty())
            reason(u"杀全部"_s, held);
    }
    const int run = attributes.value(NumberAttributes::RunStraightWrap, number);
    // The ticked classes are a text of code digits, so class 3 is looked up as the character "3".
    if (quick.consecutiveClasses.contains(QChar(u'0' + run)))
        reason(u"连号"_s, consecutiveCaption(run));
    const int same = attributes.value(NumberAttributes::SameCount, number);
    if (quick.sameDigitClasses.contains(QChar(u'0' + same)))
        reason(u"同号"_s, sameDigitCaption(same));
    return reasons;
}

NumberTrace SchemeDiagnosis::trace(int number) const
{
    const CombinationRule& rule = this->rule();
    const GroupMask failed = failedGroups(number);
    const bool quickRemoved = m_verdicts.quickRemoved().test(number);
    const NumberFate fate = rule.fateOf(failed, quickRemoved);

    NumberTrace trace;
    trace.number = number;
    trace.inResult = fate.kept;
    // Set before the early return, so a number in the result also reports how many counted groups
    // it failed.
    trace.countedFailed = rule.countedFailures(failed);
    trace.countedGroups = std::popcount(rule.counted);
    if (fate.kept)
        return trace;
    forEachGroup(fate.removers, [&](int g) {
        const GroupVerdict& verdict = groups()[g];
        TraceReason r;
        r.code = verdict.record.xuhao;
        r.name = verdict.record.maintype;
        r.mode = verdict.modeText();
        // Without a tally both figures keep their -1 and show as empty cells.
        if (verdict.tally) {
            r.failed = verdict.tally->failures.countOf(number);
            r.of = verdict.tally->rows;
            r.range = rangeText(verdict.tally->range);
        }
        trace.reasons.append(r);
    });
    // Too few failures exclude a number just as too many do: with the range 1-2, a number that
    // failed 0 or 3 counted groups is out. This reason can stand beside group and quick-filter
    // reasons.
    if (trace.countedFailed < rule.overall.low || trace.countedFailed > rule.overall.high) {
        TraceReason r;
        r.kind = TraceReason::Kind::Overall;
        r.code = u"总容错"_s;
        r.name = u"总容错"_s;
        r.failed = trace.countedFailed;
        r.of = trace.countedGroups;
        r.range = rangeText(rule.overall);
        trace.reasons.append(r);
    }
    if (quickRemoved)
        trace.reasons += quickReasons(number);
    return trace;
}
