/*
 * Runs a scheme from the command line as a single run, a backtest, a trace of one number or a
 * check-up. parse() turns the arguments into Options and refuses combinations that do not fit;
 * run() then loads the scheme, applies the import, picks the draws, saves the scheme if asked and
 * branches to one of the four. Input that cannot be read ends the run through refuse(), while a
 * scheme, summary or history file that cannot be written only changes the exit code. Results go to
 * out and messages to err.
 */
#include "cli/FilterCommand.h"

#include "backtest/BacktestCommand.h"
#include "diagnosis/DiagnosisCommand.h"
#include "diagnosis/SchemeDiagnosis.h"
#include "draws/DrawCache.h"
#include "model/ConditionImport.h"
#include "model/SchemeFile.h"
#include "run/FilterRun.h"
#include "run/InputCheck.h"
#include "util/FileC.h"
#include "util/MessageSink.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kProgram = u"quadrel-filter"_s;

// Routes the library's messages to the error stream while the command runs.
class MessagesToStream
{
public:
    // The handler keeps a reference to err, so the stream must outlive this object.
    explicit MessagesToStream(QTextStream& err)
    {
        MessageSink::setHandler([&err](const QString& title, const QString& text, MessageSink::Icon) {
            // CR LF breaks become spaces, so a message takes one line of the stream.
            err << title << u": "_s << QString(text).replace(u"\r\n"_s, u" "_s) << u'\n';
            err.flush();
        });
    }
    ~MessagesToStream() { MessageSink::setHandler({}); }
    // A copy would take the handler away when it is destroyed, while the first object still needs
    // it.
    MessagesToStream(const MessagesToStream&) = delete;
    MessagesToStream& operator=(const MessagesToStream&) = delete;
};

int refuse(QTextStream& err, const QString& why)
{
    err << kProgram << u": "_s << why << u'\n';
    err.flush();
    return FilterCommand::InputNotRead;
}

struct Options
{
    QString scheme;
    QString ini;
    QString dataDir;
    QString importFile;
    QString saveScheme;
    QString summaryFile;
    bool countOnly = false;
    bool history = false;
    QString backtestDraws; // empty: a single run
    int last = 0;          // 0: every draw after the context
    bool perGroup = false;
    // -1 means not asked for, since 0 can itself be a number to trace.
    int explain = -1;      // --explain: the number to trace
    QString diagnoseDraws; // --diagnose: the draw file of the check-up
};

const QString kUsage =
    u"usage: quadrel-filter [--ini FILE] [--data DIR] [--import FILE] [--save-scheme FILE] "
    u"[--summary FILE] [--count] [--history] SCHEME.json | quadrel-filter --backtest DRAWS.txt [--last N] "
    u"[--per-group] [--data DIR] "
    u"[--import FILE] [--save-scheme FILE] SCHEME.json | quadrel-filter --explain NNNN SCHEME.json | "
    u"quadrel-filter --diagnose DRAWS.txt [--last N] SCHEME.json"_s;

