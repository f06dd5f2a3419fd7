/*
 * Turns condition text into changes of a ConditionModel. ImportConditions checks the text as a
 * whole, splits it into lines and passes each key and value to ApplyConditionKey. That tries the
 * keys that read no flag first, then sets aside unknown keys, and demands a flag from the rest.
 * Tables at the top tie key names to model members or to the wording of list rows. The helpers
 * check a whole value before they touch the model, so a Malformed line leaves no partial change.
 */
#include "model/ConditionImport.h"

#include "model/ConditionModel.h"
#include "util/MessageSink.h"

#include <QRegularExpression>
#include <array>
#include <functional>
#include <optional>

namespace {

const QString kKill = QStringLiteral("S");
const QString kKeep = QStringLiteral("D");

struct DigitKey
{
    const char16_t* key;
    // Pointer to a member, so that one constant table serves whichever model is passed in.
    DigitBoxes ConditionModel::*boxes;
};

// Both isFlagKey and applyFlagKey walk this table, so a row added here, with the array size
// raised, is recognised and applied without further code.
constexpr std::array<DigitKey, 13> kDigitKeys{{
    {u"DW_Q", &ConditionModel::cbq},
    {u"DW_B", &ConditionModel::cbb},
    {u"DW_S", &ConditionModel::cbs},
    {u"DW_G", &ConditionModel::cbg},
    {u"HW", &ConditionModel::cbhw},
    {u"KD", &ConditionModel::cbkd},
    {u"JZ", &ConditionModel::cbjz},
    {u"ZDZ", &ConditionModel::cb_zdz},
    {u"ZXZ", &ConditionModel::cb_zxz},
    {u"ZWJH", &ConditionModel::cb_zwjw},
    {u"FWJH", &ConditionModel::cb_fwjw},
    {u"HKHW", &ConditionModel::cb_hkhw},
    {u"HKC", &ConditionModel::cb_hkc},
}};

// The names and the two key tables below share one index: entry 3 is 百十, BSHW and BSC. Reorder all
// three together or rows get the wrong pair name.
constexpr std::array<const char16_t*, 6> kPairNames{u"千百", u"千十", u"千个", u"百十", u"百个", u"十个"};
constexpr std::array<const char16_t*, 6> kSumPairKeys{u"QBHW", u"QSHW", u"QGHW", u"BSHW", u"BGHW", u"SGHW"};
constexpr std::array<const char16_t*, 6> kDiffPairKeys{u"QBC", u"QSC", u"QGC", u"BSC", u"BGC", u"SGC"};
// Only membership counts here; unlike the tables around it, the position of an entry is not used.
constexpr std::array<const char16_t*, 5> kShapeKeys{u"XT_DX", u"XT_JO", u"XT_ZH", u"XT_DZX", u"XT_012"};
// Runs parallel to kSumDiffKinds: the index of the key picks the name written into the list row.
constexpr std::array<const char16_t*, 6> kSumDiffKeys{u"RY2MH", u"RY2MC", u"RY2MHC",
                                                      u"RY3MH", u"RY3MC", u"RY3MHC"};
constexpr std::array<const char16_t*, 6> kSumDiffKinds{u"两码合", u"两码差", u"两码合差",
                                                       u"三码合", u"三码差", u"三码合差"};

// The count list and repeat flag the 和差 editor gives an entry that names none.
const QString kAllCounts = QStringLiteral("123456789");
const QString kRepeatOnce = QStringLiteral("1");

// Gives the position rather than a yes or no, so that the caller can look up the matching entry of
// a parallel table; -1 means not found.
template <std::size_t N> int indexOf(const std::array<const char16_t*, N>& keys, const QString& key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (key == QStringView(keys[i]))
            return int(i);
    }
    return -1;
}

// Accepts ASCII digits only, so that subtracting u'0' gives 0 to 9. An empty text passes.
bool isDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The digits 0-9 that do not occur in the text, ascending; other characters play no part.
QString complement(const QString& text)
{
    // "1357" gives "024689"; an empty text gives all ten digits, and a text with all ten gives an
    // empty one.
    QString out;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        if (!text.contains(QChar(d)))
            out += QChar(d);
    }
    return out;
}

