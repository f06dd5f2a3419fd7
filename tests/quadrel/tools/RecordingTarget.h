#pragma once

#include "tools/NumberTarget.h"

#include <QList>
#include <QPair>

// A main window stand-in that records what the tools deliver.
class RecordingTarget : public NumberTarget
{
public:
    void deliverNumbers(Field field, const QString& numbers) override { delivered.append({field, numbers}); }
    QString resultText() const override { return result; }
    Field pictureField() const override { return picture; }

    QList<QPair<Field, QString>> delivered;
    QString result;
    Field picture = Field::Result;
};
