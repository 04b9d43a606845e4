#pragma once

#include <QString>

namespace corvane::player {
struct PlayerWindow;
}

// The now-playing message: what the player tells the desktop about the song
// playing, as the messenger's now-playing text.
namespace corvane::MSN {

// Shows (Show true) or clears the now-playing text made of the artist
// (Text0), the title (Text1) and the user's own text (Text2), and hands it to
// the now-playing sink (platform::nowPlayingSink). Nothing happens while the
// preference "Show what I'm listening to" (the player's link
// Allow_MSN_Name) is off. Category is not used: the text's category is
// always "Music".
void MsnNowPlaying(const player::PlayerWindow& window, const QString& Text0, const QString& Text1,
                   const QString& Text2, const QString& ContentID, const QString& Format, bool Show,
                   const QString& Category);

} // namespace corvane::MSN
