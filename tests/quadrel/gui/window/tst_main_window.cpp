#include "../../backtest/BacktestFixture.h"
#include "AnySchemeModel.h"
#include "WindowFixture.h"
#include "backtestui/BacktestWindow.h"
#include "backtestui/GroupRecordPanel.h"
#include "model/SchemeFile.h"
#include "run/FilterRun.h"
#include "tools/CompositionWindow.h"
#include "tools/QuickIntersectionWindow.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"
#include "window/SummaryPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
ConditionModel sampleModel()
{
    ConditionModel m;
    m.cbq.setText(u"0123"_s);         // 1-1 千位 kill 0-3
    m.cbg.setText(u"9"_s);            // 1-4 个位 kill 9
    m.cb_zRc.setChecked(3, false);    // 1-4 strict
    m.fe_sha2ma = u"12 34"_s;         // 1-16
    m.fe_shazhixuan = u"4444 5555"_s; // 1-29
    m.fe_zRc = {u"0"_s, u"1"_s};
    return m;
}

// The scheme keys whose values differ, to name a lost or swapped control.
QStringList differingKeys(const ConditionModel& a, const ConditionModel& b)
{
    const QJsonObject ja = QJsonDocument::fromJson(SchemeFile::toJson(a)).object();
    const QJsonObject jb = QJsonDocument::fromJson(SchemeFile::toJson(b)).object();
    QStringList keys;
    for (auto it = ja.begin(); it != ja.end(); ++it)
        if (jb.value(it.key()) != it.value())
            keys << it.key();
    for (auto it = jb.begin(); it != jb.end(); ++it)
        if (!ja.contains(it.key()))
            keys << it.key();
    return keys;
}

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void bindingsCarryEverySchemeKey();
    void startRefusedWithoutBlockSize();
    void runMatchesEngine();
    void runAfterKillRefillsCandidates();
    void summaryCheckDrivesSwitch();
    void summaryShowsGroupRecords();
    void pageClearAndFullClear();
    void importFromClipboard_data();
    void importFromClipboard();
    void closing_data();
    void closing();
    void schemeOpenSaveRoundTrip();
    void schemeUnreadableChangesNothing();
    void showtimeAndQrTarget();
    void toolCommandsOpenTheirWindows();
};

void TestMainWindow::bindingsCarryEverySchemeKey()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    for (quint32 seed = 1; seed <= 40; ++seed) {
        const ConditionModel model = AnySchemeModel::make(seed);
        fixture.window().pages().show(model);
        const ConditionModel back = fixture.window().pages().read();
        QVERIFY2(back == model,
                 qPrintable(u"seed %1: "_s.arg(seed) + differingKeys(model, back).join(u", "_s)));
    }
}

void TestMainWindow::startRefusedWithoutBlockSize()
{
    WindowFixture fixture("[user]\r\ncopy_fenkuai=0\r\nstyle=null\r\n");
    QVERIFY(!fixture.window().initialize());
    QCOMPARE(fixture.messages().lastText(), u"系统参数设置有误！\r\n参数： copy_fenkuai"_s);
    QVERIFY(!fixture.window().isVisible());
}

void TestMainWindow::runMatchesEngine()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    const ConditionModel model = sampleModel();
    fixture.window().pages().show(model);
    QVERIFY(fixture.run());

    FilterRun reference;
    const RunOutcome expected = reference.run(
        model, RunContext::make(DrawHistory(), false, fixture.dir().filePath(u"data"_s), QString()));
    ResultArea* area = fixture.window().resultArea();
    QCOMPARE(area->result(), expected.result);
    QCOMPARE(area->countText(), QString::number(expected.count));
    QCOMPARE(fixture.find<QLabel>(u"lbl_tiaojianshu"_s)->text(), QString::number(expected.rGroups));
    QCOMPARE(fixture.window().summaryPage()->records(), expected.summary);
    // Checks of our own: the strict 个位 group and the killed numbers hold for every survivor.
    const QStringList numbers = area->result().split(u' ');
    QVERIFY(numbers.size() > 1000);
    for (const QString& number : numbers)
        QVERIFY2(!number.endsWith(u'9') && number != u"4444"_s && number != u"5555"_s, qPrintable(number));

    // The history: one row, one file holding the result.
    QTreeWidget* runs = fixture.find<QTreeWidget>(u"lv_lishi"_s);
    QCOMPARE(runs->topLevelItemCount(), 1);
    const QString stamp = runs->topLevelItem(0)->text(4);
    QVERIFY(!stamp.isEmpty());
    const QString file = readFile(fixture.dir().filePath(u"his/"_s + stamp + u".txt"_s));
    QCOMPARE(file, expected.result + u"\r\n"_s);
    QCOMPARE(runs->topLevelItem(0)->text(2), QString::number(expected.count));
    QCOMPARE(runs->topLevelItem(0)->text(3), expected.result.left(100));
}

