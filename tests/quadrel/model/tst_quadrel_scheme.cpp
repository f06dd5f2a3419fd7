/*
 * Checks writing a ConditionModel as a JSON scheme and reading it back, in memory and through a
 * file. The sound cases compare the model read with the one written, or with an initial model that
 * has a few values changed by hand. The broken schemes in the table must give no model and an
 * error that names the offending key. J() and withKey() build the JSON texts, and sampleModel()
 * supplies a model with many values changed.
 */
#include "model/SchemeFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// JSON written with ' in place of " to keep the tables readable.
QByteArray J(const char* text)
{
    // Every apostrophe is converted, so a test value cannot contain one itself.
    return QByteArray(text).replace('\'', '"');
}

ConditionModel sampleModel()
{
    ConditionModel m;
    m.cbq.setText(QStringLiteral("05"));
    m.cb_ac.setText(QStringLiteral("16"));
    m.rbd = 1;
    m.cbdmcf = false;
    m.lvdm.append({QStringLiteral("3579"), QStringLiteral("1,2"), QStringLiteral("1")});
    m.lv_hecha.append(
        {QStringLiteral("两码合"), QStringLiteral("0123"), QStringLiteral("12"), QStringLiteral("0")});
    m.lv.append({QStringLiteral("直选"), QStringLiteral("大中小小"), QStringLiteral("DZXX")});
    m.fe_ljfs = QStringLiteral("01/2/3/4\r\n5/6/7/8");
    // The second text is no number on purpose: the field holds free text, and the scheme has to
    // carry it unchanged.
    m.fe_zRc = {QStringLiteral("1"), QStringLiteral("x")};
    m.fe_hecha[3] = QStringLiteral("0123=12:1");
    // Four pairs of radio buttons with exactly one on in each; a scheme with both on in a pair is
    // refused on reading.
    m.rb_dwduoma = {false, true, true, false, false, true, true, false};
    m.rb_jshz[0] = true;
    m.rb_jshz[1] = false;
    m.cb_zRc.setChecked(7, false);
    m.cb_zRc.setChecked(49, false);
    m.cb_kuaijie[5] = true;
    // Each backslash is escaped once here for C++ and has to be escaped again in the JSON, which
    // makes the second row a good test of the writer.
    m.lv_dwxt = QStringList{QStringLiteral("///|"), QStringLiteral("\\\\\\\\")};
    // Given in the order of the shape tree, because reading sorts the names that way and the round
    // trip compares the lists exactly.
    m.TV = QStringList{QStringLiteral("四星不同-ABCD"), QStringLiteral("四星反N型")};
    m.P4L4 = true;
    m.dwxt_lastFour = true;
    m.zhixuan_lishi = QStringLiteral("1234 5678");
    DrawHistory draws;
    draws.setLatest({QStringLiteral("20130823-002"), QStringLiteral("33552"), QStringLiteral("10:05")});
    draws.pre[0] = {QStringLiteral("20130823-001"), QStringLiteral("12345"), QStringLiteral("10:00")};
    m.draws = draws;
    return m;
}

QByteArray withKey(const QByteArray& keyAndValue)
{
    // Just the head goes through J(), so callers convert their own part. J("'cbq':'55'") ends up
    // as {"format":"quadrel-scheme","version":1,"cbq":"55"}.
    return J("{'format':'quadrel-scheme','version':1,") + keyAndValue + '}';
}

} // namespace

class TestScheme : public QObject
{
    Q_OBJECT

private slots:
    void minimalSchemeIsTheInitialModel()
    {
        // Format and version are the two required keys; whatever else is absent keeps its initial
        // value.
        const SchemeFile::ReadResult r = SchemeFile::fromJson(J("{'format':'quadrel-scheme','version':1}"));
        QVERIFY2(r.model, qPrintable(r.error));
        QCOMPARE(*r.model, ConditionModel{});
    }

