#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

namespace corvane::player {

struct PlayerState;
struct PlayerWindow;
class PlayerControls;

// The now-playing title lblTrack in its box picTrackTitle: while title
// scrolling is on (ScrollTitle, settings record 8) the playback tick moves
// it as a marquee; a click switches scrolling on and off; media files
// dropped on the box are played or cued.
class TrackTitle : public QObject {
public:
    // `PlaySong` plays a dropped file; `reset` hides the skin's hover images.
    TrackTitle(PlayerState& state, PlayerControls& controls, const PlayerWindow& window,
               std::function<bool(const QString&)> PlaySong, std::function<void()> reset);

    // The marquee's step of tmrPlay (twips): the title slides in from the
    // right by 40 a tick, sinks once it stands near the left edge, and comes
    // in again from the right.
    void marqueeStep();
    void trackscrollclick();
    void dontscrolltitle();
    void lblTrack_Click() { trackscrollclick(); }
    void picTrackTitle_Click() { trackscrollclick(); }

    // Files dropped on the box, in the drop's order: the first file is
    // played when it is media, every later media file is cued; after each
    // file the address bar's Enter runs, unless its text is blank.
    void picTrackTitle_OLEDragDrop(const QStringList& files);
    // A dropped file plays: the text after its last "." (the whole path
    // without one), lower-cased, is one of the eight the title takes.
    static bool playsWhenDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The label as wide as its caption.
    void fitWidth();

    PlayerState& s_;
    PlayerControls& c_;
    const PlayerWindow& window_;
    std::function<bool(const QString&)> PlaySong_;
};

} // namespace corvane::player
