#pragma once

#include <QString>

// Log-in passwords are stored only as Argon2id hashes (libsodium's
// crypto_pwhash_str), never as the password itself.
namespace corvane::app::PasswordHash {

// The hash of a password as typed. Throws std::runtime_error when libsodium
// cannot make one (out of memory).
QString hash(const QString& password);

// True for a stored text that is an Argon2id hash; anything else is a
// password kept in the clear by an older file.
bool isHash(const QString& stored);

// True when the password matches the stored hash.
bool verify(const QString& storedHash, const QString& password);

} // namespace corvane::app::PasswordHash
