#pragma once

#include "web/SignInPages.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

namespace corvane::web {

class WebPart;

// Signs the logged-in user in to the two sites when a tab has loaded one of
// their sign-in pages, with the credentials stored for that user, and on no
// other page. It runs only while the log-in form allows several users and
// the automatic log-in is on. The page's address must be the site's sign-in
// page (SignInPages::isSignInPage); a script in an isolated world of the
// page's main frame then checks the form (a POST to https on the page's own
// origin) before the password is read from the secret store, and a second
// one fills it in and sends it. A tab sends each site once, until the user
// goes back, forward or loads the tab again; a page that loads again after
// a refused sign-in is not sent again. Empty credentials send nothing.
class SiteSignIn {
public:
    explicit SiteSignIn(WebPart& web);
    ~SiteSignIn();

    // A page of tab Index has loaded (its main frame).
    void pageLoaded(int Index);
    // The user asks tab Index to go back, forward or load again.
    void userNavigates(int Index);

    // Fill in and send the site's form in the page of tab BrowserNum.
    void LoginToHotmail(const QString& strName, const QString& strPass, int BrowserNum);
    void LoginToMySpace(const QString& strName, const QString& strPass, int BrowserNum);

private:
    bool allowed() const;
    // The page checked out: the credentials, then the form sent.
    void signIn(int Index, SignInSite site, const QUrl& checkedAddress);
    void send(SignInSite site, const QString& strName, const QString& strPass, int BrowserNum);

    WebPart& web_;
    QHash<int, QSet<int>> sent_; // tab -> the sites (SignInSite) it has sent
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace corvane::web