// Gives no value when the arguments are refused, with the reason in error. The list must begin
// with the program name, which QCommandLineParser skips.
std::optional<Options> parse(const QStringList& arguments, const QString& programDir, QString* error)
{
    QCommandLineParser parser;
    const QCommandLineOption ini(u"ini"_s, u"Draw record (info.ini) for a scheme without draws."_s,
                                 u"FILE"_s);
    const QCommandLineOption data(u"data"_s, u"Folder of the special-pattern files."_s, u"DIR"_s);
    const QCommandLineOption import(u"import"_s, u"Condition import text applied before the run."_s,
                                    u"FILE"_s);
    const QCommandLineOption save(u"save-scheme"_s, u"Write the scheme after the import."_s, u"FILE"_s);
    const QCommandLineOption summary(u"summary"_s, u"Write the summary records."_s, u"FILE"_s);
    const QCommandLineOption count(u"count"_s, u"Print only the count."_s);
    const QCommandLineOption history(u"history"_s, u"Write the result into his/ beside the program."_s);
    const QCommandLineOption backtest(u"backtest"_s, u"Test the scheme on every draw of the file."_s,
                                      u"DRAWS.txt"_s);
    const QCommandLineOption last(u"last"_s, u"Test only the last N draws."_s, u"N"_s);
    const QCommandLineOption perGroup(u"per-group"_s, u"Add the record of every active group."_s);
    const QCommandLineOption explain(u"explain"_s, u"Say why a number is or is not in the result."_s,
                                     u"NNNN"_s);
    const QCommandLineOption diagnose(
        u"diagnose"_s, u"What each condition costs, over the draws of the file."_s, u"DRAWS.txt"_s);
    parser.addOptions(
        {ini, data, import, save, summary, count, history, backtest, last, perGroup, explain, diagnose});
    parser.addPositionalArgument(u"SCHEME.json"_s, u"The scheme to run."_s);
    // parse() reports a mistake back here, where process() would end the program itself.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.positionalArguments().size() != 1) {
        *error = kUsage;
        return std::nullopt;
    }
    const bool backtesting = parser.isSet(backtest);
    const bool diagnosing = parser.isSet(explain) || parser.isSet(diagnose);
    // Each mode counts as 1, so --backtest with --explain gives 2 and is refused, while none at
    // all gives 0 and means a single run.
    if (int(backtesting) + int(parser.isSet(explain)) + int(parser.isSet(diagnose)) > 1) {
        *error = u"--backtest, --explain and --diagnose do not go together"_s;
        return std::nullopt;
    }
    if ((!backtesting && parser.isSet(perGroup)) ||
        (!backtesting && !parser.isSet(diagnose) && parser.isSet(last))) {
        *error = u"--last needs --backtest or --diagnose, --per-group needs --backtest"_s;
        return std::nullopt;
    }
    if (backtesting &&
        (parser.isSet(ini) || parser.isSet(summary) || parser.isSet(count) || parser.isSet(history))) {
        *error = u"--ini, --summary, --count and --history do not apply to --backtest"_s;
        return std::nullopt;
    }
    // --ini is left out of this list: both modes still build the context of a single run, which
    // can take its draws from there.
    if (diagnosing && (parser.isSet(summary) || parser.isSet(count) || parser.isSet(history))) {
        *error = u"--summary, --count and --history do not apply to --explain or --diagnose"_s;
        return std::nullopt;
    }
    Options options;
    options.scheme = parser.positionalArguments().constFirst();
    options.ini = parser.value(ini);
    options.dataDir = parser.isSet(data) ? parser.value(data) : QDir(programDir).filePath(u"data"_s);
    options.importFile = parser.value(import);
    options.saveScheme = parser.value(save);
    options.summaryFile = parser.value(summary);
    options.countOnly = parser.isSet(count);
    options.history = parser.isSet(history);
    options.backtestDraws = parser.value(backtest);
    options.perGroup = parser.isSet(perGroup);
    options.diagnoseDraws = parser.value(diagnose);
    if (parser.isSet(explain)) {
        options.explain = SchemeDiagnosis::parseNumber(parser.value(explain));
        if (options.explain < 0) {
            *error = u"号码不是4位数字："_s + parser.value(explain);
            return std::nullopt;
        }
    }
    if (parser.isSet(last)) {
        bool ok = false;
        // toInt() clears ok for text such as ten or a value too large for int. 0 is refused as
        // well, because in Options it stands for every draw after the context.
        options.last = parser.value(last).toInt(&ok);
        if (!ok || options.last <= 0) {
            *error = u"--last needs a whole number above 0"_s;
            return std::nullopt;
        }
    }
    return options;
}

DrawHistory drawsFromIni(const QString& iniFile)
{
    DrawCache cache(iniFile);
    cache.load();
    return cache.history();
}

} // namespace

