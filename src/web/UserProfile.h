#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QObject;
class QWebEngineProfile;
class QWebEnginePage;

namespace corvane::web {

// The browser profile of the user who is logged in: cookies, cache and site
// data on disk in a folder of that user's own, shared by every page of the
// window. It is made at log-in and released at log-out, after its pages.
// Before anyone has logged in, pages get a profile that keeps nothing.
class UserProfile {
public:
    // The folder of a user's pages: under the user's data folder, named by
    // a hash of the user name, so no name can reach another folder.
    static QString folderFor(const QString& userName);

    // The user's profile from now on (made when a page first needs it);
    // another user's is released first.
    void open(const QString& userName);
    // Deletes the pages still made from the profile (their views are hidden
    // first), then the profile itself. A page whose dialog still waits goes
    // once the dialog has returned, and the profile after it.
    void release();

    // A new page of the profile, owned by `parent`.
    QWebEnginePage* newPage(QObject* parent);
    // The user whose profile is open; empty for none.
    QString userName() const { return userName_; }
    // The profile pages are made of: the user's, or before any log-in one
    // that keeps nothing; made on first use.
    QWebEngineProfile* profile();

private:
    QWebEngineProfile* profile_ = nullptr;
    QString userName_;
    QList<QPointer<QWebEnginePage>> pages_;
};

// The program's one profile holder. Released by the windows' unload, while
// the application object still exists.
UserProfile& userProfile();

} // namespace corvane::web
