/*
 * Builds the maker's background and update addresses by attaching fixed query items to the base
 * pages declared in Addresses.h. Both go through one helper that sets the query on the parsed base
 * page.
 */
#include "app/Addresses.h"

#include <QUrlQuery>

namespace corvane::app {

namespace {
QUrl withQuery(const QString& page, const QList<QPair<QString, QString>>& items)
{
    // Items keep the order given, so the update page's query reads page, page2, page3, referrer,
    // origin. A key listed twice would appear twice.
    QUrl url(page);
    QUrlQuery query;
    query.setQueryItems(items);
    url.setQuery(query);
    return url;
}
} // namespace

QUrl makerBackgroundPage()
{
    return withQuery(kMakerBackgroundPage,
                     {{QStringLiteral("referrer"), kMakerReferrer}, {QStringLiteral("origin"), QStringLiteral("Corvane_BG")}});
}

QUrl makerUpdatePage()
{
    return withQuery(kMakerUpdatePage, {{QStringLiteral("page"), QStringLiteral("applications")},
                                        {QStringLiteral("page2"), QStringLiteral("Corvane")},
                                        {QStringLiteral("page3"), QStringLiteral("update")},
                                        {QStringLiteral("referrer"), kMakerReferrer},
                                        {QStringLiteral("origin"), kAppTitle}});
}

} // namespace corvane::app
