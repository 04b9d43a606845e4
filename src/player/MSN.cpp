/*
 * Passes the now-playing text to the desktop's now-playing sink, but only while the player's
 * Allow_MSN_Name link allows it.
 */
#include "player/MSN.h"

#include "core/Links.h"
#include "platform/desktop/NowPlaying.h"
#include "player/PlayerWindow.h"

namespace corvane::MSN {

void MsnNowPlaying(const player::PlayerWindow& window, const QString& Text0, const QString& Text1,
                   const QString& Text2, const QString& ContentID, const QString& Format, bool Show,
                   const QString&)
{
    if (!core::call(window.Allow_MSN_Name))
        return;
    platform::nowPlayingSink().show(platform::nowPlaying(Show, Text0, Text1, Text2, ContentID, Format));
}

} // namespace corvane::MSN
