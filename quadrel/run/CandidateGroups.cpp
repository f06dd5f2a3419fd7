#include "core/NumberAttributes.h"
#include "core/NumberText.h"
#include "run/GroupEvaluators.h"
#include "util/MessageSink.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool holdsOnlyNumbers(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return NumberText::isDigit(c) || NumberText::isSetSeparator(c); });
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

// Empties the numbers of slot 0 that the text removes and sums the group up under `form`;
// nothing for an empty text. A text holding anything but numbers and separators is reported,
// then applied as it stands.
Groups::Result applyToCandidates(GroupRun& run, const CandidateText& input, const QString& form)
{
    if (input.text.isEmpty())
        return std::nullopt;
    if (!holdsOnlyNumbers(input.text))
        MessageSink::show(u"操作提示"_s, input.invalidMessage, MessageSink::Icon::Information);
    const NumberSet listed = occurring(input.text, input.group);
    NumberSet& candidates = run.haoma.slot(0);
    if (input.keep)
        candidates &= listed;
    else
        candidates.subtract(listed);
    return GroupSummary{form, u"无"_s, input.text, input.keep ? u"保留"_s : u"删除"_s};
}

QString formName(bool group)
{
    return group ? u"组选号码"_s : u"直选号码"_s;
}

QString invalidStraightText()
{
    return u"直选大底内容中有非法字符，请重新输入！"_s;
}

// 杀号码 and 定号码: a text read straight or, with its form choice at 1, as groups. The two
// group forms word their notice on invalid characters differently.
Groups::Result numbersText(GroupRun& run, const QString& text, int form, bool keep,
                           const QString& invalidGroupText)
{
    const bool group = form == 1;
    const QString invalid = group ? invalidGroupText : invalidStraightText();
    return applyToCandidates(run, {text, group, keep, invalid}, formName(group));
}

} // namespace

namespace Groups {

Result shaHaoma(GroupRun& run)
{
    return numbersText(run, run.model.fe_shazhixuan, run.model.rb_s_hm, false,
                       u"组选大底内容有非法字符，请重新输入！"_s);
}

Result dingHaoma(GroupRun& run)
{
    return numbersText(run, run.model.fe_dingzhixuan, run.model.rb_d_hm, true,
                       u"组选大底内容中有非法字符，请重新输入！"_s);
}

Result lishiHaoma(GroupRun& run)
{
    return applyToCandidates(run, {run.model.zhixuan_lishi, false, false, invalidStraightText()},
                             u"直选历史号码"_s);
}

} // namespace Groups
