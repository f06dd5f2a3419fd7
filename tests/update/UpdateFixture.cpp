/*
 * Sets up a complete update scene: a program folder with settings and a version file, a loopback
 * server and a fresh signing key pair. The settings point at the server, so it has to listen
 * before they are written. A test then builds a shell script as the package, signs it and
 * publishes both under the name made from Abbr and NewVersion, which packagePath() uses as well.
 */
#include "UpdateFixture.h"

#include "util/SystemClass.h"

#include <QFile>
#include <sodium.h>

UpdateFixture::UpdateFixture()
    : m_publicKey(crypto_sign_PUBLICKEYBYTES, '\0'), m_secretKey(crypto_sign_SECRETKEYBYTES, '\0')
{
    // sodium_init() returns 1 when the library is already set up, so only a negative value counts
    // as failure. It has to come before the key generation.
    m_ready = m_dir.isValid() && sodium_init() >= 0 && m_server.listen() &&
              crypto_sign_keypair(reinterpret_cast<unsigned char*>(m_publicKey.data()),
                                  reinterpret_cast<unsigned char*>(m_secretKey.data())) == 0;
    writeSettings(updateFolder());
    writeVersionFile(QByteArray(NewVersion) + "\r\n");
}

QString UpdateFixture::updateFolder() const
{
    return m_server.url(QStringLiteral("/uploadimages/2012-3/")).toString();
}

QString UpdateFixture::packagePath() const
{
    return filePath(QStringLiteral("%1_update_%2.exe").arg(QLatin1String(Abbr), QLatin1String(NewVersion)));
}

QString UpdateFixture::iniValue(const QString& key) const
{
    SystemClass ini;
    ini.setINIFileName(m_dir.iniPath());
    return ini.GetIniKey(QStringLiteral("sys"), key);
}

void UpdateFixture::writeSettings(const QString& updateAddress) const
{
    m_dir.writeIni(QByteArray("[user]\r\nshowtime=1\r\n[sys]\r\nSoftNameAbbr=") + Abbr +
                   "\r\nsoftname=Quadrel\r\nband=Velaro\r\nversion=" + InstalledVersion +
                   "\r\nupdateurl=" + updateAddress.toUtf8() + "\r\n");
}

void UpdateFixture::writeVersionFile(const QByteArray& text) const
{
    QFile file(filePath(QStringLiteral("tempVersion.txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

QByteArray UpdateFixture::sign(const QByteArray& content) const
{
    QByteArray signature(crypto_sign_BYTES, '\0');
    // No length is asked for, as a detached signature has the fixed size crypto_sign_BYTES.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(content.constData()),
                         static_cast<unsigned long long>(content.size()),
                         reinterpret_cast<const unsigned char*>(m_secretKey.constData()));
    return signature;
}

QByteArray UpdateFixture::packageScript(const QByteArray& readme, int exitCode, const QByteArray& commands)
{
    QByteArray script = "#!/bin/sh\nprintf '%s' 'unpacked' > unpacked.txt\n" + commands;
    // A null readme writes no readme.txt, while an empty but non-null one writes an empty file.
    // The text sits in single quotes in the script, so it must not contain one.
    if (!readme.isNull())
        script += "printf '%s' '" + readme + "' > readme.txt\n";
    // Padding so the package arrives in several pieces.
    script += "# " + QByteArray(64 * 1024, 'x') + '\n';
    script += "exit " + QByteArray::number(exitCode) + '\n';
    return script;
}

void UpdateFixture::publish(const QByteArray& package, const QByteArray& signature, int chunkDelayMs)
{
    const QByteArray path = QByteArray("/uploadimages/2012-3/") + Abbr + "_update_" + NewVersion + ".exe";
    TestHttpServer::Response response;
    response.body = package;
    response.bodyChunkDelayMs = chunkDelayMs;
    m_server.setRoute(path, response);
    // Without a signature no ".sig" route is added.
    if (!signature.isEmpty()) {
        TestHttpServer::Response sig;
        sig.body = signature;
        m_server.setRoute(path + ".sig", sig);
    }
}
