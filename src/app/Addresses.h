#pragma once

#include <QString>
#include <QUrl>

namespace corvane::app {

// The application's title, used by message boxes without a title of their own.
inline const QString kAppTitle = QStringLiteral("Corvane");
inline const QString kMakerName = QStringLiteral("Brackwell");

// The maker's pages and the outside services the browser reaches. They are
// kept here, in one place, so a deployment can point them elsewhere.
inline const QString kMakerHomePage = QStringLiteral("http://www.brackwell.example/corvane/");
inline const QString kMakerHelpPage = QStringLiteral("http://www.brackwell.example/corvane/help.php");
inline const QString kMakerUpdatePage = QStringLiteral("http://www.brackwell.example/corvane/update.php");
inline const QString kMakerBackgroundPage = QStringLiteral("http://www.brackwell.example/corvane/background.php");
inline const QString kSearchEngine = QStringLiteral("http://www.search.example/search");
inline const QString kWebMailSignIn = QStringLiteral("http://login.webmail.example/login.srf");
inline const QString kSocialSignIn = QStringLiteral("http://login.social.example/index.cfm");
// The referrer the maker's pages are told.
inline const QString kMakerReferrer = QStringLiteral("corvane-desktop");

// The background page ("referrer" and "origin" Corvane_BG).
QUrl makerBackgroundPage();
// The update page for this program ("page", "page2", "page3", "referrer",
// "origin").
QUrl makerUpdatePage();

} // namespace corvane::app
