#include "core/Addresses.h"

#include <QUrlQuery>

namespace corvane::core {

namespace {
QString& makerSiteInUse()
{
    static QString site = kMakerSite;
    return site;
}

QString& searchEngineInUse()
{
    static QString engine = kSearchEngine;
    return engine;
}

QUrl withQuery(const QString& page, const QList<QPair<QString, QString>>& items)
{
    QUrl url(page);
    QUrlQuery query;
    query.setQueryItems(items);
    url.setQuery(query);
    return url;
}

// A page of the maker's "index.php" for this program.
QUrl applicationPage(const QString& page3)
{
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
    return makerSiteInUse();
}

QString searchEngine()
{
    return searchEngineInUse();
}

void pointSitesAt(const QString& makerSite, const QString& searchEngine)
{
    makerSiteInUse() = makerSite.isEmpty() ? kMakerSite : makerSite;
    searchEngineInUse() = searchEngine.isEmpty() ? kSearchEngine : searchEngine;
}

QString makerHomePage()
{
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
