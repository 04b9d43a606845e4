/*
 * Makes a throwaway server identity by running the openssl program into a temporary folder and
 * reading the PEM files it writes back into Qt's certificate and key types. The identity then
 * gives a server configuration, or its certificate's fingerprint for a client to compare against.
 */
#include "support/TlsIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace corvane::test {

QSslConfiguration TlsIdentity::serverConfiguration() const
{
    // Starting from the default configuration keeps its other settings, such as the allowed
    // protocols.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // On a server, VerifyNone means the client is not asked for a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QByteArray TlsIdentity::sha256() const
{
    return certificate.digest(QCryptographicHash::Sha256);
}

TlsIdentity makeSelfSigned(const QStringList& hosts)
{
    // The folder and both PEM files are deleted when the function returns, after they have been
    // read.
    QTemporaryDir dir;
    QStringList names;
    for (const QString& host : hosts)
        names << QStringLiteral("DNS:") + host;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + hosts.value(0), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=") + names.join(QLatin1Char(',')), QStringLiteral("-keyout"),
                   dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                   dir.filePath(QStringLiteral("cert.pem"))});
    // A program that never starts, as when openssl is not installed, makes waitForFinished return
    // false. A crash or a nonzero exit also throws, with openssl's error output attached.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        throw std::runtime_error("openssl could not make a certificate: " + openssl.readAllStandardError().toStdString());
    QFile certificate(dir.filePath(QStringLiteral("cert.pem")));
    QFile key(dir.filePath(QStringLiteral("key.pem")));
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        throw std::runtime_error("openssl wrote no certificate");
    // The key was written without a passphrase (-nodes), so it is read as an unencrypted EC key in
    // PEM.
    TlsIdentity identity{QSslCertificate(certificate.readAll(), QSsl::Pem), QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem)};
    // The isNull checks catch files that exist but do not parse.
    if (identity.certificate.isNull() || identity.key.isNull())
        throw std::runtime_error("the certificate made by openssl cannot be read");
    return identity;
}

} // namespace corvane::test
