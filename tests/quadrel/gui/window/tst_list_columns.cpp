#include "WindowFixture.h"
#include "util/SystemClass.h"
#include "util/Twips.h"
#include "widgets/ConditionList.h"
#include "widgets/ReportList.h"
#include "window/BlockPanel.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Every list of the window, filled as a player fills it, shows its cells whole at both screen
// sizes, and so do the block size field and the status bar's draw line. A cell is cut when its
// text is wider than the room the style leaves for it (the list then draws it with "…").
class TestListColumns : public QObject
{
    Q_OBJECT

private slots:
    void cellsAreShownWhole_data();
    void cellsAreShownWhole();
    void fittedWidthFollowsTheText_data();
    void fittedWidthFollowsTheText();

private:
    static QString cutCells(const QTreeWidget& list);
    static void fill(WindowFixture& fixture);
};

namespace {
void writeDraw(const WindowFixture& fixture)
{
    SystemClass ini;
    ini.setINIFileName(fixture.dir().iniPath());
    ini.WriteIniKey(u"user"_s, u"latestqh"_s, u"2026347"_s);
    ini.WriteIniKey(u"user"_s, u"latestjh"_s, u"1234"_s);
    ini.WriteIniKey(u"user"_s, u"latesttm"_s, u"2026-12-15 21:30:00"_s);
}

bool cut(const QWidget& widget, const QString& text, int room)
{
    return widget.fontMetrics().horizontalAdvance(text) > room;
}
} // namespace

QString TestListColumns::cutCells(const QTreeWidget& list)
{
    QStringList cut;
    const QAbstractItemModel* model = list.model();
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            if (list.isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            // Whole number lists stop at the widest column; the player copies them.
            if (text.isEmpty() || list.columnWidth(column) >= ReportList::fittedCap(&list, column))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(&list);
            option.rect = list.visualRect(index);
            option.text = text;
            option.features = QStyleOptionViewItem::HasDisplay;
            if (index.data(Qt::CheckStateRole).isValid())
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QRect room = list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
            if (::cut(list, text, room.width() - 2 * margin))
                cut << u"%1 row %2 column %3 \"%4\""_s.arg(list.objectName())
                           .arg(row + 1)
                           .arg(column)
                           .arg(text);
        }
    return cut.mid(0, 5).join(u"; "_s);
}

void TestListColumns::fill(WindowFixture& fixture)
{
    MainWindow& window = fixture.window();
    // Condition lists: a dozen rows, so the row numbers reach two digits, of typical contents.
    for (ConditionList* list : window.findChildren<ConditionList*>()) {
        QStringList cells;
        for (int c = 1; c < list->columnCount(); ++c)
            cells << u"01,23,45,67,89"_s;
        while (list->rowCount() < 12)
            list->appendRow(cells);
    }
    // A run fills the summary and the history.
    ResultArea* result = window.resultArea();
    QVERIFY(fixture.run());
    // Ten blocks of a thousand numbers.
    QStringList all;
    for (int n = 0; n < 10000; ++n)
        all << u"%1"_s.arg(n, 4, 10, QLatin1Char('0'));
    result->setResult(all.join(u' '));
    fixture.find<QAction>(u"copy_blocks"_s)->trigger();
    fixture.find<QLineEdit>(u"txt_fenkuai"_s)->setText(u"1000"_s);
    fixture.find<QPushButton>(u"btn_fenkuai"_s)->click();
    QCoreApplication::processEvents();
}

void TestListColumns::cellsAreShownWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestListColumns::cellsAreShownWhole()
{
    QFETCH(QSize, screen);
    WindowFixture fixture;
    writeDraw(fixture);
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());
    window.resize(screen - QSize(0, 60));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fill(fixture);
    QVERIFY(!QTest::currentTestFailed());

    QTabWidget* tabs = window.tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (const QTreeWidget* list : window.findChildren<QTreeWidget*>())
            if (list->isVisible()) {
                const QString cut = cutCells(*list);
                QVERIFY2(cut.isEmpty(), qPrintable(tabs->tabText(i) + u": "_s + cut));
            }
    }

    // The summary list has room for its number, type and sub-type columns at their set widths
    // without scrolling (at 1366 it stands above the record panel instead of beside it).
    tabs->setCurrentWidget(fixture.find<QWidget>(u"page_huizong"_s));
    QCoreApplication::processEvents();
    const auto* summary = fixture.find<QTreeWidget>(u"lvhuizong"_s);
    const int typeColumns =
        Twips::toPixels(600) + Twips::toPixels(1200) + Twips::toPixels(2200) + Twips::toPixels(2000);
    QVERIFY2(summary->viewport()->width() >= typeColumns,
             qPrintable(u"%1 of %2"_s.arg(summary->viewport()->width()).arg(typeColumns)));
    const QHeaderView* header = summary->header();
    QVERIFY2(header->sectionViewportPosition(3) + header->sectionSize(3) <= summary->viewport()->width(),
             qPrintable(
                 u"子类型 ends at %1 of %2"_s.arg(header->sectionViewportPosition(3) + header->sectionSize(3))
                     .arg(summary->viewport()->width())));

    const auto* blockSize = fixture.find<QLineEdit>(u"txt_fenkuai"_s);
    const int frame = blockSize->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, blockSize);
    // The field keeps two pixels each side of its text within its frame.
    QVERIFY2(!cut(*blockSize, blockSize->text(), blockSize->width() - 2 * frame - 4),
             qPrintable(u"单块注数 shows %1 of %2 pixels"_s.arg(blockSize->width())
                            .arg(blockSize->fontMetrics().horizontalAdvance(blockSize->text()))));

    const auto* draw = fixture.find<QLabel>(u"kaijiangxinxi"_s);
    QVERIFY(draw->text().contains(u"2026347"_s));
    QVERIFY2(!cut(*draw, draw->text(), draw->contentsRect().width()),
             qPrintable(u"status bar shows %1 of %2 pixels of \"%3\""_s.arg(draw->contentsRect().width())
                            .arg(draw->fontMetrics().horizontalAdvance(draw->text()))
                            .arg(draw->text())));
    QuestionBox::setNextAnswer(true);
    window.close();
}

void TestListColumns::fittedWidthFollowsTheText_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("widest");
    QTest::newRow("short") << u"0123 4567"_s << false;
    QTest::newRow("a little wide") << QString(40, u'8') << false;
    QTest::newRow("wider than the cap") << QString(200, u'8') << true;
    QTest::newRow("number list") << QStringList(2000, u"0123"_s).join(u' ') << true;
    QTest::newRow("narrow glyphs, long") << QString(3000, u'.') << true;
}

// A column widens to its text, stopping at the cap; a text far beyond the cap is not laid out,
// yet gives the same width as one that is.
void TestListColumns::fittedWidthFollowsTheText()
{
    QFETCH(QString, cell);
    QFETCH(bool, widest);
    QWidget parent;
    QTreeWidget* list =
        ReportList::make(u"lv"_s, {u"序号"_s, u"内容"_s, u"备注"_s}, {400, 400, 400}, &parent);
    parent.resize(1200, 400);
    parent.show();
    new QTreeWidgetItem(list, {u"1"_s, cell, u"-"_s});
    QCoreApplication::processEvents();
    const int needed = list->sizeHintForIndex(list->model()->index(0, 1)).width();
    QCOMPARE(list->columnWidth(1),
             widest ? ReportList::kWidestFitted : std::max(needed, Twips::toPixels(400)));
}

QTEST_MAIN(TestListColumns)
#include "tst_list_columns.moc"
