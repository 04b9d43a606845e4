#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>

namespace corvane::test {

// A certificate of the test's own and its key, for an https HttpFixture.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;

    // What a server presents: this certificate and key.
    QSslConfiguration serverConfiguration() const;
    // The certificate's SHA-256 fingerprint (of its DER bytes).
    QByteArray sha256() const;
};

// A self-signed certificate for the host names, made now by the openssl
// program (an EC key on P-256, valid for two days). Throws when openssl is
// missing or fails.
TlsIdentity makeSelfSigned(const QStringList& hosts);

} // namespace corvane::test
