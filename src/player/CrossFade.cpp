#include "player/CrossFade.h"

#include "core/ErrorStyle.h"
#include "player/FadeMarker.h"
#include "player/Media.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"

#include <QAction>

namespace corvane::player {

namespace {
constexpr qint32 kFadeStep = 2;
const QString kAll = QStringLiteral("all");
} // namespace

AliasChoice chooseAlias(bool aPlays, bool bPlays, const QString& CurrentAlias)
{
    if (aPlays && bPlays) {
        // A cross-fade runs: the new song takes the alias fading out.
        const QString alias = CurrentAlias != QLatin1String("a") ? QStringLiteral("a") : QStringLiteral("b");
        return {alias, false, alias == QLatin1String("b"), true};
    }
    if (aPlays)
        return {QStringLiteral("b"), true, true, true};
    if (bPlays)
        return {QStringLiteral("a"), true, false, true};
    // Nothing plays: nothing to fade, and a fade left waiting (muted) is
    // over, so it cannot close the new song.
    return {QStringLiteral("a"), false, false, false};
}

CrossFade::CrossFade(PlayerState& state, PlayerMenus& menus, FadeMarker& marker)
    : s_(state), menus_(menus), marker_(marker)
{
    QObject::connect(&s_.tmrFade, &QTimer::timeout, &s_.tmrFade,
                     [this] { core::skipOnError([&] { tmrFade_Timer(); }); });
}

void CrossFade::begin(const AliasChoice& choice)
{
    waiting_ = false;
    if (choice.fadeRuns) {
        s_.FadeInIsB = choice.fadeInIsB;
        s_.tmrFade.start();
    } else {
        s_.tmrFade.stop();
    }
}

void CrossFade::tmrFade_Timer()
{
    // A muted fade waits for the sound to come back, without ticking.
    if (menus_.muted()) {
        s_.tmrFade.stop();
        waiting_ = true;
        return;
    }
    // One whose next song is being started waits for the start.
    if (s_.SongStarting)
        return;
    const QString out = s_.FadeInIsB ? QStringLiteral("a") : QStringLiteral("b");
    const QString in = s_.FadeInIsB ? QStringLiteral("b") : QStringLiteral("a");
    if (Media::MciGetVolume(out, kAll) > kFadeStep)
        Media::MciSetVolume(out, kAll, Media::MciGetVolume(out, kAll) - kFadeStep);
    else
        Media::MciClose(out);
    // The fade goes on while the song fading in is below its volume and
    // takes a louder one; a song no longer open (or one that no longer
    // takes a volume) ends it.
    const qint32 volume = Media::MciGetVolume(in, kAll);
    if (volume >= 0 && volume < s_.TargetVolume &&
        Media::MciSetVolume(in, kAll, Media::MciGetVolume(in, kAll) + kFadeStep) == QLatin1String("Success"))
        return;
    end(out);
}

void CrossFade::soundBack()
{
    if (!waiting_ || menus_.muted())
        return;
    waiting_ = false;
    s_.tmrFade.start();
}

void CrossFade::abandon()
{
    waiting_ = false;
    s_.tmrFade.stop();
}

void CrossFade::end(const QString& out)
{
    waiting_ = false;
    s_.tmrFade.stop();
    Media::MciClose(out);
    s_.tmrPanning.start();
}

void CrossFade::choose(QAction* item, int intervalMs, int seconds)
{
    menus_.UnTickFades();
    item->setChecked(true);
    s_.tmrFade.setInterval(intervalMs);
    s_.MarkerAtEnd = seconds == 0;
    if (seconds > 0)
        s_.CrossfadeSeconds = seconds;
    marker_.place();
}

void CrossFade::mnuQuickFade_Click()
{
    choose(menus_.mnuQuickFade, 60, 5);
}

void CrossFade::mnuMediumFade_Click()
{
    choose(menus_.mnuMediumFade, 220, 10);
}

void CrossFade::mnuLongFade_Click()
{
    choose(menus_.mnuLongFade, 500, 20);
}

void CrossFade::mnuFadeOff_Click()
{
    choose(menus_.mnuFadeOff, 1, 0); // the marker at the very end; CrossfadeSeconds stays
}

void CrossFade::rerunCheckedPreset()
{
    if (menus_.mnuQuickFade->isChecked())
        mnuQuickFade_Click();
    else if (menus_.mnuMediumFade->isChecked())
        mnuMediumFade_Click();
    else if (menus_.mnuLongFade->isChecked())
        mnuLongFade_Click();
    else if (menus_.mnuFadeOff->isChecked())
        mnuFadeOff_Click();
}

} // namespace corvane::player