    void roundTrip()
    {
        const ConditionModel m = sampleModel();
        const SchemeFile::ReadResult r = SchemeFile::fromJson(SchemeFile::toJson(m));
        QVERIFY2(r.model, qPrintable(r.error));
        QCOMPARE(*r.model, m);
        // The initial model makes the trip too, since its empty lists and texts have to come back
        // unchanged as well.
        const SchemeFile::ReadResult initial = SchemeFile::fromJson(SchemeFile::toJson(ConditionModel{}));
        QVERIFY(initial.model);
        QCOMPARE(*initial.model, ConditionModel{});
    }

    void roundTripThroughAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scheme.json"));
        QString error;
        QVERIFY(SchemeFile::save(path, sampleModel(), &error));
        const SchemeFile::ReadResult r = SchemeFile::load(path);
        QVERIFY2(r.model, qPrintable(r.error));
        QCOMPARE(*r.model, sampleModel());
        // The subfolder does not exist and save does not create it, so this fails, and the error
        // has to contain the path.
        QVERIFY(
            !SchemeFile::save(dir.filePath(QStringLiteral("missing/scheme.json")), sampleModel(), &error));
        QVERIFY(error.contains(QStringLiteral("missing")));
        QVERIFY(SchemeFile::load(dir.filePath(QStringLiteral("none.json")))
                    .error.contains(QStringLiteral("none.json")));
    }

    // A device reports no size and never ends: reading stops just past the size limit.
    void endlessInputIsRefused()
    {
        const QString endless = QStringLiteral("/dev/zero");
        // Systems without this device skip the test instead of failing it.
        if (!QFileInfo::exists(endless))
            QSKIP("no endless device here");
        const SchemeFile::ReadResult r = SchemeFile::load(endless);
        QVERIFY(!r.model);
        QVERIFY2(r.error.contains(QStringLiteral("过大")), qPrintable(r.error));
    }

    void partialKeysKeepInitialValues()
    {
        const SchemeFile::ReadResult r =
            SchemeFile::fromJson(withKey(J("'cbq':'91','cb_zRc':{'3':false},'draws':{'LatestJH':'12345'}")));
        QVERIFY2(r.model, qPrintable(r.error));
        ConditionModel expected;
        // The scheme says 91, but the boxes have no order of their own, so it equals a row set
        // from 19.
        expected.cbq.setText(QStringLiteral("19"));
        expected.cb_zRc.setChecked(3, false);
        // A draws object with a single key creates a whole history, in which the other fields keep
        // their defaults.
        expected.draws = DrawHistory{};
        expected.draws->LatestJH = QStringLiteral("12345");
        QCOMPARE(*r.model, expected);
    }

    void listOrderIsCanonical()
    {
        const SchemeFile::ReadResult r = SchemeFile::fromJson(withKey(J("'TV':['四星反N型','四星上山']")));
        QVERIFY(r.model);
        QCOMPARE(r.model->TV, (QStringList{QStringLiteral("四星上山"), QStringLiteral("四星反N型")}));
    }

    void refusesBadSchemes_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The quotation marks belong to the expected text, so "cb_hc" does not also match a
        // message about "cb_hc[5]". Positions count from 0: "lv[0][2]" is the third cell of the
        // first row.
        QTest::addColumn<QString>("named"); // the text the message must name
        QTest::newRow("not json") << QByteArray("{") << "JSON";
        QTest::newRow("not an object") << QByteArray("[1]") << "JSON";
        QTest::newRow("format missing") << QByteArray(J("{'version':1}")) << "\"format\"";
        QTest::newRow("format wrong") << QByteArray(J("{'format':'x','version':1}")) << "\"format\"";
        QTest::newRow("version wrong")
            << QByteArray(J("{'format':'quadrel-scheme','version':2}")) << "\"version\"";
        QTest::newRow("version text")
            << QByteArray(J("{'format':'quadrel-scheme','version':'1'}")) << "\"version\"";
        QTest::newRow("unknown key") << withKey(J("'cbx':'1'")) << "\"cbx\"";
        QTest::newRow("unknown key with line break") << withKey(J("'a\\nb':1")) << "\"a\\u000ab\"";
        QTest::newRow("digits wrong type") << withKey(J("'cbq':5")) << "\"cbq\"";
        QTest::newRow("digits not captions") << withKey(J("'cbq':'5a'")) << "\"cbq\"";
        QTest::newRow("digits repeated") << withKey(J("'cbq':'55'")) << "\"cbq\"";
        QTest::newRow("ac caption 0") << withKey(J("'cb_ac':'0'")) << "\"cb_ac\"";
        QTest::newRow("bool as number") << withKey(J("'cbdmcf':1")) << "\"cbdmcf\"";
        QTest::newRow("bool array short") << withKey(J("'cb_hc':[true]")) << "\"cb_hc\"";
        QTest::newRow("bool array item")
            << withKey(J("'cb_hc':[true,true,true,true,true,'x']")) << "\"cb_hc[5]\"";
        // The first pair has both buttons on while the other three are proper pairs, so the error
        // names the array as a whole.
        QTest::newRow("radio pair both")
            << withKey(J("'rb_dwduoma':[true,true,true,false,true,false,true,false]")) << "\"rb_dwduoma\"";
        QTest::newRow("choice out of range") << withKey(J("'rbd':4")) << "\"rbd\"";
        QTest::newRow("choice fraction") << withKey(J("'rb_fs':0.5")) << "\"rb_fs\"";
        // A number this large does not fit an int, and converting it would be undefined behaviour,
        // so the range has to be checked on the number as read.
        QTest::newRow("choice beyond any integer") << withKey(J("'rbd':1e300")) << "\"rbd\"";
        QTest::newRow("text as array") << withKey(J("'fe_ljfs':['a']")) << "\"fe_ljfs\"";
        QTest::newRow("texts wrong length") << withKey(J("'fe_zRc':['0']")) << "\"fe_zRc\"";
        QTest::newRow("texts item number") << withKey(J("'fe_zRc':['0',1]")) << "\"fe_zRc[1]\"";
        QTest::newRow("rows not array") << withKey(J("'lvdm':{}")) << "\"lvdm\"";
        QTest::newRow("row wrong width") << withKey(J("'lvdm':[['1','2']]")) << "\"lvdm[0]\"";
        QTest::newRow("cell not text") << withKey(J("'lv':[['直选','x',null]]")) << "\"lv[0][2]\"";
        QTest::newRow("dwxt unknown row") << withKey(J("'lv_dwxt':['////','abcd']")) << "\"lv_dwxt[1]\"";
        QTest::newRow("dwxt duplicate") << withKey(J("'lv_dwxt':['////','////']")) << "\"lv_dwxt[1]\"";
        QTest::newRow("TV unknown leaf") << withKey(J("'TV':['四星上山x']")) << "\"TV[0]\"";
        QTest::newRow("switch missing box") << withKey(J("'cb_zRc':{'30':true}")) << "\"cb_zRc.30\"";
        // Switch 7 exists, but its key has to be spelled 7; a leading zero is refused.
        QTest::newRow("switch index text") << withKey(J("'cb_zRc':{'07':true}")) << "\"cb_zRc.07\"";
        QTest::newRow("switch not bool") << withKey(J("'cb_zRc':{'7':'yes'}")) << "\"cb_zRc.7\"";
        QTest::newRow("draws unknown key") << withKey(J("'draws':{'Latest':'1'}")) << "\"draws.Latest\"";
        // The ten draws are also too short one by one. That the error names draws.pre shows that
        // the count is checked before the entries.
        QTest::newRow("draws too many")
            << withKey(J("'draws':{'pre':[[],[],[],[],[],[],[],[],[],[]]}")) << "\"draws.pre\"";
        QTest::newRow("draw short") << withKey(J("'draws':{'pre':[['1','2']]}")) << "\"draws.pre[0]\"";
        QTest::newRow("draw field number")
            << withKey(J("'draws':{'pre':[['1',2,'3']]}")) << "\"draws.pre[0][1]\"";
    }
    void refusesBadSchemes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, named);
        const SchemeFile::ReadResult r = SchemeFile::fromJson(json);
        // A refused scheme gives no model at all, not one filled up to the fault.
        QVERIFY(!r.model);
        QVERIFY2(r.error.contains(named), qPrintable(r.error));
        QVERIFY(!r.error.contains(u'\n'));
    }
};

QTEST_GUILESS_MAIN(TestScheme)
#include "tst_quadrel_scheme.moc"
