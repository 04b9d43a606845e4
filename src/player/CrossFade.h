#pragma once

#include <QString>

class QAction;

namespace corvane::player {

struct PlayerState;
struct PlayerMenus;
class FadeMarker;

// Which alias a new song opens on and how it joins the one before, from
// what plays now (the "a" and "b" devices take turns).
struct AliasChoice {
    QString alias;  // the new song's alias
    bool silent;    // it starts at volume 0 and fades in
    bool fadeInIsB; // the alias fading in is "b" (while the fade runs)
    bool fadeRuns;  // tmrFade runs after the start
};
AliasChoice chooseAlias(bool aPlays, bool bPlays, const QString& CurrentAlias);

// The cross-fade between the song that ends and the next: tmrFade lowers
// the old alias by 2 of 100 a tick and raises the new one by 2 until it
// reaches TargetVolume; the presets set its pace and the marker's distance.
class CrossFade {
public:
    CrossFade(PlayerState& state, PlayerMenus& menus, FadeMarker& marker);

    // The new song on choice.alias has been opened: the fade that follows.
    void begin(const AliasChoice& choice);
    void tmrFade_Timer();
    // A fade waits while the sound is muted, with its timer stopped (a
    // tick every millisecond with "Off" cost a tenth of a core for
    // nothing); the sound back, it goes on.
    bool waiting() const { return waiting_; }
    void soundBack();
    // Pause and stop give a fade up, also one that waits.
    void abandon();

    void mnuQuickFade_Click();
    void mnuMediumFade_Click();
    void mnuLongFade_Click();
    void mnuFadeOff_Click();
    // Runs the first checked preset again (a song shorter than the
    // cross-fade takes the preset's seconds back).
    void rerunCheckedPreset();

private:
    void choose(QAction* item, int intervalMs, int seconds);
    void end(const QString& out);

    PlayerState& s_;
    PlayerMenus& menus_;
    FadeMarker& marker_;
    bool waiting_ = false;
};

} // namespace corvane::player
