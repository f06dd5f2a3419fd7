#pragma once

#include "TestHttpServer.h"
#include "TestProgramDir.h"
#include "update/PackageVerifier.h"

#include <QByteArray>
#include <QString>

// A program folder with info.ini and "tempVersion.txt", a loopback update server, and a
// signing key pair made for the test, so packages can be signed as the maker would.
class UpdateFixture
{
public:
    static constexpr char Abbr[] = "lq";
    static constexpr char InstalledVersion[] = "1.0";
    static constexpr char NewVersion[] = "2.0";

    UpdateFixture();

    bool isReady() const { return m_ready; }
    QString programDir() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    TestHttpServer& server() { return m_server; }

    // The folder address on the test server, as info.ini holds it.
    QString updateFolder() const;
    QString packagePath() const;
    QString iniValue(const QString& key) const;

    void writeSettings(const QString& updateAddress) const;
    void writeVersionFile(const QByteArray& text) const;

    PackageVerifier verifier() const { return PackageVerifier(m_publicKey); }
    QByteArray sign(const QByteArray& content) const;

    // A package as the maker ships it: unpacks into the working folder (the program folder),
    // leaving "readme.txt" with the given text and the mark "unpacked.txt"; commands (shell)
    // run before the readme is written.
    static QByteArray packageScript(const QByteArray& readme, int exitCode = 0,
                                    const QByteArray& commands = {});
    QString unpackedMark() const { return filePath(QStringLiteral("unpacked.txt")); }

    // Serves the package of the new version and, unless empty, its signature.
    void publish(const QByteArray& package, const QByteArray& signature, int chunkDelayMs = 0);

private:
    TestProgramDir m_dir;
    TestHttpServer m_server;
    QByteArray m_publicKey;
    QByteArray m_secretKey;
    bool m_ready = false;
};
