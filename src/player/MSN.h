#pragma once

#include <QString>

// The now-playing message to a running messenger.
namespace corvane::MSN {

// Shows (Show true) or clears the now-playing text. Does nothing until the
// message is built.
void MsnNowPlaying(const QString& Text0, const QString& Text1, const QString& Text2, const QString& ContentID,
                   const QString& Format, bool Show, const QString& Category);

} // namespace corvane::MSN
