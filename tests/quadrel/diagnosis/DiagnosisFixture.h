#pragma once

#include "../backtest/BacktestFixture.h"
#include "../run/HeavyScheme.h"
#include "model/ConditionModel.h"
#include "model/GroupTable.h"

#include <QList>
#include <QRandomGenerator>
#include <functional>
#include <optional>

// Schemes for the diagnosis: the hand-checked one, whose figures are worked out on paper, and
// seeded random ones built from ingredients, so that "the same scheme with one group switched
// off" is the scheme built without that group's ingredient and runs through the normal run.
namespace DiagnosisFixture {

// The hand-checked backtest scheme with its own draws: the newest draw 12345, so that 1-48
// (back four) removes the thousands digit 2.
//   1-1 kill thousands 1 (counted), 1-2 kill hundreds 0 (strict), 1-4 kill units 2 (counted),
//   1-48 kill thousands 2 (counted), overall range 0-1.
inline ConditionModel handModel()
{
    ConditionModel m = BacktestFixture::handCheckedModel();
    DrawHistory draws;
    draws.LatestQH = QStringLiteral("20240301-100");
    draws.LatestJH = QStringLiteral("12345");
    m.draws = draws;
    return m;
}

inline DrawHistory handDraws()
{
    return *handModel().draws;
}

// One group's inputs.
struct Ingredient
{
    GroupId id;
    std::function<void(ConditionModel&)> apply;
};

class RandomScheme
{
public:
    explicit RandomScheme(quint32 seed) : m_random(seed) { build(); }

