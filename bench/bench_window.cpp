#include "HeavyScheme.h"
#include "core/SharedTables.h"
#include "model/SchemeFile.h"
#include "setwork/TextLimit.h"
#include "util/MessageSink.h"
#include "widgets/MultiLineField.h"
#include "widgets/ResultView.h"
#include "window/MainWindow.h"
#include "window/ResultArea.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The main window as the player meets it (offscreen platform): start-up until the window is
// shown, opening the heavy scheme into the widgets, and "计算" on it until the result is drawn.

namespace {

using HeavyScheme::heavyModel;
using HeavyScheme::someDraws;

class ProgramFolder
{
public:
    ProgramFolder()
    {
        QDir dir(m_dir.path());
        for (const char* sub : {"data", "his", "styles"})
            dir.mkpath(QString::fromLatin1(sub));
        QFile ini(dir.filePath(QStringLiteral("info.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[user]\r\nstyle=null\r\ncopy_fenkuai=1000\r\ntuiguang=1\r\nshowtime=0\r\n");
        for (int leaf = 0; leaf < SpecialShapes::leaves().size(); ++leaf) {
            QFile file(dir.filePath(QStringLiteral("data/") + SpecialShapes::leaves().at(leaf).fileName));
            if (file.open(QIODevice::WriteOnly))
                file.write(SpecialShapes::fileContent(leaf).toUtf8());
        }
        ConditionModel model = heavyModel();
        model.draws = someDraws();
        SchemeFile::save(schemePath(), model);
    }
    QString path() const { return m_dir.path(); }
    QString schemePath() const { return m_dir.filePath(QStringLiteral("heavy.json")); }

private:
    QTemporaryDir m_dir;
};

// Start-up as main() makes it, at a fixed laptop-screen size so that runs compare.
void initializeAndShow(MainWindow& window)
{
    window.initialize();
    window.resize(1366, 768);
    window.show();
    // The first paint of the shown window belongs to start-up, not to the first run.
    QCoreApplication::processEvents();
    window.repaint();
}

// The main window on its own program folder, started and shown.
struct ShownWindow
{
    ShownWindow() { initializeAndShow(window); }

    const ProgramFolder folder;
    MainWindow window{folder.path()};
};

void BM_WindowShown(benchmark::State& state)
{
    const ProgramFolder folder;
    for (auto _ : state) {
        MainWindow window(folder.path());
        initializeAndShow(window);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenHeavyScheme(benchmark::State& state)
{
    ShownWindow shown;
    for (auto _ : state) {
        shown.window.openScheme(shown.folder.schemePath());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenHeavyScheme)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RunHeavyUntilDrawn(benchmark::State& state)
{
    ShownWindow shown;
    MainWindow& window = shown.window;
    window.openScheme(shown.folder.schemePath());
    int count = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&window, &MainWindow::runFinished, &loop, &QEventLoop::quit);
        window.runFilter();
        loop.exec();
        window.resultArea()->view()->repaint();
        count = window.resultArea()->countText().toInt();
    }
    state.counters["count"] = count;
}
BENCHMARK(BM_RunHeavyUntilDrawn)->Unit(benchmark::kMillisecond)->Iterations(20);

// "计算" on the heavy scheme, the whole F5 path (the pages read into the model, the run, the
// result shown): the first run after start-up and the mean of the runs after it. Only the
// first run of a process meets unbuilt shared tables, so run each case in a process of its own:
//   bench_window --benchmark_filter='BM_FirstAndLaterRuns/wait:0'   F5 at once after start-up
//   bench_window --benchmark_filter='BM_FirstAndLaterRuns/wait:1'   F5 once the start-up build is done
void BM_FirstAndLaterRuns(benchmark::State& state)
{
    constexpr int kLaterRuns = 20;
    for (auto _ : state) {
        state.PauseTiming();
        ShownWindow shown;
        MainWindow& window = shown.window;
        window.openScheme(shown.folder.schemePath());
        // The opened scheme is shown (its lists fitted and drawn) before the player presses F5.
        QCoreApplication::processEvents();
        window.repaint();
        if (state.range(0) != 0)
            while (!SharedTables::ready())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        auto runUntilDrawn = [&window] {
            QElapsedTimer timer;
            timer.start();
            QEventLoop loop;
            QObject::connect(&window, &MainWindow::runFinished, &loop, &QEventLoop::quit);
            window.runFilter();
            loop.exec();
            window.resultArea()->view()->repaint();
            return double(timer.nsecsElapsed()) / 1e6;
        };
        state.ResumeTiming();
        state.counters["first_ms"] = runUntilDrawn();
        state.PauseTiming();
        double later = 0;
        for (int i = 0; i < kLaterRuns; ++i)
            later += runUntilDrawn();
        state.counters["later_ms"] = later / kLaterRuns;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstAndLaterRuns)
    ->ArgName("wait")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ShowFullResult(benchmark::State& state)
{
    ShownWindow shown;
    QStringList numbers;
    for (int n = 0; n < 10000; ++n)
        numbers << QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    const QString all = numbers.join(QLatin1Char(' '));
    for (auto _ : state) {
        shown.window.resultArea()->setResult(all);
        shown.window.resultArea()->view()->repaint();
    }
}
BENCHMARK(BM_ShowFullResult)->Unit(benchmark::kMillisecond)->Iterations(20);

// The 直选号码 field of the number page; a missing field skips the benchmark.
MultiLineField* straightNumbersField(ShownWindow& shown, benchmark::State& state)
{
    auto* field = shown.window.findChild<MultiLineField*>(QStringLiteral("fe_shazhixuan"));
    if (!field)
        state.SkipWithError("no 直选号码 field");
    return field;
}

// Numbers separated by blanks on one line, as players paste them, up to that many characters.
QString oneLineList(qsizetype maxChars)
{
    QString text;
    for (int n = 0; text.size() + 5 <= maxChars; n = (n + 7) % 10000)
        text += QStringLiteral("%1 ").arg(n, 4, 10, QLatin1Char('0'));
    return text;
}

// A paste of the most text a field takes (the paste guard's bound) into the 直选号码 field of the
// number page, until the field has laid it out: the longest a player waits on a paste.
void BM_PasteAtTheBound(benchmark::State& state)
{
    ShownWindow shown;
    MultiLineField* field = straightNumbersField(shown, state);
    if (!field)
        return;
    const QString text = oneLineList(TextLimit::kMaxChars);
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        field->clear();
        field->pasteFromClipboard();
        field->repaint();
        benchmark::DoNotOptimize(field->document()->characterCount());
    }
    state.counters["chars"] = double(text.size());
}
BENCHMARK(BM_PasteAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);

// One typed key in a field that holds a long list on one line (numbers separated by blanks, as
// players paste them), the argument in KiB: the editor lays the whole line out again per key.
void BM_KeyInLongLine(benchmark::State& state)
{
    ShownWindow shown;
    MultiLineField* field = straightNumbersField(shown, state);
    if (!field)
        return;
    field->setPlainText(oneLineList(state.range(0) * 1024));
    field->setFocus();
    field->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QCoreApplication::sendEvent(field, &press);
        field->repaint();
    }
    state.counters["chars"] = double(field->document()->characterCount());
}
BENCHMARK(BM_KeyInLongLine)->Arg(16)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    MessageSink::setHandler([](const QString&, const QString&, MessageSink::Icon) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MessageSink::setHandler({});
    return 0;
}
