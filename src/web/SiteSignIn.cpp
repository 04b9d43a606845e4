/*
 * Runs the automatic sign-in in two asynchronous steps for each tab and site. pageLoaded() runs
 * the check-only script on a matching page; its answer, if this object, the page and the tab's
 * page are all still the same, leads to signIn(), which checks again, reads the credentials and
 * calls send() with the fill-in script. sent_ records what each tab has sent, and userNavigates()
 * clears a tab's record.
 */
#include "web/SiteSignIn.h"

#include "core/ErrorStyle.h"
#include "core/Links.h"
#include "web/WebPart.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace corvane::web {

SiteSignIn::SiteSignIn(WebPart& web) : web_(web) {}

SiteSignIn::~SiteSignIn()
{
    *alive_ = false; // a script's answer still on its way finds nobody
}

bool SiteSignIn::allowed() const
{
    return core::call(web_.window.signInAllowed);
}

void SiteSignIn::pageLoaded(int Index)
{
    if (!allowed())
        return;
    QWebEnginePage* page = web_.page(Index);
    if (!page)
        return;
    const QUrl address = page->url();
    for (const SignInSite site : {SignInSite::Social, SignInSite::WebMail}) {
        // sent_.value() gives an empty set for a tab not yet seen.
        if (!SignInPages::isSignInPage(site, address) || sent_.value(Index).contains(static_cast<int>(site)))
            continue;
        if (core::call(web_.window.siteEmail, site).isEmpty())
            continue; // nothing stored for this site
        // The callback may run after this object or the page is gone: the weak pointer expires
        // when this object, and with it alive_, is destroyed, and the QPointer turns null when the
        // page is deleted.
        std::weak_ptr<bool> alive = alive_;
        QPointer<QWebEnginePage> checked = page;
        page->runJavaScript(SignInPages::script(site, std::nullopt), QWebEngineScript::ApplicationWorld,
                            [this, alive, checked, Index, site, address](const QVariant& fit) {
                                // The tab may also have been given another page while the script
                                // ran.
                                if (!fit.toBool() || alive.expired() || !checked || checked != web_.page(Index))
                                    return;
                                core::atQtEdge([&] { signIn(Index, site, address); });
                            });
    }
}

void SiteSignIn::signIn(int Index, SignInSite site, const QUrl& checkedAddress)
{
    QWebEnginePage* page = web_.page(Index);
    // Everything is checked again because the page may have moved on between the check and its
    // answer.
    if (!page || page->url() != checkedAddress || sent_.value(Index).contains(static_cast<int>(site)) || !allowed())
        return;
    const QString name = core::call(web_.window.siteEmail, site);
    if (name.isEmpty())
        return;
    const QString password = core::call(web_.window.sitePassword, site);
    if (password.isEmpty())
        return;
    sent_[Index].insert(static_cast<int>(site));
    if (site == SignInSite::Social)
        LoginToMySpace(name, password, Index);
    else
        LoginToHotmail(name, password, Index);
}

void SiteSignIn::userNavigates(int Index)
{
    sent_.remove(Index);
}

void SiteSignIn::LoginToHotmail(const QString& strName, const QString& strPass, int BrowserNum)
{
    send(SignInSite::WebMail, strName, strPass, BrowserNum);
}

void SiteSignIn::LoginToMySpace(const QString& strName, const QString& strPass, int BrowserNum)
{
    send(SignInSite::Social, strName, strPass, BrowserNum);
}

void SiteSignIn::send(SignInSite site, const QString& strName, const QString& strPass, int BrowserNum)
{
    // The fill-in script tests the page and form once more before it fills them, so a page that
    // has navigated meanwhile is not filled.
    if (QWebEnginePage* page = web_.page(BrowserNum))
        page->runJavaScript(SignInPages::script(site, std::make_pair(strName, strPass)),
                            QWebEngineScript::ApplicationWorld);
}

} // namespace corvane::web
