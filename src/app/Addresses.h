#pragma once

#include <QString>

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

} // namespace corvane::app
