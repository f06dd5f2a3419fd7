#pragma once

#include "pages/numbers/NumbersPage.h"

#include <QString>
#include <optional>

// The one way numbers from outside the page reach the kill and keep fields of the 号码 page:
// the number tools, the advanced windows and the base-set page all deliver here, each saying
// what else changes with the numbers.
class ConditionTargets
{
public:
    using Field = NumbersPage::Field;

    struct Options
    {
        bool chooseStraight = false;  // the field's form becomes 直选
        std::optional<QString> count; // the field's count label shows this count
    };

    explicit ConditionTargets(NumbersPage& page) : m_page(page) {}

    void deliver(Field field, const QString& numbers, const Options& options);
    // Only the field's text changes.
    void deliver(Field field, const QString& numbers);

private:
    NumbersPage& m_page;
};
