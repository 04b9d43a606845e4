/*
 * Wires each of the player's menu actions to the handler on the matching piece of a PlayerPart,
 * and reads or clears the check marks that hold the player's choices. The lambdas capture a
 * pointer to the whole player rather than to a piece, so each handler is looked up on the live
 * player when the entry fires. muted reads the mute entry's tick, and UnTickFades and
 * UnTickPanning clear every item of one preset group.
 */
#include "player/PlayerMenus.h"

#include "core/MenuEntry.h"
#include "player/PlayerPart.h"

#include <QAction>

namespace corvane::player {

bool PlayerMenus::muted() const
{
    // Mute has no flag of its own: the check mark is the state. mnuMusicMute must already be set,
    // because it is dereferenced without a check.
    return mnuMusicMute->isChecked();
}

void PlayerMenus::UnTickFades()
{
    // Every pointer in the list is dereferenced, so all four entries must be set before this is
    // called. The same holds for the five panning entries below.
    for (QAction* item : {mnuQuickFade, mnuMediumFade, mnuLongFade, mnuFadeOff})
        item->setChecked(false);
}

void PlayerMenus::UnTickPanning()
{
    for (QAction* item : {mnuPanInstant, mnuPanQuick, mnuPanMedium, mnuPanLong, mnuPanOff})
        item->setChecked(false);
}

void connectPlayerMenus(PlayerPart& player)
{
    PlayerMenus& m = player.menus;
    // Each lambda keeps this raw pointer, so an entry must not fire after the PlayerPart is
    // destroyed.
    PlayerPart* p = &player;
    core::connectMenuEntry(m.mnuPlay, [p] { p->playback.imgPlayOver_Click(); });
    core::connectMenuEntry(m.mnuPause, [p] { p->playback.imgPauseOver_Click(); });
    core::connectMenuEntry(m.mnuStop, [p] { p->playback.imgStopOver_Click(); });
    core::connectMenuEntry(m.mnuOpenMediaFile, [p] { p->mnuOpenMediaFile_Click(); });
    core::connectMenuEntry(m.mnuMusicMute, [p] { p->sound.mnuMusicMute_Click(); });
    core::connectMenuEntry(m.mnuIncreaseVolume, [p] { p->sound.mnuIncreaseVolume_Click(); });
    core::connectMenuEntry(m.mnuDecreaseVolume, [p] { p->sound.mnuDecreaseVolume_Click(); });
    core::connectMenuEntry(m.mnuIncreaseSpeed, [p] { p->sound.mnuIncreaseSpeed_Click(); });
    core::connectMenuEntry(m.mnuDecreaseSpeed, [p] { p->sound.mnuDecreaseSpeed_Click(); });
    core::connectMenuEntry(m.mnuNormalSpeed, [p] { p->sound.mnuNormalSpeed_Click(); });
    core::connectMenuEntry(m.mnuQuickFade, [p] { p->fade.mnuQuickFade_Click(); });
    core::connectMenuEntry(m.mnuMediumFade, [p] { p->fade.mnuMediumFade_Click(); });
    core::connectMenuEntry(m.mnuLongFade, [p] { p->fade.mnuLongFade_Click(); });
    core::connectMenuEntry(m.mnuFadeOff, [p] { p->fade.mnuFadeOff_Click(); });
    core::connectMenuEntry(m.mnuPanInstant, [p] { p->panning.mnuPanInstant_Click(); });
    core::connectMenuEntry(m.mnuPanQuick, [p] { p->panning.mnuPanQuick_Click(); });
    core::connectMenuEntry(m.mnuPanMedium, [p] { p->panning.mnuPanMedium_Click(); });
    core::connectMenuEntry(m.mnuPanLong, [p] { p->panning.mnuPanLong_Click(); });
    core::connectMenuEntry(m.mnuPanOff, [p] { p->panning.mnuPanOff_Click(); });
    // These reach the actions through order.switches. PlayerPart's constructor copies the pointers
    // in before this call, and RepeatShuffle's setTick skips a null action.
    core::connectMenuEntry(m.mnuRepeat, [p] { p->order.switches.mnuRepeat_Click(); });
    core::connectMenuEntry(m.mnuShuffle, [p] { p->order.switches.mnuShuffle_Click(); });
    core::connectMenuEntry(m.mnuStrobe, [p] { p->video.mnuStrobe_Click(); });
    core::connectMenuEntry(m.mnuParty, [p] { p->video.mnuParty_Click(); });
    core::connectMenuEntry(m.mnuMood, [p] { p->video.mnuMood_Click(); });
    core::connectMenuEntry(m.mnuAnim, [p] { p->video.mnuAnim_Click(); });
    core::connectMenuEntry(m.mnuNone, [p] { p->video.mnuNone_Click(); });
}

} // namespace corvane::player
