#pragma once

#include "model/ConditionModel.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Scheme files: the whole condition model as a JSON object {"format": "quadrel-scheme",
// "version": 1, key: value, ...}, keys named after the controls. Reading is strict: a wrong
// type, an unknown key or a malformed value refuses the whole file with a message that
// names the key.
class SchemeFile
{
public:
    static constexpr int kVersion = 1;
    static constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;

    struct ReadResult
    {
        std::optional<ConditionModel> model;
        QString error; // one line; empty when the model was read
    };

    static QByteArray toJson(const ConditionModel& model);
    static ReadResult fromJson(const QByteArray& json);

    static ReadResult load(const QString& path);
    // Writes the file whole or not at all; false with a message in error.
    static bool save(const QString& path, const ConditionModel& model, QString* error = nullptr);
};
