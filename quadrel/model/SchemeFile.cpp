/*
 * Converts a condition model to JSON and back, and loads or saves that JSON as a file. Both
 * directions walk the table of visitSchemeFields with a visitor: SchemeWriter fills an object,
 * SchemeReader takes values out of one, and KeyCollector gathers the legal keys. Reading goes
 * through fixed stages: parse, header, unknown keys, values. The first problem ends it with a
 * message and no model, so a caller gets either a complete model or none. Keys missing from a file
 * leave their members at the defaults.
 */
#include "model/SchemeFile.h"

#include "model/SchemeFields.h"
#include "model/SpecialShapes.h"
#include "util/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <type_traits>

namespace {

// The header keys are not in the field table. They are written and checked separately, and must be
// removed before the search for unknown keys, which would otherwise refuse them.
const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kFormat = QStringLiteral("quadrel-scheme");

// The items of a list or fixed array of texts or flags, in order.
template <typename Values> QJsonArray jsonArray(const Values& values)
{
    QJsonArray out;
    for (const auto& v : values)
        out.append(v);
    return out;
}

// The order number, result, time is fixed by position; readPredecessors reads the items back by
// the same indices.
QJsonArray drawArray(const DrawRecord& draw)
{
    return {draw.qh, draw.jh, draw.tm};
}

// Visitor that inserts each member into the public object. It never fails and checks nothing;
// limits and column counts passed by the table are ignored here and enforced when reading.
class SchemeWriter
{
public:
    QJsonObject object;

    void digits(const char* key, const DigitBoxes& row) { object.insert(QLatin1String(key), row.text()); }
    void flag(const char* key, bool value) { object.insert(QLatin1String(key), value); }
    template <std::size_t N> void flags(const char* key, const std::array<bool, N>& values)
    {
        object.insert(QLatin1String(key), jsonArray(values));
    }
    // Has the same form in the file as flags. The separate method exists in the visitor interface
    // because the reader applies an extra rule to pairs.
    template <std::size_t N> void radioPairs(const char* key, const std::array<bool, N>& values)
    {
        flags(key, values);
    }
    void choice(const char* key, int value, int, int) { object.insert(QLatin1String(key), value); }
    void text(const char* key, const QString& value) { object.insert(QLatin1String(key), value); }
    template <std::size_t N> void texts(const char* key, const std::array<QString, N>& values)
    {
        object.insert(QLatin1String(key), jsonArray(values));
    }
    void rows(const char* key, const ConditionRows& rows, int)
    {
        QJsonArray out;
        for (const QStringList& row : rows)
            out.append(jsonArray(row));
        object.insert(QLatin1String(key), out);
    }
    void checkedRows(const char* key, const QStringList& contents)
    {
        object.insert(QLatin1String(key), jsonArray(contents));
    }
    void checkedLeaves(const char* key, const QStringList& leaves)
    {
        object.insert(QLatin1String(key), jsonArray(leaves));
    }
    void switches(const char* key, const ToleranceSwitches& switches)
    {
        QJsonObject out;
        // Written as an object keyed by number, not as an array, so that the gap in the box
        // numbers needs no filler entries.
        for (int i = 0; i < ToleranceSwitches::kCount; ++i) {
            if (ToleranceSwitches::exists(i))
                out.insert(QString::number(i), switches.isChecked(i));
        }
        object.insert(QLatin1String(key), out);
    }
    void draws(const char* key, const std::optional<DrawHistory>& draws)
    {
        // A missing key stands for "no history". An empty object would be read back as a history
        // that is present.
        if (!draws)
            return;
        QJsonArray pre;
        // Cuts the empty records at the end only. With records 0 and 2 filled, last stops at 3 and
        // the empty record 1 is written too, because a record's position says which predecessor it
        // is.
        int last = DrawHistory::kPredecessors;
        while (last > 0 && draws->pre[std::size_t(last - 1)].isEmpty())
            --last;
        for (int k = 0; k < last; ++k)
            pre.append(drawArray(draws->pre[std::size_t(k)]));
        object.insert(QLatin1String(key), QJsonObject{{QStringLiteral("LatestQH"), draws->LatestQH},
                                                      {QStringLiteral("LatestJH"), draws->LatestJH},
                                                      {QStringLiteral("LatestTM"), draws->LatestTM},
                                                      {QStringLiteral("pre"), pre}});
    }
};

// Collects the key names of the table.
class KeyCollector
{
public:
    // Filled by a walk over a default model; the member values play no part.
    QSet<QString> keys;

