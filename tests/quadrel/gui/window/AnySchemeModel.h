/*
 * Builds a condition model filled with random but repeatable content for tests that pass models
 * through pages. make() hands a visitor to visitSchemeFields(), which calls back the method
 * fitting each field's kind, and that method overwrites the field in place. The values come from
 * one generator seeded by the caller, so the order of the visits decides which field gets which
 * value. Adding or moving a field therefore changes the models that existing seeds give.
 */
#pragma once

#include "model/ConditionLists.h"
#include "model/ConditionModel.h"
#include "model/SchemeFields.h"
#include "model/SpecialShapes.h"

#include <QRandomGenerator>

// Random condition models holding anything a scheme file may carry, member by member through
// the scheme's own field table, so that a member a page forgets or cannot hold shows up.
class AnySchemeModel
{
public:
    // The visitor lives for one call, so equal seeds give equal models. A member the field table
    // doesn't visit keeps its default.
    static ConditionModel make(quint32 seed)
    {
        ConditionModel model;
        AnySchemeModel visitor(seed);
        visitSchemeFields(model, visitor);
        return model;
    }

    void digits(const char*, DigitBoxes& row)
    {
        for (int i = 0; i < row.count(); ++i)
            row.setChecked(i, coin());
    }
    void flag(const char*, bool& value) { value = coin(); }
    template <std::size_t N> void flags(const char*, std::array<bool, N>& values)
    {
        for (bool& v : values)
            v = coin();
    }
    // Exactly one flag of each pair is set, as with two radio buttons. N must be even, because
    // values[i + 1] is written for each even i.
    template <std::size_t N> void radioPairs(const char*, std::array<bool, N>& values)
    {
        for (std::size_t i = 0; i < N; i += 2) {
            values[i] = coin();
            values[i + 1] = !values[i];
        }
    }
    void choice(const char*, int& value, int low, int high)
    {
        // bounded() excludes its upper limit, so the + 1 makes high reachable: for 2 to 5 it draws
        // 0 to 3 and yields 2 to 5. high must not be below low.
        value = low + int(m_rng.bounded(high - low + 1));
    }
    void text(const char* name, QString& value) { value = textFor(QLatin1String(name)); }
    template <std::size_t N> void texts(const char* name, std::array<QString, N>& values)
    {
        for (QString& v : values)
            v = textFor(QLatin1String(name));
    }
    void rows(const char*, ConditionRows& rows, int columns)
    {
        rows.clear();
        // Gives 0 to 3 rows, so the empty list occurs too. Each row has exactly the asked number
        // of cells, though a cell may be empty.
        const int count = int(m_rng.bounded(4));
        for (int r = 0; r < count; ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << word(8, false);
            rows << row;
        }
    }
    void checkedRows(const char*, QStringList& contents) { contents = subset(DwxtRowContents()); }
    void checkedLeaves(const char*, QStringList& leaves)
    {
        QStringList names;
        for (const SpecialShapeLeaf& leaf : SpecialShapes::leaves())
            names << leaf.text;
        leaves = subset(names);
    }
    void switches(const char*, ToleranceSwitches& switches)
    {
        for (int i = 0; i < ToleranceSwitches::kCount; ++i)
            switches.setChecked(i, coin());
    }
    void draws(const char*, std::optional<DrawHistory>& draws)
    {
        // Half of the models carry no history at all, which is distinct from a history with empty
        // texts.
        if (coin()) {
            draws.reset();
            return;
        }
        DrawHistory history;
        // Adding 10 keeps the random part at two digits, 10 to 99, so the text has a fixed length.
        history.LatestQH = QStringLiteral("20261215-0") + QString::number(10 + m_rng.bounded(90));
        history.LatestJH = word(5, false);
        history.LatestTM = QStringLiteral("10:20");
        // A braced list is evaluated from left to right, which keeps the draws in a fixed order
        // for a given seed.
        for (DrawRecord& pre : history.pre)
            pre = {word(12, false), word(5, false),
                   QStringLiteral("09:5") + QString::number(m_rng.bounded(10))};
        draws = history;
    }

private:
    explicit AnySchemeModel(quint32 seed) : m_rng(seed) {}

    bool coin() { return m_rng.bounded(2) == 1; }

    // Length 0 is possible. A line break takes the place of one character and is never first, but
    // it may be last or follow another break. Since it adds two characters, a text with breaks can
    // be longer than maxLength.
    QString word(int maxLength, bool lines)
    {
        // Besides digits, the alphabet has blanks, separators and a backslash, the characters most
        // likely to upset splitting or escaping.
        static const QString alphabet = QStringLiteral("0123456789 ,/-*;:=|\\大小奇偶");
        QString s;
        const int length = int(m_rng.bounded(maxLength + 1));
        for (int i = 0; i < length; ++i) {
            if (lines && i > 0 && m_rng.bounded(5) == 0)
                s += QStringLiteral("\r\n");
            else
                s += alphabet[qsizetype(m_rng.bounded(int(alphabet.size())))];
        }
        return s;
    }

    // Multi-line fields carry CR LF between their lines; the others are single lines.
    QString textFor(const QString& name)
    {
        static const QStringList multiLine = {
            QStringLiteral("fe_ljfs"), QStringLiteral("fe_fenjieshi"), QStringLiteral("fe_shazhixuan"),
            QStringLiteral("fe_dingzhixuan"), QStringLiteral("zhixuan_lishi")};
        return word(14, multiLine.contains(name));
    }

    // Takes each item with a chance of one in four and keeps the order of the full list; the
    // outcome may be empty.
    QStringList subset(const QStringList& all)
    {
        QStringList chosen;
        for (const QString& item : all)
            if (m_rng.bounded(4) == 0)
                chosen << item;
        return chosen;
    }

    QRandomGenerator m_rng;
};