// ";"-separated entries, each split at "@" into exactly `parts` pieces with a non-empty
// first piece; empty entries (a trailing ";") are skipped. nullopt when one entry is malformed.
std::optional<QList<QStringList>> splitEntries(const QString& value, qsizetype parts)
{
    QList<QStringList> entries;
    for (const QString& entry : value.split(u';', Qt::SkipEmptyParts)) {
        QStringList pieces = entry.split(u'@');
        // One bad entry rejects the whole value, so callers append rows only after every entry has
        // passed. Pieces after the first may be empty.
        if (pieces.size() != parts || pieces.first().isEmpty())
            return std::nullopt;
        entries.append(pieces);
    }
    return entries;
}

QString joinedCharacters(const QString& text, QChar separator)
{
    // "123" with a comma gives "1,2,3"; a single character gets no separator.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += separator;
        out += text.at(i);
    }
    return out;
}

// The allowed-digit sets of one 定位容错 entry turned into forbidden-digit sets; "*" (no
// constraint) stays as it is, and a set that allows every digit becomes "*".
QString forbiddenSets(const QString& allowedSets)
{
    QStringList sets = allowedSets.split(u'/');
    for (QString& set : sets) {
        if (set == u"*")
            continue;
        set = complement(set);
        if (set.isEmpty())
            set = QStringLiteral("*");
    }
    return sets.join(u'/');
}

KeyOutcome applyDigitKey(DigitBoxes& boxes, bool kill, const QString& value)
{
    // Checked before any box changes, so a bad value leaves the row as it was.
    if (!isDigits(value))
        return KeyOutcome::Malformed;
    // A checked box marks a digit to remove. Keeping therefore starts with every box checked and
    // clears the listed ones: keeping "27" leaves 01345689 checked and replaces earlier choices,
    // while killing adds to them.
    if (!kill)
        boxes.checkAll();
    for (const QChar c : value)
        boxes.setCheckedDigit(c.unicode() - u'0', kill);
    return KeyOutcome::Applied;
}

// "HZ" with the keep sense: keep only the listed sums, i.e. remove every other sum 0-36.
KeyOutcome applyKeepSums(ConditionModel& model, const QString& value)
{
    // One slot for each sum from 0 to 36, the largest that four digits can reach.
    std::array<bool, 37> listed{};
    for (const QString& piece : value.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int sum = piece.toInt(&ok);
        // toInt also takes signed numbers such as "-1"; the digit test shuts them out, so the
        // index below is never negative.
        if (!ok || !isDigits(piece))
            return KeyOutcome::Malformed;
        // A larger sum matches no slot and is passed over; the line still counts as applied.
        if (sum <= 36)
            listed[std::size_t(sum)] = true;
    }
    QStringList others;
    for (int sum = 0; sum <= 36; ++sum) {
        if (!listed[std::size_t(sum)])
            others.append(QString::number(sum));
    }
    // The field holds sums to remove, hence the complement: keeping "10 11" writes the other 35
    // sums, replacing what was there.
    model.fe_hz[0] = others.join(u' ');
    return KeyOutcome::Applied;
}

KeyOutcome applyBankers(ConditionModel& model, const QString& value)
{
    const auto entries = splitEntries(value, 3);
    if (!entries)
        return KeyOutcome::Malformed;
    for (const QStringList& e : *entries)
        model.lvdm.append({e[2], joinedCharacters(e[0], u','), e[1]});
    return KeyOutcome::Applied;
}

KeyOutcome applyPositionTolerance(ConditionModel& model, const QString& value)
{
    const auto entries = splitEntries(value, 3);
    if (!entries)
        return KeyOutcome::Malformed;
    for (const QStringList& e : *entries) {
        // Each row is stored as a removal, so an entry in the keep sense has its allowed digits
        // turned into forbidden ones first.
        const QString sets = e[2] == kKill ? e[0] : forbiddenSets(e[0]);
        model.lv_dwrc.append({sets, e[1], QStringLiteral("删除")});
    }
    return KeyOutcome::Applied;
}

