/*
 * Builds fixed, repeatable input for filter runs: a fully loaded condition model, draw histories
 * and a folder of pattern files. heavyModel fills the list groups in one loop, deriving each row
 * from its index, and then sets the tolerances and quick filters. someDraws supplies a short
 * history of fixed numbers, while drawSeries generates one of any length from a seed. DataFolder
 * writes the pattern files to disk and has to stay alive for as long as a run reads them. The
 * functions are inline so that several test programs can include the header.
 */
#pragma once

#include "model/ConditionModel.h"
#include "model/SpecialShapes.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

// The heavy scheme of the benchmarks and the run tests: every condition group active, each list
// group with 100 rows under group tolerance, the quick filters on, and shape rows that read the
// draws (复/隔/中, 热/温/冷, 邻/孤/传, 亲/疏/加/减).
namespace HeavyScheme {

// Keeps the last two digits and pads with a zero, so callers can pass growing products: 107 gives
// "07". The value must not be negative, as the remainder would keep the sign.
inline QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0'));
}

inline QString threeDigits(int v)
{
    return QStringLiteral("%1").arg(v % 1000, 3, 10, QLatin1Char('0'));
}

inline ConditionModel heavyModel()
{
    const QStringList pairs = {QStringLiteral("千百"), QStringLiteral("千十"), QStringLiteral("千个"),
                               QStringLiteral("百十"), QStringLiteral("百个"), QStringLiteral("十个")};
    const QStringList positionPairs = {QStringLiteral("千-百"), QStringLiteral("十-个"),
                                       QStringLiteral("百-十"), QStringLiteral("个-千")};
    const QStringList triples = {QStringLiteral("1,2,3"), QStringLiteral("1,2,4"), QStringLiteral("1,3,4"),
                                 QStringLiteral("2,3,4")};
    const QStringList positions = {QStringLiteral("千位"), QStringLiteral("百位"), QStringLiteral("十位"),
                                   QStringLiteral("个位")};
    const QStringList relations = {QStringLiteral("大于"),     QStringLiteral("小于"),
                                   QStringLiteral("等于"),     QStringLiteral("不等于"),
                                   QStringLiteral("大于等于"), QStringLiteral("小于等于")};
    const QStringList shapes = {QStringLiteral("大大大大"), QStringLiteral("小小小小"),
                                QStringLiteral("大小大小"), QStringLiteral("小大小大")};
    const QStringList drawShapes = {QStringLiteral("复热亲邻"), QStringLiteral("隔温疏孤"),
                                    QStringLiteral("中冷加传"), QStringLiteral("邻复减热")};
    const QStringList youma = {QStringLiteral("千百有码"), QStringLiteral("十个有码"),
                               QStringLiteral("千百十有码"), QStringLiteral("百十个有码")};
    const QStringList hecha = {QStringLiteral("两码合"),   QStringLiteral("两码差"),
                               QStringLiteral("两码合差"), QStringLiteral("三码合"),
                               QStringLiteral("三码差"),   QStringLiteral("三码合差")};
    // The upper tolerance bound as text. It equals kRows, so 0 to 100 spans the row count of a
    // list group; change the two together.
    const QString wide = QStringLiteral("100");
    constexpr int kRows = 100;

    ConditionModel m;
    const auto digits = [](DigitBoxes& boxes, const char* text) { boxes.setText(QString::fromLatin1(text)); };
    digits(m.cbq, "1");
    digits(m.cbb, "2");
    digits(m.cbs, "3");
    digits(m.cbg, "4");
    digits(m.cbhw, "5");
    digits(m.cbkd, "0");
    digits(m.cbjz, "9");
    digits(m.cb_zdz, "0");
    digits(m.cb_zxz, "9");
    digits(m.cb_zwjw, "1");
    digits(m.cb_fwjw, "2");
    digits(m.cb_hkhw, "3");
    digits(m.cb_hkc, "4");
    digits(m.cb_hkzh, "5");
    digits(m.cb_hkzc, "6");
    digits(m.cb_ac, "1");
    digits(m.cbd, "01234");
    m.rbd = 0;
    m.cb_hezhiFanWei[0] = true;
    m.fe_hz_1[0] = QStringLiteral("2");
    m.fe_hz_1[1] = QStringLiteral("34");
    m.fe_hz[1] = QStringLiteral("0 1");
    m.fe_hz[2] = QStringLiteral("27");
    QStringList ljfs, fenjieshi;
    // Each row cycles through the lists above by remainder. The divisors 4 and 6 are the list
    // lengths written out, so a shortened list would be indexed out of range and an added entry
    // would never be used.
    for (int r = 0; r < kRows; ++r) {
        m.lvdm.append({QString::number(r % 10) + QString::number((r + 3) % 10), QStringLiteral("0,1,2"),
                       QString::number(r % 2)});
        m.lv_dwlmhw.append(
            {QStringLiteral("杀"), pairs[r % 6], QString::number(r % 10), QStringLiteral("合值")});
        m.lv_dwlmc.append(
            {QStringLiteral("杀"), pairs[r % 6], QString::number(r % 10), QStringLiteral("绝对差")});
        // Four consecutive digits with wrap-around, one per position: row 9 gives "9/0/1/2". The
        // lines are collected here and joined after the loop because this field is one multi-line
        // text, not a list of rows.
        ljfs.append(QString::number(r % 10) + u'/' + QString::number((r + 1) % 10) + u'/' +
                    QString::number((r + 2) % 10) + u'/' + QString::number((r + 3) % 10));
        fenjieshi.append(QStringLiteral("01234/56789"));
        m.lv_dw2m_s.append({positionPairs[r % 4], twoDigits(r) + u' ' + twoDigits(r + 37)});
        m.lv_dw2m_d.append({positionPairs[r % 4], twoDigits(r) + u' ' + twoDigits(r * 7)});
        m.lv_s_dwsanma.append({triples[r % 4], threeDigits(r * 13) + u' ' + threeDigits(r * 29)});
        m.lv_d_dwsanma.append({triples[r % 4], threeDigits(r * 17) + u' ' + threeDigits(r * 31)});
        // The second position is the next one in the cycle, so a row never compares a position
        // with itself: row 3 sets 个位 against 千位.
        m.lvdwgx.append({positions[r % 4], relations[r % 6], positions[(r + 1) % 4]});
        // Even rows take a plain shape and odd rows one that reads the draws. Halving r first lets
        // both lists run through all four entries: rows 4 and 5 both use index 2.
        const QString& shape = r % 2 == 0 ? shapes[r / 2 % 4] : drawShapes[r / 2 % 4];
        m.lv.append({QStringLiteral("直选"), shape, shape});
        m.lv_ym.append({youma[r % 4], QString::number(r % 10), QStringLiteral("保留")});
        m.lv_hecha.append(
            {hecha[r % 6], QString::number(r % 10), QStringLiteral("123"), QString::number(r % 2)});
        m.lv_dwrc.append({QString::number(r % 10) + QStringLiteral("/*/*/*"), QStringLiteral("0-1"),
                          QStringLiteral("删除")});
        m.lv_duanzu.append({QStringLiteral("0123/4567/89"), QStringLiteral("012"), QStringLiteral("3")});
    }
    m.fe_ljfs = ljfs.join(QStringLiteral("\r\n"));
    m.fe_fenjieshi = fenjieshi.join(QStringLiteral("\r\n"));
    // The loop runs over pointers so that the assignment reaches the model's own fields. Fields
    // listed here must all have the same type, or the braced list does not compile.
    for (auto* range :
         {&m.fe_dzrc, &m.fe_fsrc, &m.fe_fjsrc, &m.fe_dwlm_s_rc, &m.fe_dwlm_d_rc, &m.fe_s_dwsanma_rc,
          &m.fe_d_dwsanma_rc, &m.fe_gxrc, &m.fe_xtrc, &m.fe_ym_rc, &m.fe_hcrc})
        *range = {QStringLiteral("0"), wide};
    m.fe_Dwlmhw_rc = {QStringLiteral("0"), wide, QStringLiteral("0"), wide};
    m.fe_sha2ma = QStringLiteral("33 44");
    m.fe_ding2ma = QStringLiteral("12 34 56 78 90");
    m.fe_sha3ma = QStringLiteral("000 111");
    m.fe_ding3ma = QStringLiteral("012 345 678");
    m.fe_dz[0] = QStringLiteral("1234");
    m.TV = {QStringLiteral("四星四同-AAAA"), QStringLiteral("四星上山"), QStringLiteral("四星正N型")};
    // The second entry is four backslashes once the escapes are resolved.
    m.lv_dwxt = {QStringLiteral("////"), QStringLiteral("\\\\\\\\"), QStringLiteral("||||")};
    m.fe_shazhixuan = QStringLiteral("1234 5678");
    // Every even number from 0000 to 9998 is listed, which gives this field 5000 entries.
    QStringList keep;
    for (int i = 0; i < 10000; i += 2)
        keep.append(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
    m.fe_dingzhixuan = keep.join(u' ');
    m.zhixuan_lishi = QStringLiteral("0000 0001");
    for (QString& field : m.fe_jshz)
        field = QStringLiteral("1 3");
    m.fe_kuaijie = QStringLiteral("9");
    m.cb_kuaijie[0] = true; // 豹子
    m.cb_kuaijie[7] = true; // 四连
    m.fe_zRc = {QStringLiteral("0"), QStringLiteral("10")};
    return m;
}

inline DrawHistory someDraws()
{
    DrawHistory draws;
    draws.LatestJH = QStringLiteral("12345");
    // The loop below reads kPredecessors entries, so this array must have at least that many. The
    // draws are kept as text, which preserves the leading zeros of 00112.
    const char* previous[] = {"67890", "11223", "33445", "55667", "24680",
                              "13579", "98765", "43210", "00112"};
    for (int k = 0; k < DrawHistory::kPredecessors; ++k)
        draws.pre[std::size_t(k)].jh = QString::fromLatin1(previous[k]);
    return draws;
}

// A series of made-up draws in issue order, 120 a day from 1 January 2020, digits from a
// seeded generator.
inline QList<DrawRecord> drawSeries(int count, quint32 seed)
{
    // The same seed gives the same series on each run. Five digits are drawn per record in order,
    // so a longer series begins with the records of a shorter one from the same seed.
    QRandomGenerator random(seed);
    QList<DrawRecord> draws;
    for (int i = 0; i < count; ++i) {
        // Integer division moves to the next day after 120 draws while the sequence starts again
        // at 1: index 119 is 20200101-120 and index 120 is 20200102-001.
        const QDate day = QDate(2020, 1, 1).addDays(i / 120);
        const int sequence = i % 120 + 1;
        QString number;
        for (int d = 0; d < 5; ++d)
            number += QChar(u'0' + int(random.bounded(10)));
        // The three values are the issue, the five-digit number and a time that advances ten
        // minutes per draw: sequence 1 gives 8:10 and sequence 6 gives 9:00.
        draws.append(
            {day.toString(QStringLiteral("yyyyMMdd")) + u'-' +
                 QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0')),
             number,
             QStringLiteral("%1:%2").arg(sequence / 6 + 8).arg(sequence % 6 * 10, 2, 10, QLatin1Char('0'))});
    }
    return draws;
}

// The special-pattern files of the heavy scheme's leaves in a temporary data folder.
class DataFolder
{
public:
    // Writes one file per leaf under the leaf's own file name, with the content SpecialShapes
    // gives for the same index.
    DataFolder()
    {
        for (int leaf = 0; leaf < SpecialShapes::leaves().size(); ++leaf) {
            QFile file(m_dir.filePath(SpecialShapes::leaves().at(leaf).fileName));
            if (file.open(QIODevice::WriteOnly))
                file.write(SpecialShapes::fileContent(leaf).toUtf8());
        }
    }
    QString path() const { return m_dir.path(); }

private:
    // Owns the folder: QTemporaryDir deletes it with its files on destruction, so a string from
    // path() must not be used after this object is gone. It also makes DataFolder impossible to
    // copy.
    QTemporaryDir m_dir;
};

} // namespace HeavyScheme
