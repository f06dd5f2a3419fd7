/*
 * Splits a profile text into lines, classifies each as section, key or other, and keeps its raw
 * bytes beside the decoded parts. Lookups scan the list from the top, so there is no index to keep
 * in step. setValue replaces or inserts a key line, and serialize joins the raw bytes again. The
 * encoding detected in parse governs both decoding and later encoding, so it must be set before
 * the first line is made.
 */
#include "util/IniDocument.h"

#include <QSet>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isLineBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

bool isCommentStart(QChar c)
{
    return c == u';' || c == u'#';
}

const QByteArray& utf8Bom()
{
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    return bom;
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

IniDocument IniDocument::parse(const QByteArray& bytes)
{
    IniDocument doc;
    QByteArray body = bytes;
    // The mark is taken off only when the whole text is valid UTF-8; otherwise its three bytes
    // stay in the first line. serialize puts a removed mark back.
    if (body.startsWith(utf8Bom()) && TextCodec::isValidUtf8(body)) {
        doc.m_byteOrderMark = true;
        body.remove(0, utf8Bom().size());
    }
    doc.m_encoding = TextCodec::detect(body);

    qsizetype start = 0;
    while (start < body.size()) {
        // Splitting the undecoded bytes is sound because neither UTF-8 nor GB18030 uses the byte
        // 0x0A inside a longer character. For "a=1\r\nb=2" the newline is at 4 and end moves back
        // to 3, giving "a=1" with "\r\n", then "b=2" with an empty ending.
        const qsizetype newline = body.indexOf('\n', start);
        if (newline < 0) {
            doc.m_lines.append(doc.makeLine(body.mid(start), {}));
            break;
        }
        qsizetype end = newline;
        QByteArray eol("\n");
        if (end > start && body.at(end - 1) == '\r') {
            --end;
            eol = "\r\n";
        }
        doc.m_lines.append(doc.makeLine(body.mid(start, end - start), eol));
        start = newline + 1;
    }
    return doc;
}

QByteArray IniDocument::serialize() const
{
    QByteArray out;
    for (const Line& line : m_lines)
        out += line.raw + line.eol;
    // Pure ASCII reads the same in both encodings, so only other bytes that happen to form valid
    // UTF-8 need converting.
    if (m_encoding == TextEncoding::Gb18030 && !isAscii(out) && TextCodec::isValidUtf8(out)) {
        // Once the bytes that marked the file as GB18030 are gone, a reader would take the
        // remaining Chinese text for UTF-8; write it as UTF-8 so that it keeps its meaning.
        out.clear();
        for (const Line& line : m_lines)
            out += TextCodec::decodeAs(line.raw, m_encoding).toUtf8() + line.eol;
    }
    if (m_byteOrderMark)
        out.prepend(utf8Bom());
    return out;
}

IniDocument::Line IniDocument::makeLine(const QByteArray& raw, const QByteArray& eol) const
{
    Line line;
    line.raw = raw;
    line.eol = eol;
    const QString text = TextCodec::decodeAs(raw, m_encoding);
    // trimmed() also strips Unicode spaces such as U+3000, so a header indented with one still
    // counts as a section. Values follow the narrower rule of cleanValue.
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        line.kind = Kind::Section;
        // A header without a closing bracket takes the rest of the line as its name, and text
        // after the bracket is ignored: "[ab" and "[ ab ] x" both give "ab".
        line.name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
        return line;
    }
    if (trimmed.isEmpty() || isCommentStart(trimmed.front()))
        return line;
    // Only the first '=' splits the line, so "url=a=b" has the key "url" and the value "a=b".
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return line;
    const QString name = text.left(equals).trimmed();
    if (name.isEmpty())
        return line;
    line.kind = Kind::Key;
    line.name = name;
    line.keyPart = text.left(equals + 1);
    line.rawValue = text.mid(equals + 1);
    return line;
}

IniDocument::Line IniDocument::makeKeyLine(const QString& keyPart, const QString& value,
                                           const QByteArray& eol) const
{
    Line line;
    line.kind = Kind::Key;
    line.keyPart = keyPart;
    // keyPart must end in '=', since its last character is cut off unchecked: "Name =" gives
    // "Name".
    line.name = keyPart.left(keyPart.size() - 1).trimmed();
    line.rawValue = value;
    // raw is what serialize writes, so it must be rebuilt together with rawValue, or lookups and
    // the saved file would disagree.
    line.raw = TextCodec::encode(keyPart + value, m_encoding);
    line.eol = eol;
    return line;
}

QString IniDocument::cleanValue(const QString& raw)
{
    QString value = raw;
    // NULs go first, so that blanks standing behind one at either end are still trimmed.
    value.remove(QChar(u'\0'));
    // Only the blanks of the line format go; a full-width space (U+3000) or a no-break space at
    // either end is part of the text, as in a promotion text laid out with them.
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && isLineBlank(value.at(begin)))
        ++begin;
    while (end > begin && isLineBlank(value.at(end - 1)))
        --end;
    return value.mid(begin, end - begin);
}