int FilterCommand::run(const QStringList& arguments, const QString& programDir, QTextStream& out,
                       QTextStream& err)
{
    // Set up before the first file is touched, so that messages from loading reach err too.
    const MessagesToStream messages(err);
    QString error;
    const std::optional<Options> options = parse(arguments, programDir, &error);
    if (!options)
        return refuse(err, error);

    SchemeFile::ReadResult scheme = SchemeFile::load(options->scheme);
    if (!scheme.model)
        return refuse(err, u"方案文件无法读取（"_s + options->scheme + u"）："_s + scheme.error);
    ConditionModel& model = *scheme.model;

    if (!options->importFile.isEmpty()) {
        QString text;
        try {
            // A failed read throws in this mode, which ends the command before the scheme is saved
            // or run without the import.
            text = FileC(FileC::FailureMode::Throw).Open_File_FromBinary(options->importFile);
        } catch (const FileError& e) {
            return refuse(err, u"导入文件无法读取（"_s + options->importFile + u"）："_s +
                                   QString::fromUtf8(e.what()));
        }
        // The import changes the model in place, so the choice of draws, the field check, the
        // saved scheme and the run all see the result.
        ImportConditions(text, model);
    }

    std::optional<PastDrawList> backtestDraws;
    std::optional<PastDrawList> diagnoseDraws;
    DrawHistory draws;
    // A check-up reads its draw file here and still goes on to pick the draws of the single run
    // below; a backtest skips that choice.
    if (!options->diagnoseDraws.isEmpty()) {
        diagnoseDraws = BacktestCommand::readDraws(options->diagnoseDraws, &error);
        if (!diagnoseDraws)
            return refuse(err, error);
    }
    if (!options->backtestDraws.isEmpty()) {
        backtestDraws = BacktestCommand::readDraws(options->backtestDraws, &error);
        if (!backtestDraws)
            return refuse(err, error);
    } else if (model.draws) {
        draws = *model.draws;
    } else {
        // Reached only when the scheme holds no draws, so --ini has no effect on one that does. A
        // missing file is refused if it was named with --ini; a missing default info.ini leaves
        // draws as it was constructed.
        const QString iniFile =
            options->ini.isEmpty() ? QDir(programDir).filePath(u"info.ini"_s) : options->ini;
        if (!options->ini.isEmpty() && !QFileInfo(iniFile).isFile())
            return refuse(err, u"开奖记录文件不存在："_s + iniFile);
        if (QFileInfo(iniFile).isFile())
            draws = drawsFromIni(iniFile);
    }

    // The window refuses these; the runner, as it always has, runs and takes such a field as 0,
    // but says which field it did not understand.
    for (const QString& problem : InputCheck::problems(model))
        err << kProgram << u": "_s << u"无法识别，按 0 计算："_s << problem << u'\n';
    err.flush();

    int exitCode = Success;
    // A failed save is remembered in the exit code and the run goes on, so the user still gets the
    // result.
    if (!options->saveScheme.isEmpty() && !SchemeFile::save(options->saveScheme, model, &error)) {
        err << kProgram << u": "_s << u"方案文件未能保存（"_s << options->saveScheme << u"）："_s << error
            << u'\n';
        exitCode = OutputNotWritten;
    }

    if (backtestDraws) {
        const BacktestCommand::Request request{options->backtestDraws, options->last, options->perGroup,
                                               options->dataDir};
        const int backtestExit = BacktestCommand::run(model, *backtestDraws, request, out, err);
        // The backtest's own failure takes precedence over a failed save, which shows only when
        // the backtest succeeded.
        return backtestExit == Success ? exitCode : backtestExit;
    }

    const RunContext singleRun = RunContext::make(draws, model.P4L4, options->dataDir, QString());
    // Of the save's exit code and the command's own, the larger is returned, here and for the
    // check-up below.
    if (options->explain >= 0)
        return std::max(exitCode, DiagnosisCommand::explain(model, singleRun, options->explain, out));
    if (diagnoseDraws) {
        const int diagnoseExit =
            DiagnosisCommand::diagnose(model, singleRun, *diagnoseDraws, options->last, out, err);
        return std::max(exitCode, diagnoseExit);
    }

    // A command-line run leaves nothing behind unless asked: batches of runs must not fill his/.
    FilterRun filterRun;
    // The context is built again because this one carries the program folder when --history is
    // set; singleRun never does.
    const RunOutcome outcome =
        filterRun.run(model, RunContext::make(draws, model.P4L4, options->dataDir,
                                              options->history ? programDir : QString()));
    if (options->countOnly)
        out << outcome.count << u'\n';
    else
        out << outcome.result << u'\n';
    out.flush();

    // Written after the result has gone out, so a failure here costs only the summary and the exit
    // code.
    if (!options->summaryFile.isEmpty() &&
        !FileC().Save_File(options->summaryFile, SummaryFileText(outcome.summary), -1)) {
        err << kProgram << u": "_s << u"条件汇总信息未能保存："_s << options->summaryFile << u'\n';
        exitCode = OutputNotWritten;
    }
    // Without --history no file was asked for, so the option is tested before the outcome.
    if (options->history && !outcome.historyWritten) {
        err << kProgram << u": "_s << u"历史记录文件未能保存："_s << outcome.historyFile << u'\n';
        exitCode = OutputNotWritten;
    }
    // The counts go to err, which leaves out with just the result or the bare count for a program
    // that reads it.
    err << u"注数："_s << outcome.count << u" 条件数："_s << outcome.rGroups << u'\n';
    err.flush();
    return exitCode;
}
