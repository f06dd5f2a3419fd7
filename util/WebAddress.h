#pragma once

#include <QString>
#include <QUrl>

// What a web address setting must be before anything is fetched from it.
namespace WebAddress {
// An http or https address with a host: the only kind the suite ever fetches.
bool isHttp(const QUrl& url);

// The setting's text (blanks trimmed) as an http or https address; invalid otherwise.
QUrl fromSetting(const QString& text);

// A host of the documentation domains (example.com, .net, .org and their sub-domains), as the
// shipped settings carry until the installation names the real site.
bool isPlaceholder(const QUrl& url);

// A setting left blank or still naming a placeholder: the installation has not set the address.
bool isNotSet(const QString& text);
} // namespace WebAddress
