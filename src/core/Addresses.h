#pragma once

#include <QString>
#include <QUrl>

namespace corvane::core {

// The application's title, used by message boxes without a title of their own.
inline const QString kAppTitle = QStringLiteral("Corvane");
inline const QString kMakerName = QStringLiteral("Brackwell");

// The maker's site and the outside services the browser reaches. They are
// kept here, in one place, so a deployment can point them elsewhere.
inline const QString kMakerSite = QStringLiteral("http://www.brackwell.example");
inline const QString kSearchEngine = QStringLiteral("http://www.search.example");
// The two sites the browser signs the user in to: the social site, whose
// home page ("/") holds its sign-in form, and the web-mail's sign-in page
// (its path starts every address of that page).
inline const QString kSocialSite = QStringLiteral("https://www.social.example/");
inline const QString kWebMailSignIn = QStringLiteral("https://login.webmail.example/login.srf");
// The referrer the maker's pages are told.
inline const QString kMakerReferrer = QStringLiteral("corvane-desktop");

// Where the maker's pages and the web search are reached: kMakerSite and
// kSearchEngine, unless a test has pointed them at a server of its own.
QString makerSite();
QString searchEngine();
// Points both at other sites ("http://" and a host); empty texts put the
// constants back.
void pointSitesAt(const QString& makerSite, const QString& searchEngine);

// Where the two sign-ins are: kSocialSite and kWebMailSignIn, unless a test
// has pointed them at a server of its own.
QUrl socialSite();
QUrl webMailSignIn();
// Points both elsewhere; empty texts put the constants back.
void pointSignInsAt(const QString& socialSite, const QString& webMailSignIn);

// The maker's home page: the site and "/".
QString makerHomePage();
// The home page as this program opens it from one of its places: "referrer"
// and "origin" (that place).
QUrl makerHomePageFrom(const QString& origin);
// The online help ("page", "page2", "page3", "referrer", "origin").
QUrl makerHelpPage();
// The background page ("referrer" and "origin" Corvane_BG).
QUrl makerBackgroundPage();
// The update page for this program ("page", "page2", "page3", "referrer",
// "origin").
QUrl makerUpdatePage();

} // namespace corvane::core
