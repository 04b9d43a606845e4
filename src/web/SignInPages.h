#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace corvane::web {

// The two sites the browser signs the logged-in user in to.
enum class SignInSite { Social, WebMail };

// The sign-in pages of the two sites and the scripts that fill them in.
namespace SignInPages {

// The site's address as configured (core::socialSite, core::webMailSignIn).
QUrl configured(SignInSite site);

// The address is the site's sign-in page: https, no user name or password
// in it, the configured host (compared in its ASCII form) and port; for
// the social site the path "/" or none and no query, for the web-mail the
// path beginning with the configured one. Anything else is not, however
// much of the site's name it holds.
bool isSignInPage(SignInSite site, const QUrl& address);
bool isSignInPage(SignInSite site, const QUrl& address, const QUrl& configured);

// The origin a page of the address has, as a page's script reads it
// ("https://host" and ":port" when it is not 443).
QString originOf(const QUrl& address);

// The script that checks (no values) or fills in and sends (the e-mail and
// the password) the site's sign-in form, to be run in an isolated world of
// the page's main frame. It answers true when the page is the site's
// sign-in page in the top frame and its form would go by POST to https on
// the page's own origin; only then does it fill and send. The values are
// JSON literals in its text, never script.
QString script(SignInSite site, const std::optional<std::pair<QString, QString>>& values);

} // namespace SignInPages

} // namespace corvane::web
