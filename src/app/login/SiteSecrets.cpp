#include "app/login/SiteSecrets.h"

#include "platform/SecretStore.h"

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
    bool stored = true;
    // Every column is written, the empty ones too, so nothing left over from
    // an earlier user of the same name can be read for this one.
    for (const QString& field : fields())
        stored = platform::secretStore().write(key(userName, field), passwords.value(field)) == Status::Ok && stored;
    for (const QString& field : fields()) {
        if (stored)
            runOnly_.remove(key(userName, field));
        else
            runOnly_.insert(key(userName, field), passwords.value(field));
    }
    bool anyPassword = false;
    for (const QString& password : passwords)
        anyPassword = anyPassword || !password.isEmpty();
    failed_ = failed_ || (!stored && anyPassword);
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
