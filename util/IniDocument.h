#pragma once

#include "util/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A profile text ("[section]" and "key=value" lines) held line by line, so that changing
// one key rewrites that line alone and every other line, its line ending included, is
// serialized as it was read. Names compare without regard to case; the first section and
// key of a name win, as with the platform profile functions.
class IniDocument
{
public:
    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };

    static IniDocument parse(const QByteArray& bytes);
    QByteArray serialize() const;

    TextEncoding encoding() const { return m_encoding; }

    // Trimmed value with NULs removed; the empty text when the section or key is absent.
    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;

    // Every key that a lookup can reach (the first of each section and name), in file order.
    QList<Entry> entries() const;

    // Creates or replaces a key; false (and nothing changed) when the names cannot be
    // written as a profile line.
    bool setValue(const QString& section, const QString& key, const QString& value);

    static bool isValidSectionName(const QString& section);
    static bool isValidKeyName(const QString& key);
    // What a value turns into when written: line breaks become spaces, NULs go.
    static QString storableValue(const QString& value);
    // What a value read from a line turns into: NULs removed, ASCII blanks trimmed at both ends.
    static QString cleanValue(const QString& raw);

private:
    enum class Kind
    {
        Other,
        Section,
        Key
    };

    struct Line
    {
        QByteArray raw; // the bytes of the line without its ending
        QByteArray eol; // "\r\n", "\n" or empty for a last line without ending
        Kind kind = Kind::Other;
        QString name;     // section or key name, trimmed
        QString keyPart;  // key lines: the text up to and including the first '='
        QString rawValue; // key lines: the text after the first '='
    };

    Line makeLine(const QByteArray& raw, const QByteArray& eol) const;
    Line makeKeyLine(const QString& keyPart, const QString& value, const QByteArray& eol) const;
    qsizetype findSection(const QString& section) const;
    // Index of the key line a lookup reaches, or -1.
    qsizetype findKey(const QString& section, const QString& key) const;
    QByteArray lineEnding() const;

    QList<Line> m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_byteOrderMark = false;
};
