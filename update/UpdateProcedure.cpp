#include "update/UpdateProcedure.h"

#include "update/UpdateAddress.h"
#include "update/UpdateFiles.h"
#include "update/UpdateSettings.h"
#include "update/WinHttpDown.h"
#include "util/FileC.h"
#include "util/HttpFetcher.h"
#include "util/MessageSink.h"
#include "util/SystemClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString QuestionTitle = QStringLiteral("安装提示");
const QString MessageTitle = QStringLiteral("操作提示");
const QString CloseWarning =
    QStringLiteral("升级程序尚未完成，请稍后......\r\n\r\n"
                   "【警告】：如果中途退出升级程序，将会造成不可预知的错误，请谨慎操作！");

bool startDetachedProcess(const QString& program, const QString& workingDirectory)
{
    return QProcess::startDetached(program, {}, workingDirectory);
}

QString readWholeFile(const QString& path)
{
    try {
        return FileC(FileC::FailureMode::Throw).Open_File_FromBinary(path);
    } catch (const FileError&) {
        return {};
    }
}

} // namespace

UpdateProcedure::UpdateProcedure(const QString& programDir, const PackageVerifier& verifier, QObject* parent)
    : QObject(parent), m_programDir(QDir::cleanPath(programDir)), m_verifier(verifier),
      m_down(new WinHttpDown(this)), m_signature(new HttpFetcher(this)), m_package(new QProcess(this)),
      m_verification(new QFutureWatcher<PackageVerifier::Result>(this)),
      m_ask([](const QString&, const QString&) { return false; }), m_startDetached(startDetachedProcess)
{
    connect(m_down, &WinHttpDown::StateChanged, this, &UpdateProcedure::onStateChanged);
    connect(m_down, &WinHttpDown::HttpState, this, &UpdateProcedure::onHttpState);
    connect(m_signature, &HttpFetcher::finished, this, [this](const FetchResult& result) {
        if (result.ok)
            m_signatureBytes = result.body;
    });
    connect(m_package, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            m_packageFailedToStart = true;
    });
    // The package's own output is of no use here; collected, a talkative package would fill memory.
    m_package->setStandardInputFile(QProcess::nullDevice());
    m_package->setStandardOutputFile(QProcess::nullDevice());
    m_package->setStandardErrorFile(QProcess::nullDevice());
    connect(m_verification, &QFutureWatcher<PackageVerifier::Result>::finished, this,
            &UpdateProcedure::onVerified);
    gather();
}

UpdateProcedure::~UpdateProcedure()
{
    if (m_package->state() != QProcess::NotRunning) {
        m_package->kill();
        m_package->waitForFinished(1000);
    }
}

QString UpdateProcedure::rowCaption(Row row)
{
    switch (row) {
    case SavePathRow:
        return QStringLiteral("保存路径");
    case TotalSizeRow:
        return QStringLiteral("文件大小");
    case SpeedRow:
        return QStringLiteral("下载速度");
    case DoneSizeRow:
        return QStringLiteral("已下载大小");
    case ProgressRow:
        return QStringLiteral("进度");
    case StateRow:
        return QStringLiteral("状态");
    case RowCount:
        break;
    }
    return {};
}

void UpdateProcedure::gather()
{
    SystemClass ini;
    ini.setINIFileName(programFile(QStringLiteral("info.ini")));
    const UpdateSettings settings = UpdateSettings::read(ini);
    m_abbr = settings.abbr;

    // A version or name that could name another folder is no version at all.
    const QString version = UpdateFiles::versionFromFileText(
        readWholeFile(programFile(QString::fromUtf16(UpdateFiles::VersionFile))));
    m_newVersion = UpdateFiles::isPlainName(version) ? version : QString();
    if (!m_newVersion.isEmpty() && UpdateFiles::isPlainName(m_abbr)) {
        const QString name = UpdateFiles::packageName(m_abbr, m_newVersion);
        m_packagePath = programFile(name);
        const QUrl url = UpdateAddress::fileInFolder(settings.address, name);
        if (url.isValid())
            m_downloadAddress = url.toString(QUrl::FullyEncoded);
    }

    // The package and its side files go straight into the program folder.
    m_rows[SavePathRow] = QDir::toNativeSeparators(m_programDir);
    if (m_packagePath.isEmpty()) {
        m_step = UpdateStep::NoVersion;
        m_rows[StateRow] = UpdateSteps::caption(m_step);
    }
}

