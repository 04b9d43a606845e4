#pragma once

#include <QString>

namespace corvane::library {

// The text with its leading and trailing blanks removed (blanks only, as the
// stored texts are compared).
QString trimBlanks(const QString& text);

// A track's one-line form: trimmed artist, " - ", trimmed title.
QString TrackText(const QString& artist, const QString& title);

} // namespace corvane::library
