/*
 * Checks the special shapes of four-digit numbers: the tree with its 21 leaves, which numbers fit
 * a leaf, and the text files that list them. Leaves are addressed by index, which leafIndex()
 * finds from the name. Examples in a table test fits(), while counts and a run through all 10000
 * numbers test the sets as a whole. The last tests compare fileContent() with files on disk, one
 * written here and those in the program folder.
 */
#include "core/NumClass_4.h"
#include "model/SpecialShapes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSpecialShapes : public QObject
{
    Q_OBJECT

private slots:
    void treeHasTheTwentyOneLeaves()
    {
        QCOMPARE(SpecialShapes::tree().size(), 6);
        QCOMPARE(SpecialShapes::leaves().size(), 21);
        QCOMPARE(SpecialShapes::leaves().at(8).fileName, QStringLiteral("4xlh-sx3l-abce-z.txt"));
        QCOMPARE(SpecialShapes::leafIndex(QStringLiteral("四星凹形态")), 18);
        // The name of a group in the tree is not a leaf, so it has no index.
        QCOMPARE(SpecialShapes::leafIndex(QStringLiteral("上山下山选项")), -1);
    }

    void members_data()
    {
        QTest::addColumn<QString>("leaf");
        QTest::addColumn<QString>("in");  // numbers that fit
        QTest::addColumn<QString>("out"); // numbers that do not
        QTest::newRow("不同") << "四星不同-ABCD"
                              << "0123 9876"
                              << "0012 1111";
        // Exactly one pair: 0011 has two pairs, 0001 has three equal digits and 0123 has no
        // repeat.
        QTest::newRow("二同 AACD") << "四星二同-方式1-AACD"
                                   << "0012 1210"
                                   << "0011 0001 0123";
        QTest::newRow("二同 AABB") << "四星二同-方式2-AABB"
                                   << "0011 1010"
                                   << "0012 0001";
        QTest::newRow("三同") << "四星三同-AAAB"
                              << "0001 7577"
                              << "0011 5555";
        QTest::newRow("四同") << "四星四同-AAAA"
                              << "0000 9999"
                              << "0001";
        // With 直选 the order counts and a link is a step of one between neighbouring places. 8901
        // is out because of 8 and 9. 9024 fits, as 9 and 0 do not link.
        QTest::newRow("不连 直选") << "四星不连-ACEG-直选"
                                   << "0246 1357 9024"
                                   << "0124 8901";
        QTest::newRow("二连1 直选") << "四星二连-方式1-ABDF-直选"
                                    << "0135 5021"
                                    << "0134 0123";
        // Two separate links, such as 01 and 34 in 0134 or 54 and 98 in 5498; 0135 has just one.
        QTest::newRow("二连2 直选") << "四星二连-方式2-ABDE-直选"
                                    << "0134 5498"
                                    << "0135 0123";
        QTest::newRow("三连 直选") << "四星三连-ABCE-直选"
                                   << "0125 9871"
                                   << "0123 1023";
        // The run has to keep one direction: 0123 rises and 6543 falls, but 1023 turns.
        QTest::newRow("四连 直选") << "四星四连-ABCD-直选"
                                   << "0123 6543"
                                   << "1023 8901";
        QTest::newRow("四连 组选") << "四星四连-ABCD-组选"
                                   << "0123 1023 3210"
                                   << "0124";
        // With 组选 the digits are looked at in sorted order: 1025 counts as 0125. 1123 fits too,
        // since its repeated 1 does not break the run 1, 2, 3.
        QTest::newRow("三连 组选") << "四星三连-ABCE-组选"
                                   << "1025 1123"
                                   << "0123";
        QTest::newRow("不连 组选") << "四星不连-ACEG-组选"
                                   << "0246 6420"
                                   << "0124";
        // Each digit must be larger than the one before, so the repeated 1 rules out 1123.
        QTest::newRow("上山") << "四星上山"
                              << "0123 1589"
                              << "1123 3210";
        QTest::newRow("下山") << "四星下山"
                              << "9630"
                              << "9633";
        // Rises and then falls, with level steps allowed, as in 1121; 2121 falls before it rises.
        QTest::newRow("凸") << "四星凸形态"
                            << "1121 1232 1331 1221"
                            << "1234 2121";
        QTest::newRow("凹") << "四星凹形态"
                            << "2112 3113 3122"
                            << "1234";
        // Up, down, up: 1 to 3, to 0, to 2. The reversed shape below goes down, up, down.
        QTest::newRow("正N") << "四星正N型"
                             << "1302"
                             << "1234";
        QTest::newRow("反N") << "四星反N型"
                             << "3142"
                             << "1234";
    }
    void members()
    {
        QFETCH(QString, leaf);
        QFETCH(QString, in);
        QFETCH(QString, out);
        const int index = SpecialShapes::leafIndex(leaf);
        QVERIFY(index >= 0);
        // toInt() reads in base 10, so 0012 becomes 12, and fits() has to count the missing
        // leading zeros as digits. The message shows the number as written in the table.
        for (const QString& n : in.split(u' '))
            QVERIFY2(SpecialShapes::fits(index, n.toInt()), qPrintable(n));
        for (const QString& n : out.split(u' '))
            QVERIFY2(!SpecialShapes::fits(index, n.toInt()), qPrintable(n));
    }

    // Each family of five leaves sorts every number into exactly one leaf.
    void familiesPartitionAllNumbers()
    {
        // Leaves 0 to 4 sort by repeated digits, 5 to 9 by links in the given order and 10 to 14
        // by links regardless of order. The indexes here depend on that order of the tree.
        for (int family = 0; family < 3; ++family) {
            int total = 0;
            for (int leaf = family * 5; leaf < family * 5 + 5; ++leaf)
                total += int(SpecialShapes::numbers(leaf).size());
            QCOMPARE(total, 10000);
        }
        QCOMPARE(SpecialShapes::numbers(4).size(), 10);   // AAAA
        QCOMPARE(SpecialShapes::numbers(9).size(), 14);   // 四连 直选: 7 up, 7 down
        QCOMPARE(SpecialShapes::numbers(14).size(), 168); // 四连 组选: 7 sets of 24 orders
        QCOMPARE(SpecialShapes::numbers(15).size(), 210); // 上山: C(10,4)
    }

    // A group leaf lists every ordering of a fitting number.
    void groupLeavesHoldEveryOrdering()
    {
        const NumClass_4 library;
        for (int n = 0; n <= 9999; ++n) {
            // Padding to four places matters: 12 has to be sorted as 0012, or its two zeros would
            // be lost. All orderings of the same digits lead to the same sorted number.
            const int sorted =
                library.sort4_xtod(QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'))).toInt();
            for (int leaf = 10; leaf < 15; ++leaf)
                QCOMPARE(SpecialShapes::fits(leaf, n), SpecialShapes::fits(leaf, sorted));
        }
    }

    void contentAndReading()
    {
        const int aaaa = SpecialShapes::leafIndex(QStringLiteral("四星四同-AAAA"));
        const QString content = SpecialShapes::fileContent(aaaa);
        QVERIFY(content.startsWith(QStringLiteral("0000\r\n1111\r\n")));
        QVERIFY(content.endsWith(QStringLiteral("9999\r\n")));
        QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath(QStringLiteral("sxth-sx4t-aaaa.txt")));
        // Opened without the Text flag, so that \r\n reaches the disk unchanged on every platform.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toLatin1());
        // Closing writes out the buffered data before the function under test opens the file.
        file.close();
        QCOMPARE(SpecialShapes::get_TSXT_content(QStringLiteral("四星四同-AAAA"), dir.path()), content);
        // A known leaf whose file is absent and an unknown name both give an empty text.
        QCOMPARE(SpecialShapes::get_TSXT_content(QStringLiteral("四星上山"), dir.path()), QString());
        QCOMPARE(SpecialShapes::get_TSXT_content(QStringLiteral("其他"), dir.path()), QString());
    }

    // The files shipped in the program folder are the generator's output.
    void shippedFilesMatch()
    {
        // The folder comes from the environment; where it has no data folder, the test is skipped.
        const QDir data(qEnvironmentVariable("QUADREL_PROGRAM_DIR") + QStringLiteral("/data"));
        if (!data.exists())
            QSKIP("program folder without data/");
        for (int leaf = 0; leaf < SpecialShapes::leaves().size(); ++leaf) {
            QFile file(data.filePath(SpecialShapes::leaves().at(leaf).fileName));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            // Read without the Text flag, so the line ends are part of the comparison.
            QCOMPARE(QString::fromLatin1(file.readAll()), SpecialShapes::fileContent(leaf));
        }
    }
};

QTEST_GUILESS_MAIN(TestSpecialShapes)
#include "tst_quadrel_special_shapes.moc"
