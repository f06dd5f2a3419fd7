#pragma once

#include <QString>
#include <optional>

// Content of a download's ".dl.cfg" side file: the address as it was set and, when the
// server named one, the validator (ETag or Last-Modified) of the file being fetched.
// The address comes first with nothing after it, so a file holding only an address is
// read as well; the validator follows on a line of its own.
struct DownloadConfig
{
    QString address;
    QString validator;

    // Whether data fetched under this configuration belongs to the given address.
    bool matchesAddress(const QString& otherAddress) const;

    static std::optional<DownloadConfig> read(const QString& path);
    bool write(const QString& path) const;
};
