#include "update/UpdateLauncher.h"

#include "update/UpdateAddress.h"
#include "update/UpdateFiles.h"
#include "update/UpdateSettings.h"
#include "util/FileC.h"
#include "util/HttpFetcher.h"
#include "util/SystemClass.h"

#include <QDir>
#include <QProcess>

UpdateLauncher::UpdateLauncher(const QString& programDir, QObject* parent)
    : QObject(parent), m_programDir(QDir::cleanPath(programDir)),
      m_updaterProgram(m_programDir + u'/' + UpdateFiles::updaterProgramName()),
      m_fetch(new HttpFetcher(this))
{
    connect(m_fetch, &HttpFetcher::finished, this, &UpdateLauncher::onVersionFetched);
}

void UpdateLauncher::start()
{
    if (m_running)
        return;
    SystemClass ini;
    ini.setINIFileName(m_programDir + u"/info.ini");
    const UpdateSettings settings = UpdateSettings::read(ini);
    m_installedVersion = settings.version;
    const QUrl url =
        UpdateAddress::fileInFolder(settings.address, UpdateFiles::newestVersionName(settings.abbr));
    if (!UpdateFiles::isPlainName(settings.abbr) || !url.isValid()) {
        finish(Outcome::NoAddress);
        return;
    }
    m_running = true;
    m_fetch->setMaxBytes(MaxVersionBytes);
    m_fetch->setTimeoutMs(FetchTimeoutMs);
    m_fetch->fetch(url);
}

void UpdateLauncher::onVersionFetched(const FetchResult& result)
{
    if (!result.ok) {
        finish(Outcome::FetchFailed);
        return;
    }
    const QString version = QString::fromUtf8(result.body).trimmed();
    if (!UpdateFiles::isPlainName(version)) {
        finish(Outcome::BadVersion);
        return;
    }
    if (version == m_installedVersion) {
        finish(Outcome::UpToDate);
        return;
    }
    const QString versionFile = m_programDir + u'/' + QString::fromUtf16(UpdateFiles::VersionFile);
    if (!FileC().Save_File(versionFile, version, -1)) {
        finish(Outcome::WriteFailed);
        return;
    }
    finish(QProcess::startDetached(m_updaterProgram, {}, m_programDir) ? Outcome::Started
                                                                       : Outcome::StartFailed);
}

void UpdateLauncher::finish(Outcome outcome)
{
    m_running = false;
    emit finished(outcome);
}

QString UpdateLauncher::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Started:
        return {};
    case Outcome::UpToDate:
        return QStringLiteral("当前已是最新版本，无需更新。");
    case Outcome::NoAddress:
        return QStringLiteral(
            "未设置更新地址（info.ini 中 [sys] 的 updateurl 与 SoftNameAbbr），无法检查更新。");
    case Outcome::FetchFailed:
        return QStringLiteral("无法获取最新版本信息，请检查网络连接后重试。");
    case Outcome::BadVersion:
        return QStringLiteral("更新服务器返回的版本号无效，已取消更新。");
    case Outcome::WriteFailed:
        return QStringLiteral("无法写入 tempVersion.txt，请检查程序目录是否可写。");
    case Outcome::StartFailed:
        return QStringLiteral("无法启动升级程序 LumoraUpdate。");
    }
    return {};
}
