// Measures what the updater costs in memory on a large package: downloads it from a
// loopback server (on its own thread, making the body as it sends it), checks its signature,
// runs it (it prints as many bytes as it is large), and reports the peak resident size.
//
//   QT_QPA_PLATFORM=offscreen update_peak_memory [package size in MB, default 300]
//
// Not a test: the figure depends on the build (sanitizers inflate it), so it is read, not asserted.
#include "LargeBodyServer.h"
#include "TestFiles.h"
#include "update/LumoraUpdate.h"
#include "update/PackageVerifier.h"
#include "update/UpdateProcedure.h"
#include "util/QuestionBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaEnum>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <malloc.h>
#include <sodium.h>

namespace {

qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

using TestFiles::writeFile;

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const qint64 sizeMb = argc > 1 ? QByteArray(argv[1]).toLongLong() : 300;
    const qint64 size = sizeMb * 1024 * 1024;
    if (sizeMb <= 0 || sodium_init() < 0)
        return 2;

    const QByteArray path = "/uploadimages/2012-3/lq_update_2.0.exe";
    const QByteArray prefix = "#!/bin/sh\nprintf '%s' update > readme.txt\nhead -c " +
                              QByteArray::number(size) + " /dev/zero\nexit 0\n";
    LargeBodyServer server;
    server.setBody(path, prefix, size);

    // Signing needs the whole package at once; that is the maker's cost, not the updater's,
    // so the peak is reset once the copy is gone.
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray signature(crypto_sign_BYTES, '\0');
    {
        QByteArray secretKey(crypto_sign_SECRETKEYBYTES, '\0');
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
        const QByteArray package = server.bodyPart(0, size);
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(package.constData()),
                             static_cast<unsigned long long>(package.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
    }
    malloc_trim(0);
    server.setSmallRoute(path + ".sig", signature);
    if (!server.listen())
        return 2;

    QTemporaryDir dir;
    if (!dir.isValid() ||
        !writeFile(
            dir.filePath(QStringLiteral("info.ini")),
            "[sys]\r\nSoftNameAbbr=lq\r\nsoftname=Quadrel\r\nband=Velaro\r\nversion=1.0\r\nupdateurl=" +
                server.url(QStringLiteral("/uploadimages/2012-3/")).toEncoded() + "\r\n") ||
        !writeFile(dir.filePath(QStringLiteral("tempVersion.txt")), "2.0\r\n"))
        return 2;

    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
    clearRefs.close();
    const qint64 startKb = statusKb("VmRSS:");

    LumoraUpdate window(dir.path(), PackageVerifier(publicKey));
    window.procedure()->setStarter([](const QString&, const QString&) { return true; });
    QuestionBox::setNextAnswer(false);
    window.show();
    std::printf("resident with the window shown: %lld KB\n", statusKb("VmRSS:"));
    QElapsedTimer clock;
    clock.start();
    qint64 downloadedMs = -1;
    QObject::connect(window.procedure(), &UpdateProcedure::stepChanged, &app, [&](UpdateStep step) {
        if (step == UpdateStep::Downloaded)
            downloadedMs = clock.elapsed();
        std::printf("%7.1f s  %-22s resident %lld KB, peak so far %lld KB\n",
                    double(clock.elapsed()) / 1000.0, QMetaEnum::fromType<UpdateStep>().valueToKey(int(step)),
                    statusKb("VmRSS:"), statusKb("VmHWM:"));
    });
    QObject::connect(window.procedure(), &UpdateProcedure::closeRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(0, &window,
                       [&window] { window.findChild<QPushButton*>(QStringLiteral("startButton"))->click(); });
    // Give up after ten minutes, or when the procedure ends without closing.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        const UpdateStep step = window.procedure()->step();
        const bool ended = step != UpdateStep::Ready && step != UpdateStep::Requesting &&
                           step != UpdateStep::ReadingHeaders && step != UpdateStep::Receiving &&
                           step != UpdateStep::Downloaded && step != UpdateStep::Verifying &&
                           step != UpdateStep::Unpacking && step != UpdateStep::Replacing;
        if (ended || clock.elapsed() > 600000)
            app.quit();
    });
    watch.start(500);
    app.exec();

    const QString state = window.procedure()->rowText(UpdateProcedure::StateRow);
    std::printf("package: %lld MB, downloaded in %.1f s, whole update %.1f s, last state \"%s\"\n", sizeMb,
                double(downloadedMs) / 1000.0, double(clock.elapsed()) / 1000.0, qUtf8Printable(state));
    std::printf("resident at start: %lld KB; peak resident%s: %lld KB (%.1f MB)\n", startKb,
                peakReset ? "" : " (not reset after signing)", statusKb("VmHWM:"),
                double(statusKb("VmHWM:")) / 1024.0);
    return window.procedure()->inProgress() ? 1 : 0;
}
