#pragma once

#include <QString>
#include <QTimer>

namespace corvane::player {

// What the player knows of the song that plays and of its sound controls,
// read by the window's layout and by the library; and the two timers of the
// sound (the cross-fade steps and the balance sweep).
struct PlayerState {
    PlayerState();

    // The device alias that plays now ("a" or "b"; empty before the first song).
    QString CurrentAlias;
    // During a cross-fade "b" fades in and "a" out; false: the other way round.
    bool FadeInIsB = false;
    // The volume (0 to 100) a song fading in rises to: the volume bar's.
    qint32 TargetVolume = 100;
    // Seconds before a song's end at which the next one starts.
    int CrossfadeSeconds = 5;
    // The cross-fade marker stands at the very end of the bar ("Off"), not
    // CrossfadeSeconds before it; a drag of the marker ends that.
    bool MarkerAtEnd = false;
    // The speed thumb's place on its 0 to 200 scale.
    int SpeedPosition = 100;
    // Files refused in a row; a file that plays sets it back to 0.
    int MissingFileCount = 0;
    bool IsVideo = false;
    bool VisualisationShown = false;
    // The user stopped playback (true until a song plays).
    bool PlaybackStopped = true;
    // A song is being started. The events it lets run cannot start another
    // song (PlaySong refuses) nor step a cross-fade.
    bool SongStarting = false;
    // Frames a second of the current file; 0 while none is loaded.
    qint32 FramesPerSecond = 0;
    // The current file's length as m:ss.
    QString TotalTimeText;
    // Artist and title as cut from the current file's name, untrimmed.
    QString NowArtist;
    QString NowTitle;
    // The user's own now-playing text.
    QString MessengerText;
    // The video window's last left edge (twips) and size ("width,height" in
    // twips, or "Max").
    qint32 VideoLeft = 0;
    QString VideoSize = QStringLiteral("2535,1935");
    // The cross-fade marker is being dragged: the bar does not seek.
    bool FadeMarkerDragging = false;
    // The now-playing title scrolls (settings record 8).
    bool ScrollTitle = true;
    // The visualisation chosen: 1 strobe, 2 party, 3 mood, 4 animation.
    qint16 visual = 0;
    // Set by "Mood Light": the party light's next round turns into the mood light.
    bool FirstLoad = false;

    // One cross-fade step each tick (60, 220, 500 or 1 ms by the preset).
    QTimer tmrFade;
    // One step of the balance sweep each tick.
    QTimer tmrPanning;
};

} // namespace corvane::player