KeyOutcome applySplitGroups(ConditionModel& model, const QString& value)
{
    const auto entries = splitEntries(value, 2);
    if (!entries)
        return KeyOutcome::Malformed;
    // The last column is the number of groups, counted from the slashes: "012/345/678" gives "3".
    for (const QStringList& e : *entries)
        model.lv_duanzu.append({e[0], e[1], QString::number(e[0].split(u'/').size())});
    return KeyOutcome::Applied;
}

QString linesFromEntries(const QString& value)
{
    // A value cannot span lines, as the import splits the text at line ends, so ";" stands for the
    // line breaks of the multi-line field.
    QString lines = value;
    return lines.replace(u';', QStringLiteral("\r\n"));
}

// Keys that do not read the flag.
std::optional<KeyOutcome> applyFlaglessKey(ConditionModel& model, const QString& key, const QString& value)
{
    if (key == u"DANMA")
        return applyBankers(model, value);
    if (key == u"FJS") {
        model.fe_fenjieshi = linesFromEntries(value);
        return KeyOutcome::Applied;
    }
    if (key == u"DWRC")
        return applyPositionTolerance(model, value);
    if (key == u"DZ")
        return applySplitGroups(model, value);
    // No result means the key is not one of these, and the caller goes on to the flag keys.
    return std::nullopt;
}

// Lets ApplyConditionKey tell an unknown key (Ignored) from a known one without its flag
// (Malformed). Every key that applyFlagKey handles must be found here too, or it never gets that
// far.
bool isFlagKey(const QString& key)
{
    static const QStringList others{QStringLiteral("HZ"), QStringLiteral("ZHIXUAN"), QStringLiteral("ZUXUAN"),
                                    QStringLiteral("FS"), QStringLiteral("RY2M"),    QStringLiteral("RY3M")};
    for (const DigitKey& d : kDigitKeys) {
        if (key == QStringView(d.key))
            return true;
    }
    return others.contains(key) || indexOf(kSumPairKeys, key) >= 0 || indexOf(kDiffPairKeys, key) >= 0 ||
           indexOf(kShapeKeys, key) >= 0 || indexOf(kSumDiffKeys, key) >= 0;
}

