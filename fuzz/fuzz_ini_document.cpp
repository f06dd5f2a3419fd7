// Parses arbitrary bytes as a profile file, sets one key and checks that the rewritten text
// reads back that key with the new value and every other key unchanged.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "util/IniDocument.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QString takeText(FuzzInput& input, size_t maxLength)
{
    const std::string bytes = input.takeText(maxLength);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Names match regardless of case and surrounding blanks, so " Key" and "key" count as the same
// entry.
bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput fields(data, size);
    const QString section = takeText(fields, 24);
    const QString key = takeText(fields, 24);
    const QString value = takeText(fields, 64);
    // Must come after the three short fields: whatever they leave over is the profile file itself.
    const std::string rest = fields.takeRest();
    const QByteArray input(rest.data(), qsizetype(rest.size()));

    IniDocument document = IniDocument::parse(input);
    // An unedited document has to be written back byte for byte.
    require(document.serialize() == input);

    const QList<IniDocument::Entry> before = document.entries();
    for (const IniDocument::Entry& entry : before)
        require(document.value(entry.section, entry.key) == entry.value);

    const bool written = document.setValue(section, key, value);
    // setValue must succeed exactly when both names are valid, neither refusing a good pair nor
    // accepting a bad one.
    require(written == (IniDocument::isValidSectionName(section) && IniDocument::isValidKeyName(key)));
    if (!written)
        return 0;

    const IniDocument reread = IniDocument::parse(document.serialize());
    // Compares with the value after storing and cleaning, since the raw fuzz text need not survive
    // a line of the file unchanged.
    require(reread.value(section, key) == IniDocument::cleanValue(IniDocument::storableValue(value)));
    for (const IniDocument::Entry& entry : before) {
        // The entry just set may rightly differ from before.
        if (sameName(entry.section, section) && sameName(entry.key, key))
            continue;
        require(reread.value(entry.section, entry.key) == entry.value);
    }
    // Setting a key may replace or add an entry but must not lose one.
    require(reread.entries().size() >= before.size());
    return 0;
}
