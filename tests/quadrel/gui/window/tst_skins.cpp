/*
 * Checks skins by counting pixels rather than by reading style sheets. Each test takes its skin
 * name from the rows of addSkins(), gets a styled, empty window from skinnedWindow(), and shows it
 * before grabbing pictures of controls or a menu. differingPixels() then reduces two pictures to
 * one number, which has to reach a small minimum. The skins are read from the folder in
 * QUADREL_PROGRAM_DIR, so that variable has to be set for the tests to find them.
 */
#include "window/Skins.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

// Each shipped skin keeps what a player reads from the controls: a disabled control looks
// different from an enabled one, a combo box shows its drop-down arrow and a checked menu
// entry its tick. The skins are applied, as in the window, to a window holding the controls.
class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    void disabledControlsLookDifferent_data();
    void disabledControlsLookDifferent();
    void comboBoxesShowTheirArrow_data();
    void comboBoxesShowTheirArrow();
    void checkedMenuEntriesShowATick_data();
    void checkedMenuEntriesShowATick();

private:
    static void addSkins();
    // A window wearing the skin; null (and a failed test) when the skin does not load.
    static std::unique_ptr<QWidget> skinnedWindow(const QString& skin);
    // Pixels of two pictures of one size that differ clearly.
    static int differingPixels(const QImage& a, const QImage& b);
};

void TestSkins::addSkins()
{
    // The column name has to stay the string that the tests give to QFETCH. One row per skin means
    // a failure names the skin and the other skins still run.
    QTest::addColumn<QString>("skin");
    for (const QString& skin : {u"office2007"_s, u"danyaqinghuai"_s, u"honghonghuohuo"_s})
        QTest::newRow(qPrintable(skin)) << skin;
}

std::unique_ptr<QWidget> TestSkins::skinnedWindow(const QString& skin)
{
    auto window = std::make_unique<QWidget>();
    // This object is gone when the function returns, so whatever apply() gives the window has to
    // work without it.
    Skins skins(qEnvironmentVariable("QUADREL_PROGRAM_DIR"));
    if (!skins.apply(window.get(), skin)) {
        // QFAIL contains a plain return, which does not compile in a function with a result.
        // qFail() only records the failure, so null is returned by hand and the caller's
        // QVERIFY(window) ends the test.
        QTest::qFail(qPrintable(u"skin %1 does not load"_s.arg(skin)), __FILE__, __LINE__);
        return nullptr;
    }
    // A layout built with a parent installs itself there and is owned by it; the tests reach it
    // again through window->layout().
    new QHBoxLayout(window.get());
    return window;
}

int TestSkins::differingPixels(const QImage& a, const QImage& b)
{
    // Pictures of different sizes cannot be compared point by point, so the whole area of the
    // first counts as different: 80x25 gives 2000.
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The three channel differences are summed and alpha is ignored. A grey shifted by 16
            // per channel reaches 48 and counts; a shift of 15 gives 45 and does not, so faint
            // shading stays out of the count.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >=
                48)
                ++differing;
        }
    return differing;
}

void TestSkins::disabledControlsLookDifferent_data()
{
    addSkins();
}

void TestSkins::disabledControlsLookDifferent()
{
    QFETCH(QString, skin);
    const std::unique_ptr<QWidget> window = skinnedWindow(skin);
    QVERIFY(window);
    QList<QPair<QWidget*, QWidget*>> pairs;
    // The layout hands both controls to the window as children, so the window deletes them and the
    // raw pointers in pairs are valid only while it lives.
    const auto add = [&](QWidget* enabled, QWidget* disabled) {
        window->layout()->addWidget(enabled);
        window->layout()->addWidget(disabled);
        disabled->setEnabled(false);
        pairs.append(qMakePair(enabled, disabled));
    };
    add(new QPushButton(u"计算"_s), new QPushButton(u"计算"_s));
    auto* tool = new QToolButton;
    auto* disabledTool = new QToolButton;
    // Both buttons of a pair carry the same caption, so the enabled state is the only thing set
    // differently.
    for (QToolButton* button : {tool, disabledTool})
        button->setText(u"启动更新"_s);
    add(tool, disabledTool);
    add(new QCheckBox(u"和值"_s), new QCheckBox(u"和值"_s));
    add(new QRadioButton(u"前四"_s), new QRadioButton(u"前四"_s));
    auto* combo = new QComboBox;
    auto* disabledCombo = new QComboBox;
    for (QComboBox* box : {combo, disabledCombo})
        box->addItem(u"后四"_s);
    add(combo, disabledCombo);
    // Shown only after every pair is in the layout, so the controls have their final sizes when
    // they are grabbed.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (const auto& [enabled, disabled] : std::as_const(pairs)) {
        const QImage on = enabled->grab().toImage();
        const QImage off = disabled->grab().toImage();
        // The caption alone changes a good share of the pixels when it is greyed.
        QVERIFY2(differingPixels(on, off) >= 20,
                 qPrintable(u"%1: a disabled %2 looks like an enabled one"_s.arg(
                     skin, QString::fromLatin1(enabled->metaObject()->className()))));
    }
}