    void add(const char* key) { keys.insert(QLatin1String(key)); }
    // The parameter pack swallows values and limits of any type, so each method fits the call in
    // the table. A new kind of member needs a method here as well as in the writer and the reader.
    template <typename... Rest> void digits(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void flag(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void flags(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void radioPairs(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void choice(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void text(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void texts(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void rows(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void checkedRows(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void checkedLeaves(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void switches(const char* key, Rest&&...) { add(key); }
    template <typename... Rest> void draws(const char* key, Rest&&...) { add(key); }
};

// A key or value in double quotes for a one-line message: control characters are written
// as \uXXXX, and very long texts are cut.
QString quoted(const QString& text)
{
    // Counts characters of the source text, before escaping, so the shown text can be longer than
    // this.
    constexpr qsizetype kMaxShown = 60;
    QString shown;
    for (const QChar c : text.left(kMaxShown)) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (text.size() > kMaxShown)
        shown += QStringLiteral("…");
    return u'"' + shown + u'"';
}

QString typeError(const QString& key, const QString& expected)
{
    // The two-argument form of arg replaces both places in one pass. With chained calls, a key
    // from the file that contains "%2" would be taken for the second place.
    return QStringLiteral("键 %1 的类型有误：应为%2").arg(quoted(key), expected);
}

QString valueError(const QString& key, const QString& detail)
{
    return QStringLiteral("键 %1 的值有误：%2").arg(quoted(key), detail);
}

const QString kText = QStringLiteral("文本");
const QString kBool = QStringLiteral("布尔值");
const QString kArray = QStringLiteral("数组");
const QString kObject = QStringLiteral("对象");
const QString kInteger = QStringLiteral("整数");

// Reads the keys present in the object; stops at the first error.
class SchemeReader
{
public:
    // Works on its own copy, because reading removes the keys it takes; the caller's object stays
    // as it was.
    explicit SchemeReader(const QJsonObject& object) : m_object(object) {}

    // Empty as long as all went well. Once set, take() returns nothing more, so the rest of the
    // walk leaves the members alone.
    QString error;

    void digits(const char* name, DigitBoxes& row)
    {
        const QString key = QLatin1String(name);
        const std::optional<QJsonValue> v = takeOf(key, QJsonValue::String, kText);
        // setText decides whether the text is valid. The message names the permitted digits from
        // the row itself: ten boxes starting at 0 would give 0 to 9.
        if (v && !row.setText(v->toString()))
            fail(valueError(key, QStringLiteral("只能由 %1 至 %2 的数字组成，且不可重复")
                                     .arg(row.firstCaption())
                                     .arg(row.firstCaption() + row.count() - 1)));
    }

    void flag(const char* name, bool& value)
    {
        // The condition tests whether a value was found, not whether it is true, so a stored false
        // is assigned as well.
        if (const std::optional<QJsonValue> v = takeOf(QLatin1String(name), QJsonValue::Bool, kBool))
            value = v->toBool();
    }

    template <std::size_t N> void flags(const char* name, std::array<bool, N>& values)
    {
        readFixedArray(name, values);
    }

    template <std::size_t N> void radioPairs(const char* name, std::array<bool, N>& values)
    {
        // Reads into a copy so that a broken pair leaves the member untouched. If the key is
        // absent, the copy still holds the current values and these are checked.
        std::array<bool, N> read = values;
        flags(name, read);
        if (!error.isEmpty())
            return;
        // Steps through neighbours, so N must be even. Equal values mean that both or neither of a
        // pair are chosen.
        for (std::size_t i = 0; i < N; i += 2) {
            if (read[i] == read[i + 1])
                return fail(valueError(QLatin1String(name),
                                       QStringLiteral("第 %1、%2 项应恰有一项为 true").arg(i).arg(i + 1)));
        }
        values = read;
    }

    void choice(const char* name, int& value, int low, int high)
    {
        const QString key = QLatin1String(name);
        // Does not use takeOf: JSON has one number type, so the test for a whole number has to be
        // made here.
        const QJsonValue v = take(key);
        if (v.isUndefined())
            return;
        const double d = v.toDouble();
        // std::trunc, not a cast: a huge number must not overflow an integer conversion.
        if (!v.isDouble() || d != std::trunc(d))
            return fail(typeError(key, kInteger));
        // For limits -1 and 3, the value 2 passes, 4 is a value error and 2.5 was already refused
        // as a type error. After this test the conversion to int cannot overflow.
        if (d < low || d > high)
            return fail(valueError(key, QStringLiteral("应在 %1 至 %2 之间").arg(low).arg(high)));
        value = int(d);
    }

    void text(const char* name, QString& value)
    {
        if (const std::optional<QJsonValue> v = takeOf(QLatin1String(name), QJsonValue::String, kText))
            value = v->toString();
    }

    template <std::size_t N> void texts(const char* name, std::array<QString, N>& values)
    {
        readFixedArray(name, values);
    }

    void rows(const char* name, ConditionRows& rows, int columns)
    {
        const QString key = QLatin1String(name);
        const std::optional<QJsonArray> array = takeArray(key, -1);
        if (!array)
            return;
        // Collected apart and assigned at the end, so an error in a later row does not leave half
        // a list. An empty array is valid and empties the list.
        ConditionRows read;
        for (qsizetype r = 0; r < array->size(); ++r) {
            // Gives messages an exact place: the third row of lvdm is lvdm[2], its first cell
            // lvdm[2][0].
            const QString rowKey = itemKey(key, std::size_t(r));
            const QJsonValue row = array->at(r);
            if (!row.isArray())
                return fail(typeError(rowKey, kArray));
            const QJsonArray cells = row.toArray();
            if (cells.size() != columns)
                return fail(valueError(rowKey, QStringLiteral("每行应有 %1 列").arg(columns)));
            QStringList texts;
            for (qsizetype c = 0; c < cells.size(); ++c) {
                QString cell;
                if (!readItem(cells.at(c), itemKey(rowKey, std::size_t(c)), cell))
                    return;
                texts.append(cell);
            }
            read.append(texts);
        }
        rows = read;
    }

    // A subset of fixed names, stored in their fixed order.
    void checkedRows(const char* name, QStringList& contents)
    {
        readSubset(name, contents, DwxtRowContents());
    }
    void checkedLeaves(const char* name, QStringList& leaves)
    {
        // The permitted names come from the leaves themselves, and their order there becomes the
        // stored order.
        QStringList names;
        for (const SpecialShapeLeaf& leaf : SpecialShapes::leaves())
            names.append(leaf.text);
        readSubset(name, leaves, names);
    }

    void switches(const char* name, ToleranceSwitches& switches)
    {
        const QString key = QLatin1String(name);
        const std::optional<QJsonValue> v = takeOf(key, QJsonValue::Object, kObject);
        if (!v)
            return;
        const QJsonObject object = v->toObject();
        // Starts from the current switches, so a box that the file does not list keeps its state.
        ToleranceSwitches read = switches;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString itemName = key + u'.' + it.key();
            bool ok = false;
            const int index = it.key().toInt(&ok);
            // Converting the number back to text refuses spellings such as "07" or "+7". Otherwise
            // two different keys could set the same switch.
            if (!ok || QString::number(index) != it.key() || !ToleranceSwitches::exists(index))
                return fail(valueError(itemName, QStringLiteral("没有这个序号的容错开关（有 0-28、33-49）")));
            if (!it.value().isBool())
                return fail(typeError(itemName, kBool));
            read.setChecked(index, it.value().toBool());
        }
        switches = read;
    }

    void draws(const char* name, std::optional<DrawHistory>& draws)
    {
        const QString key = QLatin1String(name);
        const std::optional<QJsonValue> v = takeOf(key, QJsonValue::Object, kObject);
        if (!v)
            return;
        const QJsonObject object = v->toObject();
        // Parts missing from the object keep the initial values of DrawHistory.
        DrawHistory read;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString itemName = key + u'.' + it.key();
            if (it.key() == u"LatestQH" || it.key() == u"LatestJH" || it.key() == u"LatestTM") {
                // Picks the field by key so that the three texts share one read and one error
                // path.
                QString& field = it.key() == u"LatestQH"   ? read.LatestQH
                                 : it.key() == u"LatestJH" ? read.LatestJH
                                                           : read.LatestTM;
                if (!readItem(it.value(), itemName, field))
                    return;
            } else if (it.key() == u"pre") {
                if (!readPredecessors(it.value(), itemName, read))
                    return;
            } else {
                // The key collector knows top-level keys only, so unknown keys inside this object
                // have to be caught here.
                return fail(QStringLiteral("未知的键 %1").arg(quoted(itemName)));
            }
        }
        draws = read;
    }

    // Keys of the object that the table did not take.
    QStringList remainingKeys() const { return m_object.keys(); }

private:
    static QString itemKey(const QString& key, std::size_t index)
    {
        return key + u'[' + QString::number(index) + u']';
    }

    void fail(const QString& message)
    {
        // Keeps the first message; later ones could be mere consequences of it.
        if (error.isEmpty())
            error = message;
    }

    QJsonValue take(const QString& key)
    {
        // The one place that stops reading after an error: every member is fetched through here,
        // and an undefined value makes each caller return without a change.
        if (!error.isEmpty() || !m_object.contains(key))
            return QJsonValue(QJsonValue::Undefined);
        return m_object.take(key);
    }

    // The value under key when present and of the given type; another type is reported.
    std::optional<QJsonValue> takeOf(const QString& key, QJsonValue::Type type, const QString& typeName)
    {
        const QJsonValue v = take(key);
        // Undefined means absent. A JSON null is a value of its own type and is reported below as
        // a type error.
        if (v.isUndefined())
            return std::nullopt;
        if (v.type() != type) {
            fail(typeError(key, typeName));
            return std::nullopt;
        }
        return v;
    }

    // The array under key, of exactly `size` items unless size is -1.
    std::optional<QJsonArray> takeArray(const QString& key, int size)
    {
        const std::optional<QJsonValue> v = takeOf(key, QJsonValue::Array, kArray);
        if (!v)
            return std::nullopt;
        const QJsonArray array = v->toArray();
        // A size of 0 or more must match exactly; -1 leaves the length to the caller.
        if (size >= 0 && array.size() != size) {
            fail(valueError(key, QStringLiteral("应有 %1 项").arg(size)));
            return std::nullopt;
        }
        return array;
    }

    // One item that must be a text or a flag, as `out` is.
    template <typename T> bool readItem(const QJsonValue& v, const QString& key, T& out)
    {
        static_assert(std::is_same_v<T, QString> || std::is_same_v<T, bool>);
        constexpr bool isText = std::is_same_v<T, QString>;
        // No conversion between types: the number 5 is refused where the text "5" is expected, and
        // 1 does not count as true.
        if (v.type() != (isText ? QJsonValue::String : QJsonValue::Bool)) {
            fail(typeError(key, isText ? kText : kBool));
            return false;
        }
        // Going through QVariant lets one line serve both permitted types; the type was checked
        // just before.
        out = v.toVariant().value<T>();
        return true;
    }

    // An array of exactly N items of the values' type; the values change only when all are read.
    template <typename T, std::size_t N> void readFixedArray(const char* name, std::array<T, N>& values)
    {
        const QString key = QLatin1String(name);
        const std::optional<QJsonArray> array = takeArray(key, int(N));
        if (!array)
            return;
        std::array<T, N> read{};
        for (std::size_t i = 0; i < N; ++i) {
            if (!readItem(array->at(qsizetype(i)), itemKey(key, i), read[i]))
                return;
        }
        values = read;
    }

    void readSubset(const char* name, QStringList& out, const QStringList& allowed)
    {
        const QString key = QLatin1String(name);
        const std::optional<QJsonArray> array = takeArray(key, -1);
        if (!array)
            return;
        // One mark per permitted name. It reveals duplicates and lets the result be built in the
        // permitted order.
        std::vector<bool> chosen(std::size_t(allowed.size()), false);
        for (qsizetype i = 0; i < array->size(); ++i) {
            QString item;
            if (!readItem(array->at(i), itemKey(key, std::size_t(i)), item))
                return;
            const qsizetype at = allowed.indexOf(item);
            if (at < 0)
                return fail(valueError(itemKey(key, std::size_t(i)),
                                       QStringLiteral("没有 %1 这一项").arg(quoted(item))));
            if (chosen[std::size_t(at)])
                return fail(
                    valueError(itemKey(key, std::size_t(i)), QStringLiteral("%1 重复").arg(quoted(item))));
            chosen[std::size_t(at)] = true;
        }
        QStringList read;
        // With permitted names a, b, c and the input c, a, the result is a, c, so the order in the
        // file does not matter.
        for (qsizetype i = 0; i < allowed.size(); ++i) {
            if (chosen[std::size_t(i)])
                read.append(allowed.at(i));
        }
        out = read;
    }

    bool readPredecessors(const QJsonValue& v, const QString& key, DrawHistory& out)
    {
        if (!v.isArray()) {
            fail(typeError(key, kArray));
            return false;
        }
        const QJsonArray array = v.toArray();
        // Must come before the loop, which uses the position in the array as index into the fixed
        // array of predecessors.
        if (array.size() > DrawHistory::kPredecessors) {
            fail(valueError(key, QStringLiteral("最多 %1 期").arg(DrawHistory::kPredecessors)));
            return false;
        }
        for (qsizetype k = 0; k < array.size(); ++k) {
            const QString drawKey = itemKey(key, std::size_t(k));
            if (!array.at(k).isArray()) {
                fail(typeError(drawKey, kArray));
                return false;
            }
            const QJsonArray fields = array.at(k).toArray();
            if (fields.size() != 3) {
                fail(valueError(drawKey, QStringLiteral("应为 [期号, 奖号, 时间]")));
                return false;
            }
            // Writes straight into the target, which may be left half filled on failure; draws()
            // passes a temporary and drops it then. Records beyond the end of a shorter array stay
            // as they are.
            DrawRecord& draw = out.pre[std::size_t(k)];
            if (!readItem(fields.at(0), itemKey(drawKey, 0), draw.qh) ||
                !readItem(fields.at(1), itemKey(drawKey, 1), draw.jh) ||
                !readItem(fields.at(2), itemKey(drawKey, 2), draw.tm))
                return false;
        }
        return true;
    }

    QJsonObject m_object;
};

SchemeFile::ReadResult refused(const QString& message)
{
    // A result without a model is the mark of failure; the message says why.
    return {std::nullopt, message};
}

// "format" and "version", both required.
QString headerError(const QJsonObject& object)
{
    // The format is checked before the version, so a JSON file of another kind is reported as such
    // and not as a wrong version.
    const QJsonValue format = object.value(kFormatKey);
    if (format.isUndefined())
        return QStringLiteral("缺少键 %1").arg(quoted(kFormatKey));
    if (!format.isString())
        return typeError(kFormatKey, kText);
    if (format.toString() != kFormat)
        return valueError(kFormatKey, QStringLiteral("应为 %1").arg(quoted(kFormat)));
    const QJsonValue version = object.value(kVersionKey);
    if (version.isUndefined())
        return QStringLiteral("缺少键 %1").arg(quoted(kVersionKey));
    if (!version.isDouble())
        return typeError(kVersionKey, kInteger);
    // Compared as a double, so 1.5 is not rounded to a version that would pass.
    if (version.toDouble() != SchemeFile::kVersion)
        return valueError(kVersionKey, QStringLiteral("本程序只能读取第 %1 版").arg(SchemeFile::kVersion));
    return {};
}

} // namespace

QByteArray SchemeFile::toJson(const ConditionModel& model)
{
    SchemeWriter writer;
    writer.object.insert(kFormatKey, kFormat);
    writer.object.insert(kVersionKey, kVersion);
    // The model is const here, so the table hands the writer read-only members.
    visitSchemeFields(model, writer);
    return QJsonDocument(writer.object).toJson(QJsonDocument::Indented);
}

SchemeFile::ReadResult SchemeFile::fromJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return refused(QStringLiteral("方案文件不是有效的 JSON：%1（位置 %2）")
                           .arg(parseError.errorString())
                           .arg(parseError.offset));
    }
    if (!document.isObject())
        return refused(QStringLiteral("方案文件的内容应为一个 JSON 对象"));
    QJsonObject object = document.object();
    if (const QString error = headerError(object); !error.isEmpty())
        return refused(error);
    object.remove(kFormatKey);
    object.remove(kVersionKey);

    KeyCollector known;
    // Only supplies members for the walk; its values are never looked at.
    const ConditionModel defaults;
    visitSchemeFields(defaults, known);
    // Runs before any value is read, so a misspelt key is refused and not silently replaced by a
    // default.
    for (const QString& key : object.keys()) {
        if (!known.keys.contains(key))
            return refused(QStringLiteral("未知的键 %1").arg(quoted(key)));
    }

    // A fresh model, never the caller's: if reading fails halfway, this one is dropped and nothing
    // else has changed.
    ConditionModel model;
    SchemeReader reader(object);
    visitSchemeFields(model, reader);
    if (!reader.error.isEmpty())
        return refused(reader.error);
    return {model, {}};
}

SchemeFile::ReadResult SchemeFile::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("无法打开方案文件 %1：%2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    // Read at most one byte beyond the limit: a device or pipe reports no size and may never end.
    const QByteArray content = file.size() > kMaxFileSize ? QByteArray() : file.read(kMaxFileSize + 1);
    // The first test catches files whose size is known; their content was not read. The second
    // catches sources without a size, where one byte more than the limit arrived. Exactly
    // kMaxFileSize bytes are still accepted.
    if (file.size() > kMaxFileSize || content.size() > kMaxFileSize)
        return refused(QStringLiteral("方案文件 %1 过大").arg(QDir::toNativeSeparators(path)));
    return fromJson(content);
}

bool SchemeFile::save(const QString& path, const ConditionModel& model, QString* error)
{
    QString reason;
    if (WholeFile::replace(path, toJson(model), &reason))
        return true;
    // The caller may pass null if the reason is of no interest. On success the text is left
    // untouched, so the return value decides, not the message.
    if (error)
        *error = QStringLiteral("无法写入方案文件 %1：%2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}
