/*
 * Exercises message boxes, the Chinese interface texts and the ending of processes inside a
 * running widget application. Messages go in through MessageSink, pass through MessageBoxRouting
 * and reach a test handler that records what the box holds, so the tests can inspect it without a
 * user closing anything. The handler, the installed translators and the default locale are state
 * of the whole process. They are therefore set up before a test or within it and undone after it,
 * so that the tests do not depend on their order.
 */
#include "util/ChineseLanguage.h"
#include "util/MessageBoxRouting.h"
#include "util/MessageSink.h"
#include "util/SystemClass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <QWidget>

using namespace Qt::StringLiterals;

// Makes the enum known to Qt's meta-type system, through which the test table stores its columns.
Q_DECLARE_METATYPE(MessageSink::Icon)

namespace {

// Copy of what a box held when the handler saw it. The handler gets the box by reference, so the
// values are taken at once instead of keeping a pointer to the box.
struct ShownBox
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QWidget* parent = nullptr;
    // Cache key of the window icon. Copies of one QIcon share it, so equal keys show that the box
    // carries the owner's icon.
    qint64 iconKey = 0;
    QList<QMessageBox::StandardButton> buttons;
    QThread* thread = nullptr;
};

// Translates the box's button objects back into their standard roles, so that a test can compare
// them without looking at translated captions.
QList<QMessageBox::StandardButton> standardButtons(const QMessageBox& box)
{
    QList<QMessageBox::StandardButton> result;
    for (QAbstractButton* button : box.buttons())
        result.append(box.standardButton(button));
    return result;
}

// Draws a fresh pixmap on each call, which gives the icon a cache key of its own.
QIcon solidIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Counts the paint events that really arrive. A call to update() alone does not raise the count,
// because it merely asks for a later repaint.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestUtilGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boxShowsIconOfMessage_data();
    void boxShowsIconOfMessage();
    void hiddenOwnerLendsIconOnly();
    void messageFromOtherThreadShownOnApplicationThread();
    void uninstallRoutesToStandardError();
    void standardButtonsSpeakChinese();
    void fileListsAndFormsSpeakChinese();
    void processEndingKeepsRequestedRepaints();

private:
    QList<ShownBox> m_boxes;
};

// Qt Test calls this before each test function and each data row, so the size checks on m_boxes
// count the boxes of one run.
void TestUtilGui::init()
{
    m_boxes.clear();
    MessageBoxRouting::setBoxHandlerForTest([this](QMessageBox& box) {
        m_boxes.append({box.icon(), box.windowTitle(), box.text(), box.parentWidget(),
                        box.windowIcon().cacheKey(), standardButtons(box), QThread::currentThread()});
    });
}

// Runs after each test or row, also after a failed one, so the clean-up does not hang on a test
// reaching its last line.
void TestUtilGui::cleanup()
{
    MessageBoxRouting::uninstall();
    MessageBoxRouting::setBoxHandlerForTest({});
    // The translators are found as children of the application. findChildren returns a separate
    // list, so deleting them inside the loop does not disturb it.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::system());
}

void TestUtilGui::boxShowsIconOfMessage_data()
{
    QTest::addColumn<MessageSink::Icon>("icon");
    QTest::addColumn<QMessageBox::Icon>("boxIcon");
    QTest::newRow("information") << MessageSink::Icon::Information << QMessageBox::Information;
    QTest::newRow("warning") << MessageSink::Icon::Warning << QMessageBox::Warning;
    QTest::newRow("critical") << MessageSink::Icon::Critical << QMessageBox::Critical;
    QTest::newRow("question") << MessageSink::Icon::Question << QMessageBox::Question;
    QTest::newRow("none") << MessageSink::Icon::None << QMessageBox::NoIcon;
}