    // The scheme; without: the scheme with that group switched off (its inputs left empty).
    ConditionModel model(std::optional<GroupId> without = std::nullopt) const
    {
        ConditionModel m;
        for (const Ingredient& ingredient : m_ingredients) {
            if (ingredient.id != without)
                ingredient.apply(m);
        }
        m_settings(m);
        return m;
    }
    // The one group alone, strict, as set otherwise: the numbers it keeps are those passing it.
    ConditionModel alone(GroupId id) const
    {
        ConditionModel m;
        for (const Ingredient& ingredient : m_ingredients) {
            if (ingredient.id == id)
                ingredient.apply(m);
        }
        m_settings(m);
        setSwitch(m, GroupTable::group(id).toleranceSwitch, false);
        m.fe_zRc = ConditionModel::zeroRange();
        m.fe_kuaijie.clear();
        m.cb_kuaijie = {};
        return m;
    }
    // Only the quick panel as set (and an overall range that no group can miss).
    ConditionModel quickOnly() const
    {
        ConditionModel m;
        m_settings(m);
        m.fe_zRc = ConditionModel::zeroRange();
        return m;
    }
    QList<GroupId> groups() const
    {
        QList<GroupId> ids;
        for (const Ingredient& ingredient : m_ingredients)
            ids.append(ingredient.id);
        return ids;
    }

private:
    int below(int n) { return int(m_random.bounded(n)); }
    bool coin(int percent = 50) { return below(100) < percent; }
    QString digits(int from, int to, int most)
    {
        QString out;
        const int n = 1 + below(most);
        for (int i = 0; i < n; ++i) {
            const QChar d(u'0' + from + below(to - from + 1));
            if (!out.contains(d))
                out += d;
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    QString numbersText(int n)
    {
        QStringList numbers;
        for (int i = 0; i < n; ++i)
            numbers.append(QStringLiteral("%1").arg(below(10000), 4, 10, QLatin1Char('0')));
        return numbers.join(u' ');
    }
    void add(GroupId id, std::function<void(ConditionModel&)> apply, int percent)
    {
        if (coin(percent))
            m_ingredients.append({id, std::move(apply)});
    }
    void digitGroup(GroupId id, DigitBoxes ConditionModel::*boxes, int percent)
    {
        const QString text = digits(0, 9, 3);
        add(
            id, [boxes, text](ConditionModel& m) { (m.*boxes).setText(text); }, percent);
    }

    void build()
    {
        digitGroup(GroupId::Dingwei1, &ConditionModel::cbq, 60);
        digitGroup(GroupId::Dingwei2, &ConditionModel::cbb, 40);
        digitGroup(GroupId::Dingwei4, &ConditionModel::cbg, 40);
        digitGroup(GroupId::Hewei, &ConditionModel::cbhw, 30);
        digitGroup(GroupId::Zuidazhi, &ConditionModel::cb_zdz, 30);
        const QString banker = digits(0, 9, 2);
        const int bankers = below(2);
        add(
            GroupId::Danma,
            [=](ConditionModel& m) {
                m.cbd.setText(banker);
                m.rbd = bankers;
            },
            30);
        // 胆组 under its own tolerance: a row per pair, the counts it may show.
        QList<QStringList> pairs;
        for (int r = 0, rows = 2 + below(3); r < rows; ++r)
            pairs.append({QString::number(below(10)) + QString::number(below(10)),
                          coin() ? QStringLiteral("0,1") : QStringLiteral("1,2"), QString::number(below(2))});
        const bool ownRange = coin(70);
        const QString high = QString::number(below(2));
        add(
            GroupId::Danzu,
            [=](ConditionModel& m) {
                m.lvdm = pairs;
                m.cb_dzrc = ownRange;
                m.fe_dzrc = {QStringLiteral("0"), high};
            },
            80);
        const QString ac = digits(1, 6, 2);
        add(
            GroupId::AcGeshu, [ac](ConditionModel& m) { m.cb_ac.setText(ac); }, 30);
        // Shapes reading the draws, under the group's own tolerance or not.
        const QStringList shapes = {QStringLiteral("复热亲邻"), QStringLiteral("隔温疏孤"),
                                    QStringLiteral("中冷加传"), QStringLiteral("大小复隔"),
                                    QStringLiteral("邻孤传冷")};
        QList<QStringList> shapeRows;
        for (int r = 0, rows = 1 + below(3); r < rows; ++r) {
            const QString& shape = shapes[below(int(shapes.size()))];
            shapeRows.append({QStringLiteral("直选"), shape, shape});
        }
        const bool shapeRange = coin(60);
        add(
            GroupId::Xingtai,
            [=](ConditionModel& m) {
                m.lv = shapeRows;
                m.cb_xtrc = shapeRange;
                m.fe_xtrc = {QStringLiteral("0"), QStringLiteral("0")};
            },
            60);
        const QStringList patterns = {QStringLiteral("||||"),   QStringLiteral("|/\\|"),
                                      QStringLiteral("\\\\//"), QStringLiteral("/|||"),
                                      QStringLiteral("||//"),   QStringLiteral("|\\|/")};
        QStringList picked;
        for (int i = 0, n = 2 + below(4); i < n; ++i)
            picked.append(patterns[below(int(patterns.size()))]);
        picked.removeDuplicates();
        const bool lastFour = coin();
        add(
            GroupId::DingweiXingtai,
            [=](ConditionModel& m) {
                m.lv_dwxt = picked;
                m.dwxt_lastFour = lastFour;
            },
            80);
        const QString killed = numbersText(40);
        add(
            GroupId::ShaHaoma, [killed](ConditionModel& m) { m.fe_shazhixuan = killed; }, 40);
        const int step = 2 + below(2);
        add(
            GroupId::DingHaoma,
            [step](ConditionModel& m) {
                QStringList keep;
                for (int i = 0; i < 10000; i += step)
                    keep.append(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
                m.fe_dingzhixuan = keep.join(u' ');
            },
            25);
        add(
            GroupId::TeshuXingtai, [](ConditionModel& m) { m.TV = {QStringLiteral("四星上山")}; }, 30);

        // Switches, the overall range and the quick panel stay as set whatever is switched off.
        std::vector<std::pair<GroupId, bool>> counted;
        for (const Ingredient& ingredient : m_ingredients)
            counted.emplace_back(ingredient.id, coin(65));
        const int low = coin(80) ? 0 : 1;
        const int upper = 1 + below(3);
        const QString kill = coin(40) ? QString::number(below(10)) : QString();
        std::array<bool, 8> quick{};
        for (bool& box : quick)
            box = coin(12);
        const bool frontFour = coin(30);
        m_settings = [=](ConditionModel& m) {
            for (const auto& [id, on] : counted)
                setSwitch(m, GroupTable::group(id).toleranceSwitch, on);
            m.fe_zRc = {QString::number(low), QString::number(upper)};
            m.fe_kuaijie = kill;
            m.cb_kuaijie = quick;
            m.P4L4 = frontFour;
        };
    }

    QRandomGenerator m_random;
    QList<Ingredient> m_ingredients;
    std::function<void(ConditionModel&)> m_settings;
};

} // namespace DiagnosisFixture
