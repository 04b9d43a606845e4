/*
 * GoogleTest picks these PrintTo overloads by argument type, so QString, QUrl and QStringList
 * values show in failure messages as quoted UTF-8 text.
 */
#pragma once
// Qt values in test failure messages as text, not bytes.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << "QUrl(\"" << url.toString().toStdString() << "\")";
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts)
        *out << " \"" << text.toStdString() << '"';
    *out << " }";
}
