/*
 * Decides whether a number text passes a condition, using plain functions that keep no state
 * between calls. The pass functions count or search digits and return true when the number is
 * kept; several hand their count to countListed, which looks it up in a text of accepted counts.
 * hitCountPasses works on the string built by hitString, and betsPass applies betCovers to one
 * line at a time. Numbers are expected to have four digits, since positions 1 to 4 are read
 * without a length check.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Reference evaluation of the combination conditions, written straight from their text
// definitions: one number text at a time, strings built character by character, lists searched
// as texts.
namespace Reference {

using namespace Qt::StringLiterals;

// Positions count from 1, so digit("0472", 2) is 4.
inline int digit(const QString& number, int position)
{
    return number.at(position - 1).digitValue();
}

// This is a substring search: the list "12" accepts the counts 1, 2 and 12.
inline bool countListed(const QString& list, int count)
{
    return list.contains(QString::number(count));
}

// Keeps the first occurrence of each character in its original order, so "3133" becomes "31".
inline QString distinctCharacters(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (!out.contains(c))
            out += c;
    return out;
}

// Two-digit codes: the separator is the first non-digit character of the list.
inline bool matchesTwoDigitCodes(const QString& number, const QString& lm)
{
    QChar separator;
    for (QChar c : lm)
        if (!c.isDigit()) {
            separator = c;
            break;
        }
    // A null separator means the list held digits only, and the whole text is then taken as one
    // code.
    const QStringList codes = separator.isNull() ? QStringList{lm} : lm.split(separator);
    for (const QString& code : codes) {
        if (code.isEmpty())
            continue;
        const QChar first = code.front();
        const QChar last = code.back();
        // Code "33" needs two 3s in the number, while "37" needs a 3 and a 7 in any order.
        if (first == last ? number.count(first) >= 2 : number.contains(first) && number.contains(last))
            return true;
    }
    return false;
}

// Three-digit codes read as integers, matched as a multiset of digits.
inline bool matchesThreeDigitCodes(const QString& number, const QString& codes)
{
    for (const QString& piece : codes.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = piece.toInt(&ok);
        if (!ok || k < 0 || k > 999)
            continue;
        // Leading zeros are implied: the piece "7" is read as 0, 0, 7.
        const int a = k / 100, b = k / 10 % 10, c = k % 10;
        // Only codes with digits in ascending order count, so 321 is passed over while 123 is
        // tried.
        if (a > b || b > c)
            continue;
        QString rest = number;
        bool all = true;
        for (int d : {a, b, c}) {
            const qsizetype at = rest.indexOf(QChar(u'0' + d));
            if (at < 0) {
                all = false;
                break;
            }
            // Using up each matched digit makes repeats count: 112 matches "1123" but not "1234",
            // where no second 1 is left.
            rest.remove(at, 1);
        }
        if (all)
            return true;
    }
    return false;
}

// LMH, LMC and LMHC select pair sums, pair differences or both; SMH, SMC and SMHC do the same for
// triples.
enum Kind
{
    LMH,
    LMC,
    LMHC,
    SMH,
    SMC,
    SMHC
};

// The pair or triple string of one number, in pair order (1,2) (1,3) (1,4) (2,3) (2,4) (3,4) and
// triple order (1,2,3) (1,2,4) (1,3,4) (2,3,4).
inline QString hitString(const QString& number, Kind kind)
{
    // With both parts selected, sum and difference alternate: for "1234" and LMHC the pairs (1,2)
    // and (1,3) give "31" and then "42".
    QString out;
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j) {
            const int a = digit(number, i), b = digit(number, j);
            const QString sum = QString::number((a + b) % 10);
            const QString diff = QString::number(std::abs(a - b));
            if (kind == LMH || kind == LMHC)
                out += sum;
            if (kind == LMC || kind == LMHC)
                out += diff;
        }
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            for (int k = j + 1; k <= 4; ++k) {
                const int a = digit(number, i), b = digit(number, j), c = digit(number, k);
                const QString sum = QString::number((a + b + c) % 10);
                // The result can reach 18, as with 0, 9, 9, so it is reduced to one character,
                // here 8. A pair difference never exceeds 9 and needs no reduction.
                const QString diff = QString::number(std::abs(a - b - c) % 10);
                if (kind == SMH || kind == SMHC)
                    out += sum;
                if (kind == SMC || kind == SMHC)
                    out += diff;
            }
    return out;
}

inline bool hitCountPasses(const QString& number, Kind kind, const QString& values, int flag,
                           const QString& chushu, int cf)
{
    if (flag != 0)
        return false;
    QString text = hitString(number, kind);
    // Repeated results then count once: against values "34", the text "3342" scores 3 hits as it
    // stands and 2 after this step.
    if (cf == -1)
        text = distinctCharacters(text);
    int hits = 0;
    for (QChar c : text)
        if (values.contains(c))
            ++hits;
    // For this kind any hit passes whatever counts are listed; chushu matters only when there are
    // no hits.
    if (kind == SMC)
        return hits > 0 || chushu.contains(u'0');
    return countListed(chushu, hits);
}

// With flag -1 it counts the characters of dan found in the number, otherwise the positions of the
// number found in dan. For number "1123" and dan "12" that gives 2 and 3.
inline bool bankerPasses(const QString& number, const QString& dan, const QString& chushu, int flag)
{
    int hits = 0;
    if (flag == -1) {
        const QString distinct = distinctCharacters(number);
        for (QChar c : dan)
            hits += int(distinct.count(c));
    } else {
        for (QChar c : number)
            if (dan.contains(c))
                ++hits;
    }
    return countListed(chushu, hits);
}

inline bool splitGroupsPass(const QString& number, const QString& zhibiao, const QString& geshu)
{
    // Splitting an empty text would yield one empty group, which no digit touches and which would
    // count as broken.
    const QStringList groups = zhibiao.isEmpty() ? QStringList() : zhibiao.split(u'/');
    int broken = 0;
    for (const QString& group : groups) {
        bool touched = false;
        for (QChar c : number)
            touched = touched || group.contains(c);
        if (!touched)
            ++broken;
    }
    return countListed(geshu, broken);
}

inline bool decompositionPasses(const QString& number, const QString& lines)
{
    // A number made of one digit four times passes before any line is looked at.
    if (number.count(number.front()) == 4)
        return true;
    for (const QString& line : lines.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
        const QStringList groups = line.split(u'/');
        int a = 0, b = 0;
        for (QChar c : number) {
            // value() returns an empty text for a missing group, so a line without a slash leaves
            // b at 0 and rejects the number.
            a += groups.value(0).contains(c) ? 1 : 0;
            b += groups.value(1).contains(c) ? 1 : 0;
        }
        if (a == 0 || b == 0)
            return false;
    }
    return true;
}

inline bool betCovers(const QString& number, const QString& bet)
{
    // Both separators are accepted, and the copy leaves the caller's text unchanged. "12/2*3/45"
    // covers "1234", because each group holds the digit at its own position.
    const QStringList groups = QString(bet).replace(u'*', u'/').split(u'/');
    if (groups.size() != 4)
        return false;
    for (int k = 0; k < 4; ++k)
        if (!groups.at(k).contains(number.at(k)))
            return false;
    return true;
}

// Kill mode: covered by any line fails; keep mode: must be covered by every line.
inline bool betsPass(const QString& number, const QString& lines, int flag)
{
    for (const QString& line : lines.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
        const bool covered = betCovers(number, line);
        // A line without exactly four groups is never covered, so it has no effect in kill mode
        // but fails the number in keep mode. With no lines at all, both modes pass.
        if (flag != 0 ? covered : !covered)
            return false;
    }
    return true;
}

} // namespace Reference