void UpdateProcedure::start()
{
    if (m_packagePath.trimmed().isEmpty()) {
        emit closeRequested();
        return;
    }
    if (m_downloadAddress.isEmpty()) {
        setStep(UpdateStep::NoAddress);
        return;
    }
    m_inProgress = true;
    setButtons(false, true);
    // A package left by an interrupted earlier run would push this download to a numbered name.
    if (QFileInfo::exists(m_packagePath))
        QFile::remove(m_packagePath);
    // Half-downloaded packages of versions no longer wanted would only take disk space.
    UpdateFiles::removeOtherVersionDownloads(m_programDir, m_abbr, m_newVersion);
    m_signature->cancel();
    m_signatureBytes.reset();
    m_signature->setMaxBytes(PackageVerifier::SignatureBytes);
    m_signature->setTimeoutMs(SignatureTimeoutMs);
    m_signature->fetch(QUrl(m_downloadAddress + QString::fromUtf16(UpdateFiles::SignatureSuffix)));
    m_down->setFileName(m_packagePath);
    m_down->setURL(m_downloadAddress);
    m_down->GetStart();
}

void UpdateProcedure::pause()
{
    m_down->GetPause();
}

void UpdateProcedure::stop()
{
    m_down->GetStop();
}

void UpdateProcedure::onStateChanged(int state)
{
    setStep(UpdateSteps::fromDownloadState(state));
    switch (state) {
    case WinHttpDown::Started:
    case WinHttpDown::HeadersReceived:
    case WinHttpDown::Receiving:
        return;
    case WinHttpDown::Completed:
        setButtons(false, false);
        return;
    case WinHttpDown::Stopped:
        // Stopping means starting over: the partial data would only push the next try to a
        // numbered name.
        QFile::remove(m_down->dataFileName());
        [[fallthrough]];
    default:
        // Paused, stopped or failed: the user may try again or close the window.
        m_inProgress = false;
        setButtons(true, false);
        return;
    }
}

void UpdateProcedure::onHttpState(const QString& totalSize, float percent, const QString& speed,
                                  const QString& doneSize)
{
    setRow(TotalSizeRow, totalSize);
    setRow(SpeedRow, speed + u"/s");
    setRow(DoneSizeRow, doneSize);
    setRow(ProgressRow, QString::number(double(percent), 'f', 2) + u'%');
    const int value = int(percent);
    if (value != m_progress) {
        m_progress = value;
        emit progressChanged(value);
    }
}

void UpdateProcedure::tick()
{
    // A question or message box runs its own event loop, in which the step timer goes on
    // firing: a step still waiting for the user must not be taken a second time.
    if (m_stepping || m_finishing)
        return;
    const QScopedValueRollback<bool> stepping(m_stepping, true);
    // One transition per tick: the step is read once, before any step changes it.
    switch (m_step) {
    case UpdateStep::Replacing:
        stepOfferResult();
        return;
    case UpdateStep::Unpacking:
        stepReadResult();
        return;
    case UpdateStep::Downloaded:
        stepVerifyPackage();
        return;
    default:
        return; // downloading, verifying, waiting for the user, or ended
    }
}

void UpdateProcedure::stepVerifyPackage()
{
    if (m_signature->isBusy())
        return; // the signature is still on its way; look again next tick
    const QString package = downloadedPackage();
    if (!m_signatureBytes) {
        QFile::remove(package);
        fail(UpdateStep::SignatureRefused);
        return;
    }
    // Reading a large package takes a while: the window keeps running meanwhile.
    setStep(UpdateStep::Verifying);
    m_verifiedPackage = package;
    m_verification->setFuture(
        QtConcurrent::run([verifier = m_verifier, package, signature = *m_signatureBytes] {
            return verifier.verifyFile(package, signature);
        }));
}

void UpdateProcedure::onVerified()
{
    if (m_step != UpdateStep::Verifying)
        return;
    if (m_verification->result() != PackageVerifier::Result::Valid) {
        QFile::remove(m_verifiedPackage);
        fail(UpdateStep::SignatureRefused);
        return;
    }
    runPackage(m_verifiedPackage);
}

