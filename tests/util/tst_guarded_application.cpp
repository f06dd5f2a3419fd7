/*
 * Checks that an exception thrown while an event is handled ends up as one critical message, and
 * that the program carries on. The test function puts a throwing lambda into a FaultyHandler and
 * sends it an event; the application object catches what comes out and reports it through
 * MessageSink, where init() has installed a recorder. The same handler then gets a second event
 * with a harmless lambda.
 */
#include "util/GuardedApplication.h"
#include "util/MessageSink.h"

#include <QEvent>
#include <QTest>
#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throws the error its test gives when it receives an event.
class FaultyHandler : public QObject
{
public:
    std::function<void()> fault;
    int handled = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the fault, so an event that ends in a throw is counted too.
        ++handled;
        fault();
        return true;
    }
};

} // namespace

class TestGuardedApplication : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_shown.clear();
        MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon icon) {
            m_shown << title + u'|' + text + u'|' + QString::number(int(icon));
        });
    }
    void cleanup() { MessageSink::setHandler({}); }

    void errorInHandlerIsReported_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("out of memory") << 0 << u"错误标识号：7\r\n错误描述：内存不足"_s;
        QTest::newRow("index out of range") << 1 << u"错误标识号：9\r\n错误描述：下标越界"_s;
        QTest::newRow("other error") << 2 << u"错误标识号：5\r\n错误描述：bad entry"_s;
        QTest::newRow("not a std exception") << 3 << u"错误标识号：5\r\n错误描述：未知错误"_s;
    }
    void errorInHandlerIsReported()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        FaultyHandler handler;
        handler.fault = [kind] {
            switch (kind) {
            case 0:
                throw std::bad_alloc();
            case 1:
                throw std::out_of_range("index");
            case 2:
                throw std::runtime_error("bad entry");
            default:
                // An int has no what() to quote, so the message falls back to a fixed text.
                throw 42;
            }
        };
        QEvent event(QEvent::User);
        // False tells the sender that the event was not handled, because the handler never got to
        // return true.
        QVERIFY(!QCoreApplication::sendEvent(&handler, &event));
        QCOMPARE(handler.handled, 1);
        QCOMPARE(m_shown, QStringList{u"错误提示|"_s + text + u'|' +
                                      QString::number(int(MessageSink::Icon::Critical))});

        // The program goes on: the next event is handled normally.
        handler.fault = [] {};
        QVERIFY(QCoreApplication::sendEvent(&handler, &event));
        QCOMPARE(handler.handled, 2);
        QCOMPARE(m_shown.size(), 1);
    }

private:
    QStringList m_shown;
};

// The usual QTest main macros would create a plain Qt application object, which would not catch
// the exceptions.
int main(int argc, char* argv[])
{
    GuardedApplication app(argc, argv);
    TestGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guarded_application.moc"
