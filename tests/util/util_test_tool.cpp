// Runs one piece of the utility library in a process of its own, for tests that need several.
//   util_test_tool write <ini> <section> <prefix> <count>   writes prefix_0 .. prefix_<count-1>
//   util_test_tool ignore-term                               ignores SIGTERM and waits to be killed
//   util_test_tool end-self <name>                           ends processes by name in its own folder,
//                                                            itself included
//   util_test_tool lock-and-die <ini>                        takes the ini's lock and dies holding it
#include "util/SystemClass.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

int writeKeys(const QStringList& args)
{
    SystemClass ini;
    ini.setINIFileName(args.at(2));
    const QString& section = args.at(3);
    const QString& prefix = args.at(4);
    const int count = args.at(5).toInt();
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const QString key = prefix + u'_' + QString::number(i);
        if (!ini.WriteIniKey(section, key, QStringLiteral("value of ") + key))
            ++failures;
    }
    // Writes queued behind another writer's lock must be on disk before the program ends.
    if (!SystemClass::flushPendingWrites(10000))
        ++failures;
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == u"write" && args.size() == 6)
        return writeKeys(args);
    if (mode == u"ignore-term") {
        std::signal(SIGTERM, SIG_IGN);
        std::puts("ready");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (mode == u"end-self" && args.size() == 3) {
        SystemClass::TerminateProcessByNameA(args.at(2), QCoreApplication::applicationDirPath());
        std::puts("survived");
        return 3;
    }
    if (mode == u"lock-and-die" && args.size() == 3) {
        QLockFile lock(SystemClass::lockFileName(args.at(2)));
        if (!lock.tryLock(0))
            return 4;
        std::puts("locked");
        std::fflush(stdout);
        std::_Exit(0); // as a crash would: the lock file stays behind
    }
    std::fputs("usage: util_test_tool write|ignore-term|end-self|lock-and-die ...\n", stderr);
    return 2;
}
