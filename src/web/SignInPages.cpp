/*
 * Decides whether an address is one of the two sites' sign-in pages and builds the script that
 * checks or fills that page's form. The C++ test compares the address with the configured one; the
 * script repeats the test inside the page from location and also tests the form, so both must
 * agree before anything is filled. script() hands its arguments to kScript's function as a JSON
 * array, and originOf() and the configured path feed the page-side test.
 */
#include "web/SignInPages.h"

#include "core/Addresses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane::web::SignInPages {

namespace {
constexpr int kHttpsPort = 443;

// The page's test and the form's, in the page's isolated world. Every DOM
// call goes through the prototypes, so elements the page names like them
// ("forms", "getAttribute", "submit", ...) cannot stand in for them.
const char* const kScript = R"JS(
(function (site, origin, path, exactPath, values) {
  'use strict';
  if (window.top !== window || location.protocol !== 'https:' || location.origin !== origin)
    return false;
  if (exactPath ? !((location.pathname === path || location.pathname === '') && location.search === '')
                : !location.pathname.startsWith(path))
    return false;
  const byName = Document.prototype.getElementsByName;
  const byId = Document.prototype.getElementById;
  const formsOf = Object.getOwnPropertyDescriptor(Document.prototype, 'forms').get;
  const baseOf = Object.getOwnPropertyDescriptor(Node.prototype, 'baseURI').get;
  const has = Element.prototype.hasAttribute;
  const attribute = Element.prototype.getAttribute;
  const element = (name) => byName.call(document, name)[0] || byId.call(document, name);
  const field = (name) => { const e = element(name); return e instanceof HTMLInputElement ? e : null; };
  const given = (e, name) => (e && has.call(e, name) ? attribute.call(e, name) : null);
  // The form goes by POST to https on this page's origin.
  const postsHere = (form, submitter) => {
    const method = given(submitter, 'formmethod') ?? given(form, 'method') ?? 'get';
    if (method.trim().toLowerCase() !== 'post')
      return false;
    const action = (given(submitter, 'formaction') ?? given(form, 'action') ?? '').trim();
    let target;
    try {
      target = action === '' ? new URL(location.href) : new URL(action, baseOf.call(document));
    } catch (e) {
      return false;
    }
    return target.protocol === 'https:' && target.origin === location.origin;
  };
  let name, password, form, send;
  if (site === 'social') {
    name = field('email');
    password = field('password');
    form = HTMLCollection.prototype.namedItem.call(formsOf.call(document), 'theForm');
    if (!(form instanceof HTMLFormElement) || !postsHere(form, null))
      return false;
    send = () => HTMLFormElement.prototype.submit.call(form);
  } else {
    name = field('login');
    password = field('passwd');
    const button = element('SI');
    const submits = (button instanceof HTMLButtonElement && button.type === 'submit') ||
                    (button instanceof HTMLInputElement && (button.type === 'submit' || button.type === 'image'));
    form = name && name.form;
    if (!submits || !form || button.form !== form || !postsHere(form, button))
      return false;
    send = () => HTMLElement.prototype.click.call(button);
  }
  if (!name || !password || name.form !== form || password.form !== form)
    return false;
  if (values === null)
    return true;
  name.value = values[0];
  password.value = values[1];
  send();
  return true;
})
)JS";

QString hostOf(const QUrl& address)
{
    // The ASCII form in lower case, so a host written in Unicode or in capitals matches its
    // configured form.
    return address.host(QUrl::EncodeUnicode).toLower();
}
} // namespace

QUrl configured(SignInSite site)
{
    return site == SignInSite::Social ? core::socialSite() : core::webMailSignIn();
}

bool isSignInPage(SignInSite site, const QUrl& address)
{
    return isSignInPage(site, address, configured(site));
}

bool isSignInPage(SignInSite site, const QUrl& address, const QUrl& configured)
{
    if (!address.isValid() || address.scheme() != QLatin1String("https") || !address.userInfo().isEmpty())
        return false;
    const QString host = hostOf(address);
    // The empty-host test keeps two addresses that both lack a host from matching each other.
    if (host.isEmpty() || host != hostOf(configured) || address.port(kHttpsPort) != configured.port(kHttpsPort))
        return false;
    // Both paths are compared in their fully encoded form, and the web-mail test is a plain string
    // prefix.
    const QString path = address.path(QUrl::FullyEncoded);
    if (site == SignInSite::Social)
        return (path.isEmpty() || path == QLatin1String("/")) && !address.hasQuery();
    return path.startsWith(configured.path(QUrl::FullyEncoded));
}

QString originOf(const QUrl& address)
{
    QString host = hostOf(address);
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const int port = address.port(kHttpsPort);
    return QStringLiteral("https://") + host + (port == kHttpsPort ? QString() : QLatin1Char(':') + QString::number(port));
}

QString script(SignInSite site, const std::optional<std::pair<QString, QString>>& values)
{
    const QUrl page = configured(site);
    const bool social = site == SignInSite::Social;
    // The arguments follow the function's parameters: site, origin, path, exactPath, values. The
    // social site's page is "/" matched exactly (or an empty path); the web-mail's is the
    // configured path matched as a prefix.
    QJsonArray arguments{social ? QStringLiteral("social") : QStringLiteral("webmail"), originOf(page),
                         social ? QStringLiteral("/") : page.path(QUrl::FullyEncoded), social};
    // Null values make the script only test the page and form and answer; a pair [e-mail,
    // password] makes it fill both fields and send the form.
    if (values)
        arguments.append(QJsonArray{values->first, values->second});
    else
        arguments.append(QJsonValue::Null);
    return QString::fromLatin1(kScript).trimmed() + QStringLiteral(".apply(null, ") +
           QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}

} // namespace corvane::web::SignInPages
