#include "UpdateProcedure.h"

#include "FileC.h"
#include "HttpFetcher.h"
#include "MessageSink.h"
#include "SystemClass.h"
#include "UpdateAddress.h"
#include "UpdateFiles.h"
#include "UpdateSettings.h"
#include "WinHttpDown.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

const QString QuestionTitle = QStringLiteral("安装提示");
const QString MessageTitle = QStringLiteral("操作提示");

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

QString UpdateProcedure::stateText(int state)
{
    switch (state) {
    case 1:
        return QStringLiteral("发送请求...");
    case 2:
        return QStringLiteral("获取远程文件信息...");
    case 3:
        return QStringLiteral("开始接收数据...");
    case 4:
        return QStringLiteral("下载被终止...");
    case 5:
        return QStringLiteral("停止下载");
    case 6:
        return QStringLiteral("暂停下载");
    case 7:
        return QStringLiteral("连接服务器失败");
    case 8:
        return QStringLiteral("发送请求失败");
    case 9:
        return QStringLiteral("下载完毕");
    case 10:
        return QStringLiteral("保存路径出错");
    default:
        return {};
    }
}

QString UpdateProcedure::unpackingText()
{
    return QStringLiteral("正在解压缩文件...");
}

QString UpdateProcedure::replacingText()
{
    return QStringLiteral("正在替换文件");
}

QString UpdateProcedure::signatureRefusedText()
{
    return QStringLiteral("更新包签名校验失败，未运行更新包");
}

QString UpdateProcedure::packageFailedText()
{
    return QStringLiteral("更新包运行失败，更新未完成");
}

QString UpdateProcedure::noResultText()
{
    return QStringLiteral("更新包未留下更新说明，更新未完成");
}

QString UpdateProcedure::noAddressText()
{
    return QStringLiteral("未设置更新地址，无法下载");
}

QString UpdateProcedure::noVersionText()
{
    return QStringLiteral("未找到新版本信息");
}

QString UpdateProcedure::closeWarningText()
{
    return QStringLiteral("升级程序尚未完成，请稍后......\r\n\r\n"
                          "【警告】：如果中途退出升级程序，将会造成不可预知的错误，请谨慎操作！");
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

    m_rows[SavePathRow] = m_programDir + u"/temp";
    if (m_packagePath.isEmpty())
        m_rows[StateRow] = noVersionText();
}

void UpdateProcedure::start()
{
    if (m_packagePath.trimmed().isEmpty()) {
        emit closeRequested();
        return;
    }
    if (m_downloadAddress.isEmpty()) {
        setRow(StateRow, noAddressText());
        return;
    }
    m_inProgress = true;
    setButtons(false, true);
    // A package left by an interrupted earlier run would push this download to a numbered name.
    if (QFileInfo::exists(m_packagePath))
        QFile::remove(m_packagePath);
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
    setRow(StateRow, stateText(state));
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
    if (m_stepping)
        return;
    const QScopedValueRollback<bool> stepping(m_stepping, true);
    // One transition per tick: the state is read once, before any step changes it.
    const QString state = m_rows[StateRow];
    if (state == replacingText())
        stepOfferResult();
    else if (state == unpackingText())
        stepReadResult();
    else if (state == stateText(WinHttpDown::Completed))
        stepRunPackage();
}

void UpdateProcedure::stepRunPackage()
{
    if (m_signature->isBusy())
        return; // the signature is still on its way; look again next tick
    const QString package = downloadedPackage();
    if (!m_signatureBytes ||
        m_verifier.verifyFile(package, *m_signatureBytes) != PackageVerifier::Result::Valid) {
        QFile::remove(package);
        fail(signatureRefusedText());
        return;
    }
    QFile::setPermissions(package,
                          QFile::permissions(package) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // Only a readme written by this package may decide what happens next.
    QFile::remove(programFile(QString::fromUtf16(UpdateFiles::ReadmeFile)));
    m_packageTicks = 0;
    m_packageFailedToStart = false;
    m_package->setWorkingDirectory(m_programDir);
    m_package->setProgram(package);
    m_package->setArguments({});
    m_package->start();
    setRow(StateRow, unpackingText());
}

void UpdateProcedure::stepReadResult()
{
    if (m_package->state() != QProcess::NotRunning) {
        if (++m_packageTicks < PackageRunTickLimit)
            return;
        m_package->kill();
        m_package->waitForFinished(1000);
        fail(packageFailedText());
        return;
    }
    if (m_packageFailedToStart || m_package->exitStatus() != QProcess::NormalExit ||
        m_package->exitCode() != 0) {
        fail(packageFailedText());
        return;
    }
    m_readme = readWholeFile(programFile(QString::fromUtf16(UpdateFiles::ReadmeFile)));
    setRow(StateRow, replacingText());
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
        fail(noResultText());
    }
}

void UpdateProcedure::finishUpdate(const QString& programToStart)
{
    QFile::remove(programFile(QString::fromUtf16(UpdateFiles::VersionFile)));
    QFile::remove(downloadedPackage());
    QFile::remove(m_packagePath);
    m_inProgress = false;
    SystemClass ini;
    ini.setINIFileName(programFile(QStringLiteral("info.ini")));
    if (!UpdateSettings::writeVersion(ini, m_newVersion))
        MessageSink::show(MessageTitle, QStringLiteral("新版本号未能写入 info.ini，请检查程序目录是否可写。"),
                          MessageSink::Icon::Warning);
    // Started after the version is recorded, so the new program reads its own version.
    if (!programToStart.isEmpty() && !m_startDetached(programToStart, m_programDir))
        MessageSink::show(MessageTitle, u"无法启动程序：" + QDir::toNativeSeparators(programToStart),
                          MessageSink::Icon::Critical);
    emit closeRequested();
}

void UpdateProcedure::fail(const QString& text)
{
    m_inProgress = false;
    setRow(StateRow, text);
    setButtons(true, false);
}

bool UpdateProcedure::mayClose() const
{
    if (!m_inProgress)
        return true;
    MessageSink::show(MessageTitle, closeWarningText(), MessageSink::Icon::Critical);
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