KeyOutcome applyFlagKey(ConditionModel& model, const QString& key, const QString& flag, const QString& value)
{
    // Most branches ask only whether the flag is kKill and treat another flag as keep; the
    // sum-difference keys ask for kKeep itself.
    const bool kill = flag == kKill;
    for (const DigitKey& d : kDigitKeys) {
        if (key == QStringView(d.key))
            return applyDigitKey(model.*(d.boxes), kill, value);
    }
    if (key == u"HZ") {
        if (!kill)
            return applyKeepSums(model, value);
        model.fe_hz[0] = value;
        return KeyOutcome::Applied;
    }
    // The position in the key table picks the pair name: QGHW is entry 2 and gives 千个.
    if (const int pair = indexOf(kSumPairKeys, key); pair >= 0) {
        model.lv_dwlmhw.append({kill ? QStringLiteral("杀") : QStringLiteral("留"),
                                QString::fromUtf16(kPairNames[std::size_t(pair)]),
                                kill ? value : complement(value), QStringLiteral("合值")});
        return KeyOutcome::Applied;
    }
    if (const int pair = indexOf(kDiffPairKeys, key); pair >= 0) {
        model.lv_dwlmc.append({kill ? QStringLiteral("杀") : QStringLiteral("留"),
                               QString::fromUtf16(kPairNames[std::size_t(pair)]),
                               kill ? value : complement(value), QString()});
        return KeyOutcome::Applied;
    }
    if (key == u"ZHIXUAN" || key == u"ZUXUAN") {
        // Both keys share one text field per sense. Form and text are set together, so a later
        // line replaces an earlier one whole, and the form always fits the text.
        const int form = key == u"ZHIXUAN" ? 0 : 1;
        (kill ? model.rb_s_hm : model.rb_d_hm) = form;
        (kill ? model.fe_shazhixuan : model.fe_dingzhixuan) = value;
        return KeyOutcome::Applied;
    }
    if (key == u"FS") {
        // There is a single text for both senses, so a later FS line replaces the sense as well as
        // the text.
        model.rb_fs = kill ? 1 : 0;
        model.fe_ljfs = linesFromEntries(value);
        return KeyOutcome::Applied;
    }
    // Kill and keep have fields of their own, so one line of each sense can stand side by side.
    if (key == u"RY2M") {
        (kill ? model.fe_sha2ma : model.fe_ding2ma) = value;
        return KeyOutcome::Applied;
    }
    if (key == u"RY3M") {
        (kill ? model.fe_sha3ma : model.fe_ding3ma) = value;
        return KeyOutcome::Applied;
    }
    if (indexOf(kShapeKeys, key) >= 0) {
        // Shape patterns can only be killed; a keep line is reported as ignored and adds no row.
        if (!kill)
            return KeyOutcome::Ignored;
        // Each pattern becomes its own row. It fills both the visible content column and the
        // hidden one that the run reads.
        for (const QString& pattern : value.split(u',', Qt::SkipEmptyParts))
            model.lv.append({QStringLiteral("直选"), pattern, pattern});
        return KeyOutcome::Applied;
    }
    if (const int kind = indexOf(kSumDiffKeys, key); kind >= 0) {
        // The reverse of the shape keys: only the keep sense has a list row to go to.
        if (flag != kKeep)
            return KeyOutcome::Ignored;
        model.lv_hecha.append(
            {QString::fromUtf16(kSumDiffKinds[std::size_t(kind)]), value, kAllCounts, kRepeatOnce});
        return KeyOutcome::Applied;
    }
    // Reached only if isFlagKey accepts a key that has no branch above.
    return KeyOutcome::Ignored;
}

} // namespace

KeyOutcome ApplyConditionKey(ConditionModel& model, const QString& keyPart, const QString& value)
{
    // split returns at least one piece even for an empty text, so first() has something to refer
    // to. The list must outlive the reference `key`.
    const QStringList keyPieces = keyPart.split(u'@');
    const QString& key = keyPieces.first();
    // Comes before the flag test because these keys are complete without a flag; a flag given with
    // one is not read.
    if (const auto outcome = applyFlaglessKey(model, key, value))
        return *outcome;
    if (!isFlagKey(key))
        return KeyOutcome::Ignored;
    if (keyPieces.size() < 2 || keyPieces.at(1).isEmpty())
        return KeyOutcome::Malformed;
    return applyFlagKey(model, key, keyPieces.at(1), value);
}

ImportReport ImportConditions(const QString& text, ConditionModel& model)
{
    ImportReport report;
    // Tests the text as a whole; single lines are not checked for brackets later.
    if (!text.contains(u'=') || !text.contains(u'[') || !text.contains(u']')) {
        MessageSink::show(QStringLiteral("操作提示"), QStringLiteral("外部数据格式有误，请重新操作！"));
        return report;
    }
    report.accepted = true;
    // CR LF must come first in the pattern. Otherwise each CR LF would count as two line ends and
    // the reported line numbers would drift.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Blank lines go unreported but still advance i, so reported numbers match the user's
        // text.
        if (line.trimmed().isEmpty())
            continue;
        line.remove(u'[').remove(u']');
        const int lineNumber = int(i + 1);
        const QStringList parts = line.split(u'=');
        // The starting value stands for a line without "=", which has no value to apply.
        KeyOutcome outcome = KeyOutcome::Malformed;
        if (parts.size() >= 2)
            outcome = ApplyConditionKey(model, parts.at(0), parts.at(1));
        switch (outcome) {
        case KeyOutcome::Applied:
            ++report.appliedLines;
            break;
        case KeyOutcome::Ignored:
            report.ignoredLines.append(lineNumber);
            break;
        case KeyOutcome::Malformed:
            report.malformedLines.append(lineNumber);
            break;
        }
    }
    return report;
}