void TestMainWindow::runAfterKillRefillsCandidates()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    ConditionModel model;
    model.fe_shazhixuan = u"0000 0001"_s;
    fixture.window().pages().show(model);
    QVERIFY(fixture.run());
    QCOMPARE(fixture.window().resultArea()->countText(), u"9998"_s);
    QVERIFY(fixture.window().resultArea()->result().startsWith(u"0002 0003"_s));

    fixture.window().pages().show(ConditionModel());
    QVERIFY(fixture.run());
    QCOMPARE(fixture.window().resultArea()->countText(), u"10000"_s);
    QCOMPARE(fixture.find<QLabel>(u"Presult"_s)->text().section(u'\n', 0, 0), u"  0000 0001 0002 0003 "_s);
    QCOMPARE(fixture.find<QTreeWidget>(u"lvhuizong"_s)->topLevelItemCount(), 0);
}

void TestMainWindow::summaryCheckDrivesSwitch()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    ConditionModel model;
    model.fe_jshz[0] = u"1 3"_s;      // 1-49 奇数
    model.fe_dingzhixuan = u"1234"_s; // 1-30
    fixture.window().pages().show(model);
    QVERIFY(fixture.run());
    QTreeWidget* list = fixture.find<QTreeWidget>(u"lvhuizong"_s);
    QTreeWidgetItem* row49 = nullptr;
    QTreeWidgetItem* row30 = nullptr;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (list->topLevelItem(r)->text(1) == u"1-49"_s)
            row49 = list->topLevelItem(r);
        if (list->topLevelItem(r)->text(1) == u"1-30"_s)
            row30 = list->topLevelItem(r);
    }
    QVERIFY(row49 && row30);
    QCOMPARE(row49->checkState(0), Qt::Checked);
    QCheckBox* switch43 = fixture.find<QCheckBox>(u"cb_zRc_43"_s);
    QCheckBox* switch44 = fixture.find<QCheckBox>(u"cb_zRc_44"_s);
    QVERIFY(switch43 && switch44 && switch43->isChecked());

    row49->setCheckState(0, Qt::Unchecked);
    QVERIFY(!switch43->isChecked());
    QVERIFY(switch44->isChecked());

    row30->setCheckState(0, Qt::Checked);
    QCOMPARE(row30->checkState(0), Qt::Unchecked);
}

// Beside the summary list: each group's record over the draw history, for the conditions of
// the run (the hand-checked history and scheme of the backtest tests), emptied by the full clear.
void TestMainWindow::summaryShowsGroupRecords()
{
    WindowFixture fixture;
    {
        QFile history(fixture.dir().filePath(u"data/draws.txt"_s));
        QVERIFY(history.open(QIODevice::WriteOnly));
        for (const DrawRecord& draw : BacktestFixture::handCheckedDraws())
            history.write((draw.qh + u'\t' + draw.jh + u'\t' + draw.tm + u"\r\n"_s).toUtf8());
    }
    QVERIFY(fixture.window().initialize());
    fixture.window().pages().show(BacktestFixture::handCheckedModel());
    GroupRecordPanel* panel = fixture.window().summaryPage()->recordPanel();
    QSignalSpy shown(panel, &GroupRecordPanel::recordsShown);
    QVERIFY(fixture.run());
    QVERIFY(shown.wait(60000));

    const QAbstractItemModel* records = fixture.find<QTableView>(u"lv_tiaojian_jilu"_s)->model();
    QStringList rows;
    for (int r = 0; r < records->rowCount(); ++r)
        rows << records->index(r, 0).data().toString() + u' ' + records->index(r, 2).data().toString() +
                    u' ' + records->index(r, 4).data().toString() + u' ' +
                    records->index(r, 5).data().toString();
    QCOMPARE(rows, (QStringList{u"1-1 3 2 2"_s, u"1-2 4 0 2"_s, u"1-4 3 0 1"_s, u"1-48 3 1 1"_s}));
    QStringList summaryCodes;
    for (const SummaryRecord& record : fixture.window().summaryPage()->records())
        summaryCodes << record.xuhao;
    QCOMPARE(summaryCodes, (QStringList{u"1-1"_s, u"1-2"_s, u"1-4"_s, u"1-48"_s}));

    // Choosing a summary row shows the same group's record.
    QTreeWidget* list = fixture.find<QTreeWidget>(u"lvhuizong"_s);
    list->setCurrentItem(list->topLevelItem(3));
    QCOMPARE(fixture.find<QTableView>(u"lv_tiaojian_jilu"_s)->selectionModel()->selectedRows().value(0).row(),
             3);

    QuestionBox::setNextAnswer(true);
    QVERIFY(fixture.window().trigger(u"qingkongsuoyoutiaojian"_s));
    QCOMPARE(records->rowCount(), 0);
    QCOMPARE(fixture.messages().count(), 0);
}

