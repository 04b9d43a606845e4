#pragma once

#include "platform/desktop/NowPlaying.h"

#include <QList>

namespace corvane::test {

// Records every song the player hands to the desktop, in order. Put in
// place for its lifetime.
class RecordingNowPlayingSink : public platform::NowPlayingSink {
public:
    RecordingNowPlayingSink() { platform::setNowPlayingSink(this); }
    ~RecordingNowPlayingSink() override { platform::setNowPlayingSink(nullptr); }
    RecordingNowPlayingSink(const RecordingNowPlayingSink&) = delete;
    RecordingNowPlayingSink& operator=(const RecordingNowPlayingSink&) = delete;

    void show(const platform::NowPlaying& song) override { shown.append(song); }

    QList<platform::NowPlaying> shown;
};

} // namespace corvane::test