void UpdateProcedure::runPackage(const QString& package)
{
    QFile::setPermissions(package,
                          QFile::permissions(package) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // Only what this package writes may decide what happens next and what is started: a
    // readme or an installer of the same name left by anything earlier goes first.
    QFile::remove(programFile(QString::fromUtf16(UpdateFiles::ReadmeFile)));
    QFile::remove(programFile(UpdateFiles::setupName(m_abbr, m_newVersion)));
    m_packageTicks = 0;
    m_packageFailedToStart = false;
    m_package->setWorkingDirectory(m_programDir);
    m_package->setProgram(package);
    m_package->setArguments({});
    m_package->start();
    setStep(UpdateStep::Unpacking);
}

void UpdateProcedure::stepReadResult()
{
    if (m_package->state() != QProcess::NotRunning) {
        if (++m_packageTicks < PackageRunTickLimit)
            return;
        m_package->kill(); // reaped by the event loop; nothing waits for it here
        fail(UpdateStep::PackageFailed);
        return;
    }
    if (m_packageFailedToStart || m_package->exitStatus() != QProcess::NormalExit ||
        m_package->exitCode() != 0) {
        fail(UpdateStep::PackageFailed);
        return;
    }
    m_readme = readWholeFile(programFile(QString::fromUtf16(UpdateFiles::ReadmeFile)));
    setStep(UpdateStep::Replacing);
}

void UpdateProcedure::stepOfferResult()
{
    if (m_readme.contains(u"setup", Qt::CaseInsensitive)) {
        const bool install = m_ask(
            QuestionTitle, QStringLiteral("程序更新完毕，新文件为【安装文件】，是否现在开始安装？\r\n\r\n"
                                          "选择【是】直接进行安装，选择【否】稍后手动安装\r\n\r\n"
                                          "注：软件安装文件位于软件安装目录内"));
        finishUpdate(install ? programFile(UpdateFiles::setupName(m_abbr, m_newVersion)) : QString());
    } else if (m_readme.contains(u"update", Qt::CaseInsensitive)) {
        const bool restart = m_ask(QuestionTitle, QStringLiteral("程序更新完毕，是否重新打开？"));
        finishUpdate(restart ? programFile(UpdateFiles::mainProgramName()) : QString());
    } else {
        fail(UpdateStep::NoResult);
    }
}

void UpdateProcedure::finishUpdate(const QString& programToStart)
{
    m_finishing = true;
    QFile::remove(programFile(QString::fromUtf16(UpdateFiles::VersionFile)));
    QFile::remove(downloadedPackage());
    QFile::remove(m_packagePath);
    SystemClass ini;
    ini.setINIFileName(programFile(QStringLiteral("info.ini")));
    if (!UpdateSettings::writeVersion(ini, m_newVersion))
        MessageSink::show(MessageTitle, QStringLiteral("新版本号未能写入 info.ini，请检查程序目录是否可写。"),
                          MessageSink::Icon::Warning);
    m_programToStart = programToStart;
    m_versionWriteWait.setRemainingTime(VersionWriteWaitMs);
    startWhenVersionWritten();
}

void UpdateProcedure::startWhenVersionWritten()
{
    // The new program must read its own version. A write queued behind another program's lock
    // is retried from the event loop; it gets a bounded time, looked at from here, so the
    // window never waits on the lock itself.
    if (SystemClass::pendingWriteCount() > 0 && !m_versionWriteWait.hasExpired()) {
        QTimer::singleShot(VersionWriteLookMs, this, &UpdateProcedure::startWhenVersionWritten);
        return;
    }
    m_inProgress = false;
    if (!m_programToStart.isEmpty() && !m_startDetached(m_programToStart, m_programDir))
        MessageSink::show(MessageTitle, u"无法启动程序：" + QDir::toNativeSeparators(m_programToStart),
                          MessageSink::Icon::Critical);
    emit closeRequested();
}

void UpdateProcedure::fail(UpdateStep step)
{
    m_inProgress = false;
    setStep(step);
    setButtons(true, false);
}

bool UpdateProcedure::mayClose() const
{
    if (!m_inProgress)
        return true;
    MessageSink::show(MessageTitle, CloseWarning, MessageSink::Icon::Critical);
    return false;
}

void UpdateProcedure::cleanUpOnClose()
{
    m_signature->cancel();
    if (!m_packagePath.isEmpty())
        QFile::remove(m_packagePath);
    if (const QString completed = m_down->completedFileName(); !completed.isEmpty())
        QFile::remove(completed);
}

void UpdateProcedure::setStep(UpdateStep step)
{
    const bool changed = step != m_step;
    m_step = step;
    setRow(StateRow, UpdateSteps::caption(step));
    if (changed)
        emit stepChanged(step);
}

void UpdateProcedure::setRow(Row row, const QString& text)
{
    if (m_rows[size_t(row)] == text)
        return;
    m_rows[size_t(row)] = text;
    emit rowChanged(row, text);
}

void UpdateProcedure::setButtons(bool start, bool pauseStop)
{
    m_canStart = start;
    m_canPauseStop = pauseStop;
    emit buttonsChanged();
}

QString UpdateProcedure::downloadedPackage() const
{
    const QString completed = m_down->completedFileName();
    return completed.isEmpty() ? m_packagePath : completed;
}

QString UpdateProcedure::programFile(const QString& name) const
{
    return m_programDir + u'/' + name;
}