void TestUtilGui::boxShowsIconOfMessage()
{
    QFETCH(MessageSink::Icon, icon);
    QFETCH(QMessageBox::Icon, boxIcon);

    QWidget owner;
    owner.setWindowIcon(solidIcon(Qt::red));
    owner.show();
    // The owner has to be visible here: the box is expected to take it as parent, while a hidden
    // owner gives its icon alone.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    MessageBoxRouting::install([&owner] { return &owner; });

    MessageSink::show(u"操作提示"_s, u"数据读取失败"_s, icon);
    QCOMPARE(m_boxes.size(), 1);
    const ShownBox& box = m_boxes.first();
    QCOMPARE(box.icon, boxIcon);
    QCOMPARE(box.title, u"操作提示"_s);
    QCOMPARE(box.text, u"数据读取失败"_s);
    QCOMPARE(box.parent, &owner);
    QCOMPARE(box.iconKey, owner.windowIcon().cacheKey());
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

void TestUtilGui::hiddenOwnerLendsIconOnly()
{
    QWidget hidden; // a background program's window
    hidden.setWindowIcon(solidIcon(Qt::blue));
    MessageBoxRouting::install([&hidden] { return &hidden; });
    MessageSink::show(u"操作提示"_s, u"数据读取失败"_s, MessageSink::Icon::Critical);
    QCOMPARE(m_boxes.size(), 1);
    // The window is never shown, so the box must have no parent, yet it still carries the blue
    // icon.
    QCOMPARE(m_boxes.first().parent, nullptr);
    QCOMPARE(m_boxes.first().iconKey, hidden.windowIcon().cacheKey());
    QCOMPARE(m_boxes.first().icon, QMessageBox::Critical);
}

void TestUtilGui::messageFromOtherThreadShownOnApplicationThread()
{
    MessageBoxRouting::install();
    QThread* worker =
        QThread::create([] { MessageSink::show(u"操作提示"_s, u"下载完成"_s, MessageSink::Icon::Warning); });
    worker->start();
    // This wait blocks the application thread without running its event loop. It succeeds only if
    // show() returns in the worker before the box is handled; a call that waited for the box would
    // run into the five seconds.
    QVERIFY(worker->wait(5000));
    delete worker;
    // Runs the event loop, which lets the application thread pick up the message left for it.
    QTRY_COMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().thread, QThread::currentThread());
    QCOMPARE(m_boxes.first().text, u"下载完成"_s);
    QCOMPARE(m_boxes.first().icon, QMessageBox::Warning);
}

void TestUtilGui::uninstallRoutesToStandardError()
{
    MessageBoxRouting::install();
    MessageBoxRouting::uninstall();
    MessageSink::show(u"操作提示"_s, u"只写到标准错误"_s, MessageSink::Icon::Critical);
    // The recording handler is still set at this point, so an empty list shows that no box reached
    // it.
    QVERIFY(m_boxes.isEmpty());
}

void TestUtilGui::standardButtonsSpeakChinese()
{
    QVERIFY(installChineseLanguage(*qApp));
    // Counted after the first call, because one call may add several translators.
    const qsizetype translators = qApp->findChildren<QTranslator*>().size();
    QVERIFY(installChineseLanguage(*qApp)); // a second call adds nothing
    QCOMPARE(qApp->findChildren<QTranslator*>().size(), translators);

    QMessageBox box(QMessageBox::Information, u"操作提示"_s, u"您确定要关闭么？"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), u"是(&Y)"_s);
    QCOMPARE(box.button(QMessageBox::No)->text(), u"否(&N)"_s);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), u"确定"_s);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"取消"_s);
}

void TestUtilGui::fileListsAndFormsSpeakChinese()
{
    QVERIFY(installChineseLanguage(*qApp));
    // The file dialog's columns and the type Qt's catalogue leaves in English.
    QFileSystemModel files;
    QStringList headers;
    for (int column = 0; column < files.columnCount(); ++column)
        headers.append(files.headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{u"名称"_s, u"体积"_s, u"类型"_s, u"修改日期"_s}));
    // The third argument is the disambiguation text. It is part of the lookup, so a translation
    // stored without it would be a different entry.
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
             u"文件夹"_s);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), u"文件名称(&N)："_s);
    // Texts the gaps do not know still come from Qt's catalogue or stay as written.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Detail View"), u"详情视图"_s);
    // QCoreApplication::translate returns the source text when no translator has an answer.
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "no such text"), u"no such text"_s);
    // Numbers, sizes and dates made afterwards take the Chinese forms.
    QCOMPARE(QLocale().language(), QLocale::Chinese);
    QCOMPARE(QLocale().territory(), QLocale::China);
    QCOMPARE(QLocale().formattedDataSize(5), u"5 字节"_s);
    QCOMPARE(QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat), u"2026/12/15"_s);
}

// Ending a process by name must let a repaint that was already requested happen before the call
// returns, so a window can still show its last text.
void TestUtilGui::processEndingKeepsRequestedRepaints()
{
    QTemporaryDir dir;
    const QString sleeper = dir.filePath(u"QuadrelPaintWait"_s);
    QVERIFY(QFile::copy(u"/bin/sleep"_s, sleeper));
    QFile::setPermissions(sleeper, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcess child;
    child.start(sleeper, {u"60"_s});
    QVERIFY(child.waitForStarted());

    PaintCounter window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets the first painting finish, so that the counter can be set back before the repaint that
    // matters.
    QTRY_VERIFY(window.paints > 0);
    window.paints = 0;
    window.update(); // e.g. "closing…" just written into the window
    QVERIFY(SystemClass::TerminateProcessByNameA(u"quadrelpa"_s, dir.path()));
    // The test runs no event loop of its own after update(), so this paint must have been
    // delivered during the terminate call.
    QVERIFY(window.paints > 0);
    QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(5000));
}

QTEST_MAIN(TestUtilGui)
#include "tst_util_gui.moc"
