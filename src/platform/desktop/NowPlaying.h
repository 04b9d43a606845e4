#pragma once

#include <QString>

namespace corvane::platform {

// What the player tells the desktop about the song playing: its artist,
// title and custom text, and the messenger's now-playing text made of them.
struct NowPlaying {
    bool show = false; // false: nothing plays any more
    QString artist;
    QString title;
    QString customText;
    // "\0Music\0" show flag "\0" format "\0" artist "\0" title "\0" custom
    // text "\0" content id "\0" and one NUL character, where each "\0" is
    // the two characters backslash and digit zero.
    QString message;
};

// Builds what the player hands to the desktop; the show flag reads "1" or
// "0". The player always sends the format "{0} - {1} {2}" and no content id.
NowPlaying nowPlaying(bool show, const QString& artist, const QString& title, const QString& customText,
                      const QString& contentId = QString(), const QString& format = QStringLiteral("{0} - {1} {2}"));

// The message without its final NUL character, as text to publish.
QString messageText(const NowPlaying& song);

// Where the now-playing text goes: the player's metadata on the session bus.
class NowPlayingSink {
public:
    virtual ~NowPlayingSink() = default;
    virtual void show(const NowPlaying& song) = 0;
};

// Takes it nowhere: the sink in use while no other is set (no session bus).
class NoNowPlayingSink : public NowPlayingSink {
public:
    void show(const NowPlaying&) override {}
};

NowPlayingSink& nowPlayingSink();
void setNowPlayingSink(NowPlayingSink* sink); // nullptr: back to none

} // namespace corvane::platform
