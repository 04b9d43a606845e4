#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace corvane::app {

// A date as the settings rows keep it: eight digits, yyyymmdd.
QString DateStamp(const QDate& date);
// Today's stamp by the program's clock.
QString DateStamp();

// The date a stored stamp names; nothing for 0, an empty text, a text that is
// not eight digits or digits that name no date.
std::optional<QDate> readDateStamp(const QString& stored);

// Whole days from the stored stamp's date to today (by the clock); nothing
// when the stamp names no date.
std::optional<qint64> daysSince(const QString& stored);

} // namespace corvane::app
