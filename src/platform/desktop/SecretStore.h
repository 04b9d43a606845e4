#pragma once

#include <QHash>
#include <QString>

namespace corvane::platform {

// The desktop's store of secrets. Entries are text secrets under a key; the
// program never keeps a secret in a file of its own.
class SecretStore {
public:
    enum class Status {
        Ok,
        NotFound,    // read: no entry under this key
        Unavailable, // no secret service could be reached, or it refused
    };

    virtual ~SecretStore() = default;
    virtual Status write(const QString& key, const QString& secret) = 0;
    // On Ok, `secret` holds the entry; otherwise it is left empty.
    virtual Status read(const QString& key, QString& secret) = 0;
};

// The desktop's Secret Service, through QtKeychain, under the service name
// "Corvane". Never falls back to storing anything in the clear.
class KeychainSecretStore : public SecretStore {
public:
    Status write(const QString& key, const QString& secret) override;
    Status read(const QString& key, QString& secret) override;
};

// Entries held in memory for as long as the object lives. Tests use it in
// place of the desktop's store; `available` false makes it refuse every call.
class MemorySecretStore : public SecretStore {
public:
    Status write(const QString& key, const QString& secret) override;
    Status read(const QString& key, QString& secret) override;

    bool available = true;
    QHash<QString, QString> entries;
};

// The store in use (the desktop's unless a test put another in place).
SecretStore& secretStore();
void setSecretStore(SecretStore* replacement); // nullptr: back to the real one

} // namespace corvane::platform
