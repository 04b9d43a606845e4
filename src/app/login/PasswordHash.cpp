/*
 * Wraps libsodium's password hashing: hash makes an Argon2id string with the interactive limits,
 * isHash knows such a string by its prefix, and verify checks a typed password against one. hash
 * and verify both initialise libsodium first.
 */
#include "app/login/PasswordHash.h"

#include <sodium.h>
#include <stdexcept>

namespace corvane::app::PasswordHash {

namespace {
void initialise()
{
    // The static runs sodium_init once per process; a failure is remembered, and each later call
    // throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

QString hash(const QString& password)
{
    initialise();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("no memory to hash the password");
    // crypto_pwhash_str writes a NUL-terminated ASCII string, so fromLatin1 reads it unchanged up
    // to the NUL.
    return QString::fromLatin1(out);
}

bool isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

bool verify(const QString& storedHash, const QString& password)
{
    initialise();
    const QByteArray stored = storedHash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    // A wrong password and a malformed stored string both give false.
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

} // namespace corvane::app::PasswordHash
