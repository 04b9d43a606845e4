#pragma once

#include "data/RecordSet.h"

#include <QString>

// Reading and writing tblLogin rows as the log-in form does.
namespace corvane::app::LoginRows {

inline const QString kQuery = QStringLiteral("SELECT * from tblLogin");
inline const QString kTrue = QStringLiteral("True");
inline const QString kFalse = QStringLiteral("False");

inline QString text(const data::RecordSet& rs, const QString& field)
{
    return rs.Fields(field).toString();
}

inline QString flag(bool on)
{
    return on ? kTrue : kFalse;
}

// A stored site credential: kept with one trailing blank, read trimmed.
inline QString stored(const QString& value)
{
    return value + QLatin1Char(' ');
}

// A site password an older file kept in its column: as typed, less the one
// blank the column adds (a password's own blanks are its own).
inline QString unstored(const QString& value)
{
    return value.endsWith(QLatin1Char(' ')) ? value.chopped(1) : value;
}

} // namespace corvane::app::LoginRows
