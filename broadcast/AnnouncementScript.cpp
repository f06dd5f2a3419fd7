/*
 * Turns a draw into one flat list of steps, each a clip to play or a digit picture to set, in the
 * order an announcement runs through them. steps() builds the list and takes the wording of the
 * time from hourClips() and minuteClips(), which may return no clips. Nothing here keeps state, so
 * equal draws give equal lists.
 */
#include "broadcast/AnnouncementScript.h"

using namespace Qt::StringLiterals;

namespace {

AnnouncementScript::Step clip(const QString& name)
{
    return {AnnouncementScript::Step::Kind::Clip, name, 0, {}};
}

QString digitName(int digit)
{
    return QString::number(digit);
}

} // namespace

QList<AnnouncementScript::Step> AnnouncementScript::steps(const BroadcastDraw& draw)
{
    QList<Step> result;
    for (const QString& name : {u"tsy"_s, u"lmkjtxn"_s, u"d"_s})
        result.append(clip(name));
    // Only the sequence of the day is read, digit by digit: 20240105-042 gives 0, 4, 2.
    for (const QChar c : draw.issue.right(3))
        result.append(clip(QString(c)));
    result.append(clip(u"q"_s));
    result.append(clip(u"kjhms"_s));
    for (int i = 0; i < draw.number.size(); ++i) {
        const QChar digit = draw.number.at(i);
        // The picture goes ahead of its clip, so it is set before the digit is read out.
        result.append({Step::Kind::Picture, {}, i, digit});
        result.append(clip(QString(digit)));
    }
    result.append(clip(u"kjsjs"_s));
    for (const QString& name : hourClips(draw.time.hour))
        result.append(clip(name));
    for (const QString& name : minuteClips(draw.time.minute))
        result.append(clip(name));
    return result;
}

QStringList AnnouncementScript::hourClips(int hour)
{
    if (hour == 0 || hour == 1)
        return {digitName(hour), u"dian"_s};
    if (hour == 10)
        return {u"shi"_s, u"dian"_s};
    if (hour >= 11 && hour <= 19)
        return {u"shi"_s, digitName(hour % 10), u"dian"_s};
    if (hour == 20)
        return {u"2"_s, u"shi"_s, u"dian"_s};
    // 23 gives 2, shi, 3, dian; 24 is accepted too.
    if (hour >= 21 && hour <= 24)
        return {u"2"_s, u"shi"_s, digitName(hour % 10), u"dian"_s};
    return {};
}

QStringList AnnouncementScript::minuteClips(int minute)
{
    // On the full hour the hour clips stand alone.
    if (minute <= 0 || minute > 59)
        return {};
    if (minute <= 9)
        return {u"0"_s, digitName(minute), u"fen"_s};
    if (minute == 10)
        return {u"shi"_s, u"fen"_s};
    if (minute <= 19)
        return {u"shi"_s, digitName(minute % 10), u"fen"_s};
    // 40 gives 4, shi, fen; without this case a 0 would be read before fen.
    if (minute % 10 == 0)
        return {digitName(minute / 10), u"shi"_s, u"fen"_s};
    return {digitName(minute / 10), u"shi"_s, digitName(minute % 10), u"fen"_s};
}

QStringList AnnouncementScript::clipNames(const QList<Step>& steps)
{
    QStringList names;
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Clip)
            names.append(step.clip);
    }
    return names;
}