void TestMainWindow::pageClearAndFullClear()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    ConditionModel model = sampleModel();
    model.fe_ding3ma = u"123"_s;
    fixture.window().pages().show(model);

    QVERIFY(fixture.window().trigger(u"zhujiemian"_s));
    ConditionModel cleared = fixture.window().pages().read();
    QVERIFY(!cleared.cbq.any());
    QCOMPARE(cleared.fe_sha2ma, u"12 34"_s); // another page keeps its conditions
    QCOMPARE(cleared.fe_ding3ma, u"123"_s);

    // Cancel changes nothing.
    QuestionBox::setNextAnswer(false);
    QVERIFY(fixture.window().trigger(u"qingkongsuoyoutiaojian"_s));
    QCOMPARE(QuestionBox::lastText(), u"确定要删除所有条件么？"_s);
    QVERIFY(fixture.window().pages().read() == cleared);

    QuestionBox::setNextAnswer(true);
    QVERIFY(fixture.window().trigger(u"qingkongsuoyoutiaojian"_s));
    ConditionModel expected = cleared;
    ClearAllConditions(expected);
    QVERIFY(fixture.window().pages().read() == expected);
    QVERIFY(fixture.window().pages().read().fe_ding3ma.isEmpty());
}

void TestMainWindow::importFromClipboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cbq");
    QTest::addColumn<QString>("kd");

    QTest::newRow("two keys") << u"[DW_Q@S=05]\r\n[KD@S=9]\r\n"_s << QString() << u"05"_s << u"9"_s;
    QTest::newRow("malformed line skipped")
        << u"[DW_Q@S=05]\r\n[DANMA=x]\r\n[KD@S=9]"_s << QString() << u"05"_s << u"9"_s;
    QTest::newRow("no brackets") << u"hello"_s << u"外部数据格式有误，请重新操作！"_s << QString()
                                 << QString();
    QTest::newRow("binary") << (u"[DW_Q@S=05]"_s + QChar(0) + QChar(1)) << u"外部数据格式有误，请重新操作！"_s
                            << QString() << QString();
    QTest::newRow("10 MB") << (u"[DW_Q@S=05]\r\n"_s + QString(10 * 1024 * 1024, u'1'))
                           << u"外部数据过大，请检查后重新操作！"_s << QString() << QString();
}

void TestMainWindow::importFromClipboard()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, cbq);
    QFETCH(QString, kd);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    QApplication::clipboard()->setText(text);
    QVERIFY(fixture.window().trigger(u"daoruwaibuwenjian"_s));
    const ConditionModel model = fixture.window().pages().read();
    QCOMPARE(fixture.messages().lastText(), message);
    QCOMPARE(model.cbq.text(), cbq);
    QCOMPARE(model.cbkd.text(), kd);
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("cancel") << false;
    QTest::newRow("ok") << true;
}

void TestMainWindow::closing()
{
    QFETCH(bool, answer);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().show();
    QVERIFY(fixture.run());
    const QDir his(fixture.dir().filePath(u"his"_s));
    QCOMPARE(his.entryList(QDir::Files).size(), 1);
    QVERIFY(QFile::copy(
        QDir(qEnvironmentVariable("QUADREL_PROGRAM_DIR")).filePath(u"styles/danyaqinghuai.cjstyles"_s),
        fixture.dir().filePath(u"styles/danyaqinghuai.cjstyles"_s)));
    QVERIFY(fixture.window().trigger(u"danyaqinghuai"_s));
    QVERIFY(!fixture.window().styleSheet().isEmpty());

    QuestionBox::setNextAnswer(answer);
    fixture.window().close();
    QCOMPARE(QuestionBox::lastText(), u"确认要退出【Quadrel】软件么？"_s);
    QCOMPARE(fixture.window().isVisible(), !answer);
    QCOMPARE(his.entryList(QDir::Files).size(), answer ? 0 : 1);
    const QString ini = readFile(fixture.dir().iniPath());
    QCOMPARE(ini.contains(u"style=null"_s), !answer);
    QCOMPARE(ini.contains(u"style=danyaqinghuai"_s), answer);
}

