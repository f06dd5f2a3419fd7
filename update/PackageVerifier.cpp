#include "update/PackageVerifier.h"

#include <QFile>
#include <cstring>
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

// A scalar below the group order L: reducing it changes nothing.
bool isCanonicalScalar(const unsigned char* scalar)
{
    unsigned char wide[64] = {};
    std::memcpy(wide, scalar, 32);
    unsigned char reduced[32];
    crypto_core_ed25519_scalar_reduce(reduced, wide);
    return sodium_memcmp(reduced, scalar, 32) == 0;
}

constexpr qsizetype ReadPieceBytes = 1024 * 1024;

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
    if (signature.size() != SignatureBytes)
        return Result::BadSignature;

    // Ed25519 verification, R = [S]B - [h]A with h = SHA-512(R || A || package), computed
    // while the package is read piece by piece: a package of any size costs a fixed amount
    // of memory. Points and scalars are checked as strictly as the one-call verification does.
    const auto* sig = reinterpret_cast<const unsigned char*>(signature.constData());
    const auto* key = reinterpret_cast<const unsigned char*>(m_publicKey.constData());
    const unsigned char* r = sig;
    const unsigned char* s = sig + 32;
    if (!isCanonicalScalar(s) || crypto_core_ed25519_is_valid_point(r) != 1 ||
        crypto_core_ed25519_is_valid_point(key) != 1)
        return Result::BadSignature;

    crypto_hash_sha512_state hashState;
    crypto_hash_sha512_init(&hashState);
    crypto_hash_sha512_update(&hashState, r, 32);
    crypto_hash_sha512_update(&hashState, key, 32);
    QByteArray piece(ReadPieceBytes, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 read = file.read(piece.data(), piece.size());
        if (read < 0)
            return Result::Unreadable;
        if (read == 0)
            break;
        crypto_hash_sha512_update(&hashState, reinterpret_cast<const unsigned char*>(piece.constData()),
                                  static_cast<unsigned long long>(read));
        total += read;
    }
    if (total != file.size())
        return Result::Unreadable;
    unsigned char wide[crypto_hash_sha512_BYTES];
    crypto_hash_sha512_final(&hashState, wide);
    unsigned char h[32];
    crypto_core_ed25519_scalar_reduce(h, wide);

    unsigned char sB[32];
    unsigned char hA[32];
    unsigned char check[32];
    if (crypto_scalarmult_ed25519_base_noclamp(sB, s) != 0 ||
        crypto_scalarmult_ed25519_noclamp(hA, h, key) != 0 || crypto_core_ed25519_sub(check, sB, hA) != 0)
        return Result::BadSignature;
    return sodium_memcmp(check, r, 32) == 0 ? Result::Valid : Result::BadSignature;
}
