#include "MessageSink.h"
#include "NumberAttributes.h"
#include "NumberText.h"
#include "run/GroupEvaluators.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The separators a number text may hold between its numbers (those Format_KongGe removes).
bool isSeparator(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == u',' || c == u'.' || c == u';';
}

bool holdsOnlyNumbers(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return NumberText::isDigit(c) || isSeparator(c); });
}

// The four-digit texts that occur in the text (as substrings, wherever they stand).
NumberSet occurringTexts(const QString& text)
{
    NumberSet found;
    NumberText::forEachCode(text, 4, [&](int code) { found.set(code); });
    return found;
}

// The numbers whose text (straight) or sorted digits (group) occur in the text.
NumberSet occurring(const QString& text, bool group)
{
    const NumberSet texts = occurringTexts(text);
    if (!group)
        return texts;
    const NumberAttributes& attributes = NumberAttributes::instance();
    return NumberSet::fromPredicate([&](int r) { return texts.test(attributes.groupValue(r)); });
}

struct CandidateText
{
    const QString& text;
    bool group;
    bool keep;
    QString invalidMessage;
};

// Empties the numbers of slot 0 that the text removes. A text holding anything but numbers
// and separators is reported, then applied as it stands.
void applyToCandidates(GroupRun& run, const CandidateText& input)
{
    if (!holdsOnlyNumbers(input.text))
        MessageSink::show(u"操作提示"_s, input.invalidMessage, MessageSink::Icon::Information);
    const NumberSet listed = occurring(input.text, input.group);
    NumberSet& candidates = run.haoma.slot(0);
    if (input.keep)
        candidates &= listed;
    else
        candidates.subtract(listed);
}

QString formName(bool group)
{
    return group ? u"组选号码"_s : u"直选号码"_s;
}

} // namespace

namespace Groups {

Result shaHaoma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    if (m.fe_shazhixuan.isEmpty())
        return std::nullopt;
    const bool group = m.rb_s_hm == 1;
    applyToCandidates(run, {m.fe_shazhixuan, group, false,
                            group ? u"组选大底内容有非法字符，请重新输入！"_s
                                  : u"直选大底内容中有非法字符，请重新输入！"_s});
    return GroupSummary{formName(group), u"无"_s, m.fe_shazhixuan, u"删除"_s};
}

Result dingHaoma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    if (m.fe_dingzhixuan.isEmpty())
        return std::nullopt;
    const bool group = m.rb_d_hm == 1;
    applyToCandidates(run, {m.fe_dingzhixuan, group, true,
                            group ? u"组选大底内容中有非法字符，请重新输入！"_s
                                  : u"直选大底内容中有非法字符，请重新输入！"_s});
    return GroupSummary{formName(group), u"无"_s, m.fe_dingzhixuan, u"保留"_s};
}

Result lishiHaoma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    if (m.zhixuan_lishi.isEmpty())
        return std::nullopt;
    applyToCandidates(run, {m.zhixuan_lishi, false, false, u"直选大底内容中有非法字符，请重新输入！"_s});
    return GroupSummary{u"直选历史号码"_s, u"无"_s, m.zhixuan_lishi, u"删除"_s};
}

} // namespace Groups