QString IniDocument::storableValue(const QString& value)
{
    // A line break would end the line early and let the rest pose as further keys or sections.
    QString stored = value;
    stored.remove(QChar(u'\0'));
    // The pair is replaced before the single characters, so "a\r\nb" becomes "a b" with one space
    // and not two.
    stored.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    stored.replace(u'\r', u' ');
    stored.replace(u'\n', u' ');
    return stored;
}

bool IniDocument::isValidSectionName(const QString& section)
{
    const QString name = section.trimmed();
    return !name.isEmpty() && !name.contains(u']') && !name.contains(u'\n') && !name.contains(u'\r') &&
           !name.contains(QChar(u'\0'));
}

// Refuses names that makeLine would read back differently: an '=' would move the split, and a
// leading '[', ';' or '#' would turn the line into a section or a comment.
bool IniDocument::isValidKeyName(const QString& key)
{
    const QString name = key.trimmed();
    return !name.isEmpty() && !name.contains(u'=') && !name.contains(u'\n') && !name.contains(u'\r') &&
           !name.contains(QChar(u'\0')) && !name.startsWith(u'[') && !isCommentStart(name.front());
}

qsizetype IniDocument::findSection(const QString& section) const
{
    const QString wanted = section.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).kind == Kind::Section && sameName(m_lines.at(i).name, wanted))
            return i;
    }
    return -1;
}

qsizetype IniDocument::findKey(const QString& section, const QString& key) const
{
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    // Recomputed at each header, so keys above the first header are out of reach, and a section
    // that appears twice is searched in both places.
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines.at(i);
        if (line.kind == Kind::Section)
            inSection = sameName(line.name, wantedSection);
        else if (inSection && line.kind == Kind::Key && sameName(line.name, wantedKey))
            return i;
    }
    return -1;
}

QString IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype index = findKey(section, key);
    // A missing key and an empty value look alike here; contains tells them apart.
    return index < 0 ? QString() : cleanValue(m_lines.at(index).rawValue);
}

bool IniDocument::contains(const QString& section, const QString& key) const
{
    return findKey(section, key) >= 0;
}

QList<IniDocument::Entry> IniDocument::entries() const
{
    QList<Entry> result;
    QSet<QString> seen;
    QString section;
    bool inSection = false;
    for (const Line& line : m_lines) {
        if (line.kind == Kind::Section) {
            section = line.name;
            inSection = true;
        } else if (inSection && line.kind == Kind::Key) {
            // Lines are split at the newline, so no parsed name holds one and it separates the two
            // parts safely: "ab" with "c" and "a" with "bc" get different ids.
            const QString id = section.toCaseFolded() + QChar(u'\n') + line.name.toCaseFolded();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            result.append({section, line.name, cleanValue(line.rawValue)});
        }
    }
    return result;
}

// The first line that has an ending decides for new lines; a text without one gets "\r\n".
QByteArray IniDocument::lineEnding() const
{
    for (const Line& line : m_lines) {
        if (!line.eol.isEmpty())
            return line.eol;
    }
    return QByteArrayLiteral("\r\n");
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!isValidSectionName(section) || !isValidKeyName(key))
        return false;
    const QString stored = storableValue(value);

    const qsizetype existing = findKey(section, key);
    if (existing >= 0) {
        Line& line = m_lines[existing];
        // The old keyPart is reused, so the key's spelling and the spacing before '=' survive:
        // setting "Name = old" to "new" gives "Name =new".
        line = makeKeyLine(line.keyPart, stored, line.eol);
        return true;
    }

    const QByteArray eol = lineEnding();
    const QString keyPart = key.trimmed() + u'=';
    const qsizetype header = findSection(section);
    if (header < 0) {
        // Without an ending on the last line the new header would run on from it, as in "b=2[C]".
        if (!m_lines.isEmpty() && m_lines.last().eol.isEmpty())
            m_lines.last().eol = eol;
        m_lines.append(makeLine(TextCodec::encode(u'[' + section.trimmed() + u']', m_encoding), eol));
        m_lines.append(makeKeyLine(keyPart, stored, eol));
        return true;
    }

    // Place the key after the section's last key so that blank lines and comments that
    // lead into the next section stay where they are.
    qsizetype insertAfter = header;
    // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, insertAfter
    // ends at 1 and the new key goes in at 2. A section without keys gets it right below its
    // header.
    for (qsizetype i = header + 1; i < m_lines.size() && m_lines.at(i).kind != Kind::Section; ++i) {
        if (m_lines.at(i).kind == Kind::Key)
            insertAfter = i;
    }
    if (m_lines.at(insertAfter).eol.isEmpty())
        m_lines[insertAfter].eol = eol;
    m_lines.insert(insertAfter + 1, makeKeyLine(keyPart, stored, eol));
    return true;
}
