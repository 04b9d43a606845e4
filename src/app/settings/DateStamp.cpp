/*
 * Turns dates into eight-digit yyyyMMdd stamps and back, taking today from the platform clock.
 * daysSince rests on readDateStamp, so any stamp that readDateStamp rejects yields no age.
 */
#include "app/settings/DateStamp.h"

#include "platform/system/Clock.h"

namespace corvane::app {

QString DateStamp(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString DateStamp()
{
    return DateStamp(platform::clock().now().date());
}

std::optional<QDate> readDateStamp(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.size() != 8)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Eight digits can still name no day, such as month 13 or day 00, and QDate marks those
    // invalid.
    const QDate date(text.left(4).toInt(), text.mid(4, 2).toInt(), text.right(2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<qint64> daysSince(const QString& stored)
{
    const std::optional<QDate> date = readDateStamp(stored);
    if (!date)
        return std::nullopt;
    // A stamp later than today gives a negative count.
    return date->daysTo(platform::clock().now().date());
}

} // namespace corvane::app