void TestMainWindow::schemeOpenSaveRoundTrip()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    ConditionModel model = sampleModel();
    model.zhixuan_lishi = u"1234 5678"_s;
    DrawHistory draws;
    draws.LatestQH = u"20261215-024"_s;
    draws.LatestJH = u"33552"_s;
    draws.LatestTM = u"10:20"_s;
    model.draws = draws;
    model.P4L4 = true;
    const QString in = fixture.dir().filePath(u"in.json"_s);
    const QString out = fixture.dir().filePath(u"out.json"_s);
    QVERIFY(SchemeFile::save(in, model));
    QVERIFY(fixture.window().openScheme(in));
    QVERIFY(fixture.window().saveScheme(out));
    const SchemeFile::ReadResult back = SchemeFile::load(out);
    QVERIFY2(back.model, qPrintable(back.error));
    QVERIFY(*back.model == model);
    QCOMPARE(readFile(out), readFile(in));
}

void TestMainWindow::schemeUnreadableChangesNothing()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().pages().show(sampleModel());
    const ConditionModel before = fixture.window().pages().read();
    const QString bad = fixture.dir().filePath(u"bad.json"_s);
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "quadrel-scheme", "version": 1, "cbq": 5})");
    file.close();
    QVERIFY(!fixture.window().openScheme(bad));
    QVERIFY(fixture.messages().lastText().contains(u"cbq"_s));
    QVERIFY(!fixture.messages().lastText().contains(u'\n'));
    QVERIFY(fixture.window().pages().read() == before);
}

void TestMainWindow::showtimeAndQrTarget()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    SystemClass ini;
    ini.setINIFileName(fixture.dir().iniPath());
    QVERIFY(fixture.window().trigger(u"showtime"_s));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"showtime"_s), u"1"_s);
    QVERIFY(fixture.run());
    QVERIFY(fixture.find<QLabel>(u"lbl_jisuanshijian"_s)->text().startsWith(u"计算时间："_s));
    QVERIFY(fixture.window().trigger(u"showtime"_s));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"showtime"_s), u"0"_s);

    QVERIFY(fixture.window().trigger(u"qrtodingzhixuan"_s));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"qr_target"_s), u"3"_s);
    QVERIFY(fixture.window().trigger(u"qrtodingzhixuan"_s));
    QVERIFY(fixture.window().action(u"qrtodingzhixuan"_s)->isChecked());
    QVERIFY(!fixture.window().action(u"qrtoresult"_s)->isChecked());
    QCOMPARE(ini.GetIniKey(u"user"_s, u"qr_target"_s), u"3"_s);
}

void TestMainWindow::toolCommandsOpenTheirWindows()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    QVERIFY(!fixture.window().trigger(u"no-such-key"_s));

    // The promotion editor shows the promotion text (the stored "1" is none: an empty field)
    // and hands the new one on at once.
    QVERIFY(fixture.window().trigger(u"tuiguangxinxi"_s));
    auto* field = fixture.find<QPlainTextEdit>(u"fe_tuiguang"_s);
    QVERIFY(field);
    QCOMPARE(field->toPlainText(), QString());
    field->setPlainText(u"欢迎光临"_s);
    QTest::mouseClick(fixture.find<QPushButton>(u"pb_tuiguang_1"_s), Qt::LeftButton);
    QCOMPARE(fixture.window().resultCommands()->promotion(), u"欢迎光临"_s);
    SystemClass ini;
    ini.setINIFileName(fixture.dir().iniPath());
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tuiguang"_s), u"欢迎光临"_s);
    // Opened again, it shows the text it holds now.
    QVERIFY(fixture.window().trigger(u"tuiguangxinxi"_s));
    QTRY_VERIFY(fixture.window().findChildren<QPlainTextEdit*>(u"fe_tuiguang"_s).size() == 1);
    QCOMPARE(fixture.find<QPlainTextEdit>(u"fe_tuiguang"_s)->toPlainText(), u"欢迎光临"_s);

    // Tool windows open from their keys; the quick intersection window exists once.
    QVERIFY(fixture.window().trigger(u"qianhouhecheng"_s));
    QVERIFY(fixture.window().trigger(u"kuaijiejiaojichuli"_s));
    QVERIFY(fixture.window().trigger(u"kuaijiejiaojichuli"_s));
    QCOMPARE(fixture.window().findChildren<QuickIntersectionWindow*>().size(), 1);
    QCOMPARE(fixture.window().findChildren<CompositionWindow*>().size(), 1);
    QVERIFY(fixture.window().trigger(u"fanganhuice"_s));
    QCOMPARE(fixture.window().findChildren<BacktestWindow*>().size(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
