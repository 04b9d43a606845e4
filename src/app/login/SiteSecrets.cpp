#include "app/login/SiteSecrets.h"

#include "platform/desktop/SecretStore.h"

namespace corvane::app {

const QStringList& SiteSecrets::fields()
{
    static const QStringList names = {QStringLiteral("MySpaceP"), QStringLiteral("HotmailP"),
                                      QStringLiteral("FaceBookP")};
    return names;
}

QString SiteSecrets::key(const QString& userName, const QString& field)
{
    return userName + QLatin1Char('/') + field;
}

bool SiteSecrets::store(const QString& userName, const QHash<QString, QString>& passwords)
{
    using Status = platform::SecretStore::Status;
    // Only the columns that hold a password are written, and the first
    // refusal ends the writing: a store that asks the user (a locked or
    // missing keyring) asks once, not once per column.
    bool stored = true;
    for (const QString& field : fields()) {
        const QString password = passwords.value(field);
        if (password.isEmpty())
            continue;
        if (platform::secretStore().write(key(userName, field), password) != Status::Ok) {
            stored = false;
            break;
        }
    }
    for (const QString& field : fields()) {
        if (stored)
            runOnly_.remove(key(userName, field));
        else
            runOnly_.insert(key(userName, field), passwords.value(field));
    }
    failed_ = failed_ || !stored;
    return stored;
}

QString SiteSecrets::read(const QString& userName, const QString& field)
{
    const auto kept = runOnly_.constFind(key(userName, field));
    if (kept != runOnly_.constEnd())
        return *kept;
    // A locked keyring also answers "not found": the password is then
    // unknown for this log-in, never guessed from anywhere else.
    QString secret;
    if (platform::secretStore().read(key(userName, field), secret) != platform::SecretStore::Status::Ok)
        return QString();
    return secret;
}

bool SiteSecrets::takeNotice()
{
    if (!failed_ || told_)
        return false;
    told_ = true;
    return true;
}

void SiteSecrets::clear()
{
    runOnly_.clear();
    failed_ = false;
    told_ = false;
}

SiteSecrets& siteSecrets()
{
    static SiteSecrets secrets;
    return secrets;
}

} // namespace corvane::app
