#pragma once

#include <QString>

// What the number tools need of the main window: the fields they deliver numbers into, the
// result they draw as a picture and where numbers read from a picture go. The main window
// implements it; tests use a recording one.
class NumberTarget
{
public:
    // The fields in the order of the picture setting qr_target ("1" to "4").
    enum class Field
    {
        Result = 1,         // 计算结果区
        KillStraight = 2,   // 杀直选号码
        KeepStraight = 3,   // 定直选号码
        TemporaryBaseA = 4, // 临时大底区
    };

    virtual ~NumberTarget() = default;

    virtual void deliverNumbers(Field field, const QString& numbers) = 0;
    // The current result text (four-digit numbers separated by single spaces).
    virtual QString resultText() const = 0;
    // The field chosen for numbers read from a picture (qr_target); Result when unset.
    virtual Field pictureField() const = 0;
};
