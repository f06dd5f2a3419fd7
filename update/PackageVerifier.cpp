#include "PackageVerifier.h"

#include <QFile>
#include <sodium.h>

#ifndef QUADREL_UPDATE_PUBLIC_KEY_HEX
#define QUADREL_UPDATE_PUBLIC_KEY_HEX ""
#endif

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

PackageVerifier::Result verifyBytes(const QByteArray& publicKey, const unsigned char* content, qint64 size,
                                    const QByteArray& signature)
{
    if (signature.size() != PackageVerifier::SignatureBytes)
        return PackageVerifier::Result::BadSignature;
    const int rc = crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                               content, static_cast<unsigned long long>(size),
                                               reinterpret_cast<const unsigned char*>(publicKey.constData()));
    return rc == 0 ? PackageVerifier::Result::Valid : PackageVerifier::Result::BadSignature;
}

} // namespace

PackageVerifier PackageVerifier::fromBuildSetting()
{
    return fromHex(QStringLiteral(QUADREL_UPDATE_PUBLIC_KEY_HEX));
}

PackageVerifier PackageVerifier::fromHex(const QString& hex)
{
    const QByteArray text = hex.trimmed().toLatin1().toLower();
    const QByteArray key = QByteArray::fromHex(text);
    if (text.size() != PublicKeyBytes * 2 || key.size() != PublicKeyBytes || key.toHex() != text)
        return PackageVerifier(QByteArray());
    return PackageVerifier(key);
}

PackageVerifier::PackageVerifier(const QByteArray& publicKey) : m_publicKey(publicKey) {}

PackageVerifier::Result PackageVerifier::verify(const QByteArray& content, const QByteArray& signature) const
{
    if (!hasKey())
        return Result::NoKey;
    if (!sodiumReady())
        return Result::BadSignature;
    return verifyBytes(m_publicKey, reinterpret_cast<const unsigned char*>(content.constData()),
                       content.size(), signature);
}

PackageVerifier::Result PackageVerifier::verifyFile(const QString& path, const QByteArray& signature) const
{
    if (!hasKey())
        return Result::NoKey;
    if (!sodiumReady())
        return Result::BadSignature;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return Result::Unreadable;
    // Mapped rather than read, so a large package costs no second copy in memory.
    if (const uchar* mapped = file.map(0, file.size()))
        return verifyBytes(m_publicKey, mapped, file.size(), signature);
    const QByteArray content = file.readAll();
    if (content.size() != file.size())
        return Result::Unreadable;
    return verifyBytes(m_publicKey, reinterpret_cast<const unsigned char*>(content.constData()),
                       content.size(), signature);
}
