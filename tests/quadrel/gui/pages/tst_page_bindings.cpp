// Every condition page's binding to the model, from one table: a new page reads as the default
// model, and what a page shows comes back as shown while every member of the other pages keeps
// its value. A failure names the page, the seed and the members that differ.
#include "ModelTestKit.h"
#include "RandomModel.h"
#include "pages/main/MainAreaPage.h"
#include "pages/main/QuickPanelEditor.h"
#include "pages/numbers/AnyPairPage.h"
#include "pages/numbers/AnyTriplePage.h"
#include "pages/numbers/CompoundPage.h"
#include "pages/numbers/NumbersPage.h"
#include "pages/numbers/SpecialConditionsPage.h"
#include "pages/positional/PositionPairPage.h"
#include "pages/positional/PositionTriplePage.h"
#include "pages/positional/RelationsPage.h"
#include "pages/shapes/ShapesPage.h"
#include "pages/shapes/SupplementPage.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {

using PageFactory = std::function<ConditionEditor*()>;

struct PageBinding
{
    const char* name;
    PageFactory make;
    RandomModel::Randomizer randomize;
};

const QList<PageBinding>& pageBindings()
{
    static const QList<PageBinding> bindings{
        {"主区域", [] { return new MainAreaPage; }, RandomModel::randomizeMainArea},
        {"快捷处理面板", [] { return new QuickPanelEditor; }, RandomModel::randomizeQuickPanel},
        {"号码", [] { return new NumbersPage; }, RandomModel::randomizeNumbersPage},
        {"多项式", [] { return new CompoundPage; }, RandomModel::randomizeCompoundPage},
        {"任二码", [] { return new AnyPairPage; }, RandomModel::randomizeAnyPairPage},
        {"任三码", [] { return new AnyTriplePage; }, RandomModel::randomizeAnyTriplePage},
        // No program folder: the special-pattern lists stay empty, the bindings are the same.
        {"特殊条件", [] { return new SpecialConditionsPage(QStringLiteral("/nonexistent")); },
         RandomModel::randomizeSpecialConditionsPage},
        {"定位二码", [] { return new PositionPairPage; }, RandomModel::randomizePositionPairPage},
        {"定位三码", [] { return new PositionTriplePage; }, RandomModel::randomizePositionTriplePage},
        {"定位关系", [] { return new RelationsPage; }, RandomModel::randomizeRelationsPage},
        {"形态", [] { return new ShapesPage; }, RandomModel::randomizeShapesPage},
        {"补充条件", [] { return new SupplementPage; }, RandomModel::randomizeSupplementPage},
    };
    return bindings;
}

// A model in which every page's members are random: what no page leaves at its default.
ConditionModel everyPageRandom(quint32 seed)
{
    ConditionModel model;
    for (const PageBinding& binding : pageBindings())
        model = RandomModel::seeded(binding.randomize, seed, model);
    return model;
}

} // namespace

class TestPageBindings : public QObject
{
    Q_OBJECT
private slots:
    void readsTheDefaultsAtStart_data() { addPages(); }
    void readsTheDefaultsAtStart();
    void roundTrip_data();
    void roundTrip();
    void readTouchesOnlyItsMembers_data() { addPages(); }
    void readTouchesOnlyItsMembers();

private:
    static void addPages();
};

void TestPageBindings::addPages()
{
    QTest::addColumn<int>("page");
    for (int i = 0; i < pageBindings().size(); ++i)
        QTest::newRow(pageBindings()[i].name) << i;
}

void TestPageBindings::readsTheDefaultsAtStart()
{
    QFETCH(int, page);
    const std::unique_ptr<ConditionEditor> editor(pageBindings()[page].make());
    ModelTestKit::checkRead(*editor, ConditionModel(), ConditionModel());
}

void TestPageBindings::roundTrip_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("overOtherPages");
    for (int i = 0; i < pageBindings().size(); ++i) {
        const QByteArray name(pageBindings()[i].name);
        QTest::addRow("%s over defaults", name.constData()) << i << false;
        QTest::addRow("%s over every page's values", name.constData()) << i << true;
    }
}

// 50 random models of the page's own members, each shown and read back over a background: the
// page's members come back as shown, the background's others stay.
void TestPageBindings::roundTrip()
{
    QFETCH(int, page);
    QFETCH(bool, overOtherPages);
    const PageBinding& binding = pageBindings()[page];
    const std::unique_ptr<ConditionEditor> editor(binding.make());
    ModelTestKit::checkRoundTrip(*editor, binding.randomize,
                                 overOtherPages ? everyPageRandom(1000 + page) : ConditionModel());
}

// A new page read over a model whose members are all random changes only its own members (its
// randomizer over the read and over the untouched model gives the same), and gives them as a
// page that was shown the default model does.
void TestPageBindings::readTouchesOnlyItsMembers()
{
    QFETCH(int, page);
    const PageBinding& binding = pageBindings()[page];
    const std::unique_ptr<ConditionEditor> fresh(binding.make());
    const std::unique_ptr<ConditionEditor> shownDefaults(binding.make());
    shownDefaults->showFrom(ConditionModel());
    for (quint32 seed = 1; seed <= 5; ++seed) {
        const ConditionModel background = everyPageRandom(seed);
        ConditionModel read = background;
        fresh->readInto(read);

        const ConditionModel ownOverRead = RandomModel::seeded(binding.randomize, seed, read);
        const ConditionModel ownOverBackground = RandomModel::seeded(binding.randomize, seed, background);
        QVERIFY2(ownOverRead == ownOverBackground,
                 qPrintable(
                     QStringLiteral("seed %1: the read changed a member the page does not show: ").arg(seed) +
                     ModelTestKit::differenceText(ownOverRead, ownOverBackground)));

        ConditionModel defaultsRead = background;
        shownDefaults->readInto(defaultsRead);
        QVERIFY2(read == defaultsRead, qPrintable(QStringLiteral("seed %1: ").arg(seed) +
                                                  ModelTestKit::differenceText(read, defaultsRead)));
    }
}

QTEST_MAIN(TestPageBindings)
#include "tst_page_bindings.moc"
