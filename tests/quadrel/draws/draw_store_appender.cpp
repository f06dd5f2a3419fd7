#include "draws/DrawStore.h"

#include <QCoreApplication>
#include <QStringList>

// Test helper: appends `count` draws one at a time to a draw store, as a program of the suite
// appends each draw it sees. Draw k (k = first, first + step, ...) has issue 20240101-k (one
// day per thousand) and number k repeated. Exit 0 when every draw landed.
//   draw_store_appender STORE FIRST STEP COUNT
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    const DrawStore store(args[1]);
    const int first = args[2].toInt();
    const int step = args[3].toInt();
    const int count = args[4].toInt();
    for (int i = 0; i < count; ++i) {
        const int k = first + i * step;
        const QString issue = QStringLiteral("202401%1-%2")
                                  .arg(k / 1000 + 1, 2, 10, QLatin1Char('0'))
                                  .arg(k % 1000, 3, 10, QLatin1Char('0'));
        const QString number = QStringLiteral("%1").arg(k % 100000, 5, 10, QLatin1Char('0'));
        const DrawStore::AppendReport report = store.append({{issue, number, QStringLiteral("10:00")}});
        if (report.status != DrawStore::Status::Written)
            return 1;
    }
    return 0;
}
