#pragma once

#include <QString>

// The normalised forms the "规范化" buttons of the number, pair and triple fields write back,
// built with the library's own text rules so a field reads as the run will read it.
namespace CodeTextForms {
struct Counted
{
    QString text;
    int count = 0; // the groups in `text`, shown in the field's count label
};

// Four-digit numbers: spaced form, then groups in ascending order, each followed by a space.
Counted numbers(const QString& text);
// Two-digit codes: the same with groups of two.
Counted pairs(const QString& text);
// Three-digit codes in group form: each triple's digits ascending, triples sorted, repeats
// dropped, separated by single spaces.
QString groupTriples(const QString& text);
} // namespace CodeTextForms
