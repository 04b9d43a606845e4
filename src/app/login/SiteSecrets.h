#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace corvane::app {

// The users' web-site passwords (the columns MySpaceP, HotmailP, FaceBookP
// of tblLogin). They live in the desktop's secret store, under the user name
// and the column's name; the columns themselves hold only one blank. When
// the store cannot be reached they are kept in memory for this run only.
class SiteSecrets {
public:
    static const QStringList& fields();

    // Stores one user's site passwords (column name -> password): those that
    // are not empty, until the store refuses one. False then: all of them
    // are kept for this run only.
    bool store(const QString& userName, const QHash<QString, QString>& passwords);

    // A user's site password for one column; empty when none is known.
    QString read(const QString& userName, const QString& field);

    // Only once per run is the user told that passwords could not be stored.
    // True the first time it is asked after a failed store.
    bool takeNotice();

    // Forgets what was kept for this run (the program ends).
    void clear();

private:
    static QString key(const QString& userName, const QString& field);

    QHash<QString, QString> runOnly_;
    bool failed_ = false;
    bool told_ = false;
};

// The one set of site passwords of this run.
SiteSecrets& siteSecrets();

} // namespace corvane::app
