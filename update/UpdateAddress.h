#pragma once

#include <QString>
#include <QUrl>

// How an address text from a setting becomes a request address.
namespace UpdateAddress {
// The text with blanks trimmed and "http://" put in front only when it names no scheme.
QString withScheme(const QString& address);

// The address of withScheme() as a URL when it is an http or https address with a host;
// an invalid URL otherwise (other schemes such as file:// are never fetched).
QUrl toRequestUrl(const QString& address);

// A folder address ending in "/", so file names can be appended.
QString asDirectory(const QString& address);

// A file of the update folder named by a setting; invalid when the setting is blank or
// names no http or https folder.
QUrl fileInFolder(const QString& folderSetting, const QString& fileName);
} // namespace UpdateAddress
