#pragma once

#include "RandomModel.h"
#include "model/ConditionModel.h"
#include "model/SchemeFields.h"
#include "widgets/ConditionEditor.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <functional>

// Checks of a page's binding to the condition model, with failures that name the members.
namespace ModelTestKit {

// Every member of a model under its scheme key (switches one by one, "cb_zRc_17"), each able to
// compare itself with the same member of another model. The scheme field table lists them all.
class ModelMembers
{
public:
    explicit ModelMembers(const ConditionModel& model) { visitSchemeFields(model, *this); }

    QStringList differingFrom(const ModelMembers& other) const
    {
        QStringList names;
        for (qsizetype i = 0; i < m_members.size(); ++i)
            if (!m_members[i].equals(other.m_members[i].value))
                names << m_members[i].name;
        return names;
    }

    // The scheme field table's visitor calls; only the name and the value matter here.
    template <typename T> void digits(const char* name, const T& value) { add(name, value); }
    template <typename T> void flag(const char* name, const T& value) { add(name, value); }
    template <typename T> void flags(const char* name, const T& value) { add(name, value); }
    template <typename T> void radioPairs(const char* name, const T& value) { add(name, value); }
    template <typename T> void choice(const char* name, const T& value, int, int) { add(name, value); }
    template <typename T> void text(const char* name, const T& value) { add(name, value); }
    template <typename T> void texts(const char* name, const T& value) { add(name, value); }
    template <typename T> void rows(const char* name, const T& value, int) { add(name, value); }
    template <typename T> void checkedRows(const char* name, const T& value) { add(name, value); }
    template <typename T> void checkedLeaves(const char* name, const T& value) { add(name, value); }
    template <typename T> void draws(const char* name, const T& value) { add(name, value); }
    void switches(const char* name, const ToleranceSwitches& value)
    {
        for (int i = 0; i < ToleranceSwitches::kCount; ++i) {
            if (!ToleranceSwitches::exists(i))
                continue;
            m_members.append({QString::fromLatin1(name) + u'_' + QString::number(i), &value,
                              [&value, i](const void* other) {
                                  return value.isChecked(i) ==
                                         static_cast<const ToleranceSwitches*>(other)->isChecked(i);
                              }});
        }
    }

private:
    struct Member
    {
        QString name;
        const void* value; // the same member of another model has the same type
        std::function<bool(const void* other)> equals;
    };

    template <typename T> void add(const char* name, const T& value)
    {
        m_members.append({QString::fromLatin1(name), &value,
                          [&value](const void* other) { return value == *static_cast<const T*>(other); }});
    }

    QList<Member> m_members;
};

// "differs in lv_dw2m_s, cb_zRc_17": what a failed comparison of two models says.
inline QString differenceText(const ConditionModel& actual, const ConditionModel& expected)
{
    const QStringList members = ModelMembers(actual).differingFrom(ModelMembers(expected));
    return QStringLiteral("differs in ") + (members.isEmpty()
                                                ? QStringLiteral("a member outside the scheme fields")
                                                : members.join(QStringLiteral(", ")));
}

// Reads the page over `model`; what it gives must be `expected`.
inline void checkRead(const ConditionEditor& page, ConditionModel model, const ConditionModel& expected)
{
    page.readInto(model);
    QVERIFY2(model == expected, qPrintable(differenceText(model, expected)));
}

// The random models of the page's own members for 50 seeds, each shown and then read over
// `background`: the page's members come back as shown, all others keep the background's values.
inline void checkRoundTrip(ConditionEditor& page, RandomModel::Randomizer randomize,
                           const ConditionModel& background = ConditionModel())
{
    for (quint32 seed = 1; seed <= 50; ++seed) {
        page.showFrom(RandomModel::seeded(randomize, seed));
        const ConditionModel expected = RandomModel::seeded(randomize, seed, background);
        ConditionModel read = background;
        page.readInto(read);
        QVERIFY2(read == expected,
                 qPrintable(QStringLiteral("seed %1: ").arg(seed) + differenceText(read, expected)));
    }
}

} // namespace ModelTestKit
