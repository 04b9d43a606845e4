/*
 * Keeps the addresses in use in one shared record, seeded from the shipped constants, and builds
 * the maker's page addresses from it. The two setters replace entries, and an empty argument puts
 * the shipped value back. The getters read the record on each call, so an address built after a
 * setter call uses the new site.
 */
#include "core/Addresses.h"

#include <QUrlQuery>

namespace corvane::core {

namespace {
// The addresses in use: the shipped ones unless a test pointed them elsewhere.
struct InUse {
    QString makerSite = kMakerSite;
    QString searchEngine = kSearchEngine;
    QString socialSite = kSocialSite;
    QString webMailSignIn = kWebMailSignIn;
};

// Made on the first call and shared by every getter and setter here.
InUse& inUse()
{
    static InUse addresses;
    return addresses;
}

// orShipped("", kMakerSite) gives kMakerSite; any non-empty address is kept as given.
QString orShipped(const QString& address, const QString& shipped)
{
    return address.isEmpty() ? shipped : address;
}

QUrl withQuery(const QString& page, const QList<QPair<QString, QString>>& items)
{
    QUrl url(page);
    QUrlQuery query;
    query.setQueryItems(items);
    // Replaces any query the page already carried; the items keep their given order.
    url.setQuery(query);
    return url;
}

// A page of the maker's "index.php" for this program.
QUrl applicationPage(const QString& page3)
{
    // "help" gives the maker site plus "/index.php?page=applications&page2=Corvane&page3=help",
    // then the referrer and origin items.
    return withQuery(makerSite() + QStringLiteral("/index.php"),
                     {{QStringLiteral("page"), QStringLiteral("applications")},
                      {QStringLiteral("page2"), QStringLiteral("Corvane")},
                      {QStringLiteral("page3"), page3},
                      {QStringLiteral("referrer"), kMakerReferrer},
                      {QStringLiteral("origin"), kAppTitle}});
}
} // namespace

QString makerSite()
{
    return inUse().makerSite;
}

QString searchEngine()
{
    return inUse().searchEngine;
}

void pointSitesAt(const QString& makerSite, const QString& searchEngine)
{
    inUse().makerSite = orShipped(makerSite, kMakerSite);
    inUse().searchEngine = orShipped(searchEngine, kSearchEngine);
}

QUrl socialSite()
{
    return QUrl(inUse().socialSite);
}

QUrl webMailSignIn()
{
    return QUrl(inUse().webMailSignIn);
}

void pointSignInsAt(const QString& socialSite, const QString& webMailSignIn)
{
    inUse().socialSite = orShipped(socialSite, kSocialSite);
    inUse().webMailSignIn = orShipped(webMailSignIn, kWebMailSignIn);
}

QString makerHomePage()
{
    // makerHomePageFrom puts its query after this trailing slash.
    return makerSite() + QLatin1Char('/');
}

QUrl makerHelpPage()
{
    return applicationPage(QStringLiteral("help"));
}

QUrl makerHomePageFrom(const QString& origin)
{
    return withQuery(makerHomePage(), {{QStringLiteral("referrer"), kMakerReferrer}, {QStringLiteral("origin"), origin}});
}

QUrl makerBackgroundPage()
{
    return makerHomePageFrom(QStringLiteral("Corvane_BG"));
}

QUrl makerUpdatePage()
{
    return applicationPage(QStringLiteral("update"));
}

} // namespace corvane::core