void TestSkins::comboBoxesShowTheirArrow_data()
{
    addSkins();
}

void TestSkins::comboBoxesShowTheirArrow()
{
    QFETCH(QString, skin);
    const std::unique_ptr<QWidget> window = skinnedWindow(skin);
    QVERIFY(window);
    auto* enabled = new QComboBox;
    auto* disabled = new QComboBox;
    for (QComboBox* box : {enabled, disabled}) {
        box->addItems({u"后四"_s, u"前四"_s});
        window->layout()->addWidget(box);
    }
    disabled->setEnabled(false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (QComboBox* box : {enabled, disabled}) {
        QStyleOptionComboBox option;
        // initFrom() fills in only what all widgets share, such as rectangle, state and palette.
        // Whether the box is editable can change where the arrow lies, so it is set separately.
        option.initFrom(box);
        option.editable = box->isEditable();
        QRect arrow =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        // Checked before shrinking, so a style that reserves no place for the arrow fails here and
        // not in the picture comparison.
        QVERIFY(!arrow.isEmpty());
        // Inside the drop-down's border lines only an arrow can differ from its background.
        arrow.adjust(3, 3, -3, -3);
        const QImage picture = box->grab(arrow).toImage();
        // The corner pixel stands for the background of the whole area. A mild gradient does no
        // harm: from 240 to 230 in each channel is a difference of 30, below the 48 that counts.
        const QRgb background = picture.pixel(0, 0);
        // Has the size of the grabbed picture, because differingPixels() would otherwise report
        // the full area and the check would pass without an arrow.
        const QImage plain = [&] {
            QImage image(picture.size(), picture.format());
            image.fill(background);
            return image;
        }();
        QVERIFY2(differingPixels(picture, plain) >= 6,
                 qPrintable(u"%1: the %2 combo box shows no arrow"_s.arg(
                     skin, box->isEnabled() ? u"enabled"_s : u"disabled"_s)));
    }
}

void TestSkins::checkedMenuEntriesShowATick_data()
{
    addSkins();
}

void TestSkins::checkedMenuEntriesShowATick()
{
    QFETCH(QString, skin);
    const std::unique_ptr<QWidget> window = skinnedWindow(skin);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // As a child of the window the menu takes over its style sheet. It is declared after the
    // window and so destroyed before it.
    QMenu menu(window.get());
    QAction* showTime = menu.addAction(u"显示计算时间"_s);
    // setChecked() has no effect on an action that is not checkable, so both pictures would be the
    // same without this.
    showTime->setCheckable(true);
    menu.addAction(u"保存方案"_s);
    // popup() returns at once, where exec() would block the test until the menu closes.
    menu.popup(window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Taken after the menu is exposed and used for both grabs, so the two pictures cover the same
    // area and only the check mark changes between them.
    const QRect entry = menu.actionGeometry(showTime);
    showTime->setChecked(false);
    const QImage unchecked = menu.grab(entry).toImage();
    showTime->setChecked(true);
    const QImage checked = menu.grab(entry).toImage();
    QVERIFY2(differingPixels(unchecked, checked) >= 6,
             qPrintable(u"%1: no tick on a checked entry"_s.arg(skin)));
    menu.close();
}

QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
