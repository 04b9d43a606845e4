#include "player/PlayerMenus.h"

#include "app/MenuTree.h"
#include "core/ErrorStyle.h"
#include "player/PlayerPart.h"

#include <QAction>

namespace corvane::player {

namespace {

QAction* entry(const app::MenuTree& tree, const char* name)
{
    return tree.action(QLatin1String(name));
}

template <class Handler>
void connectEntry(QAction* action, Handler handler)
{
    QObject::connect(action, &QAction::triggered, action, [action, handler](bool checked) {
        if (action->isCheckable())
            action->setChecked(!checked);
        core::skipOnError(handler);
    });
    action->setEnabled(true);
}

} // namespace

PlayerMenus::PlayerMenus(const app::MenuTree& tree)
    : mnuPlay(entry(tree, "mnuPlay")),
      mnuPause(entry(tree, "mnuPause")),
      mnuStop(entry(tree, "mnuStop")),
      mnuOpenMediaFile(entry(tree, "mnuOpenMediaFile")),
      mnuMusicMute(entry(tree, "mnuMusicMute")),
      mnuIncreaseVolume(entry(tree, "mnuIncreaseVolume")),
      mnuDecreaseVolume(entry(tree, "mnuDecreaseVolume")),
      mnuIncreaseSpeed(entry(tree, "mnuIncreaseSpeed")),
      mnuDecreaseSpeed(entry(tree, "mnuDecreaseSpeed")),
      mnuNormalSpeed(entry(tree, "mnuNormalSpeed")),
      mnuQuickFade(entry(tree, "mnuQuickFade")),
      mnuMediumFade(entry(tree, "mnuMediumFade")),
      mnuLongFade(entry(tree, "mnuLongFade")),
      mnuFadeOff(entry(tree, "mnuFadeOff")),
      mnuPanInstant(entry(tree, "mnuPanInstant")),
      mnuPanQuick(entry(tree, "mnuPanQuick")),
      mnuPanMedium(entry(tree, "mnuPanMedium")),
      mnuPanLong(entry(tree, "mnuPanLong")),
      mnuPanOff(entry(tree, "mnuPanOff")),
      mnuCrossfade(tree.menu(QStringLiteral("mnuCrossfade")))
{
}

bool PlayerMenus::muted() const
{
    return mnuMusicMute->isChecked();
}

void PlayerMenus::UnTickFades()
{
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
    PlayerPart* p = &player;
    connectEntry(m.mnuPlay, [p] { p->playback.imgPlayOver_Click(); });
    connectEntry(m.mnuPause, [p] { p->playback.imgPauseOver_Click(); });
    connectEntry(m.mnuStop, [p] { p->playback.imgStopOver_Click(); });
    connectEntry(m.mnuOpenMediaFile, [p] { p->mnuOpenMediaFile_Click(); });
    connectEntry(m.mnuMusicMute, [p] { p->sound.mnuMusicMute_Click(); });
    connectEntry(m.mnuIncreaseVolume, [p] { p->sound.mnuIncreaseVolume_Click(); });
    connectEntry(m.mnuDecreaseVolume, [p] { p->sound.mnuDecreaseVolume_Click(); });
    connectEntry(m.mnuIncreaseSpeed, [p] { p->sound.mnuIncreaseSpeed_Click(); });
    connectEntry(m.mnuDecreaseSpeed, [p] { p->sound.mnuDecreaseSpeed_Click(); });
    connectEntry(m.mnuNormalSpeed, [p] { p->sound.mnuNormalSpeed_Click(); });
    connectEntry(m.mnuQuickFade, [p] { p->fade.mnuQuickFade_Click(); });
    connectEntry(m.mnuMediumFade, [p] { p->fade.mnuMediumFade_Click(); });
    connectEntry(m.mnuLongFade, [p] { p->fade.mnuLongFade_Click(); });
    connectEntry(m.mnuFadeOff, [p] { p->fade.mnuFadeOff_Click(); });
    connectEntry(m.mnuPanInstant, [p] { p->panning.mnuPanInstant_Click(); });
    connectEntry(m.mnuPanQuick, [p] { p->panning.mnuPanQuick_Click(); });
    connectEntry(m.mnuPanMedium, [p] { p->panning.mnuPanMedium_Click(); });
    connectEntry(m.mnuPanLong, [p] { p->panning.mnuPanLong_Click(); });
    connectEntry(m.mnuPanOff, [p] { p->panning.mnuPanOff_Click(); });
}

} // namespace corvane::player
