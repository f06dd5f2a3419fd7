#pragma once

#include <QByteArray>
#include <QString>

// Checks an update package against its detached Ed25519 signature (64 raw bytes) with the
// maker's public key. The key of a shipped updater is fixed when the suite is built.
class PackageVerifier
{
public:
    static constexpr qsizetype PublicKeyBytes = 32;
    static constexpr qsizetype SignatureBytes = 64;

    enum class Result
    {
        Valid,
        NoKey,
        BadSignature,
        Unreadable
    };

    // The key set at build time; without one every package is refused.
    static PackageVerifier fromBuildSetting();

    // A key of 64 hex digits; any other text gives a verifier without a key.
    static PackageVerifier fromHex(const QString& hex);

    explicit PackageVerifier(const QByteArray& publicKey);

    bool hasKey() const { return m_publicKey.size() == PublicKeyBytes; }

    // Reads the file piece by piece, so memory stays fixed whatever the package size.
    Result verifyFile(const QString& path, const QByteArray& signature) const;
    Result verify(const QByteArray& content, const QByteArray& signature) const;

private:
    QByteArray m_publicKey;
};
