#include "player/RepeatShuffle.h"

#include "core/ErrorStyle.h"
#include "player/PlayerControls.h"

#include <QAction>

namespace corvane::player {

namespace {
bool shows(const QWidget* image)
{
    return image->isVisibleTo(image->parentWidget());
}
} // namespace

RepeatShuffle::RepeatShuffle(PlayerControls& controls) : controls_(controls)
{
    QObject::connect(controls.noRepeat.over, &skin::SkinImage::clicked, controls.noRepeat.over,
                     [this] { core::skipOnError([&] { imgNoRepeatOver_Click(); }); });
    QObject::connect(controls.repeat.over, &skin::SkinImage::clicked, controls.repeat.over,
                     [this] { core::skipOnError([&] { imgRepeatOver_Click(); }); });
}

bool RepeatShuffle::repeatOn() const
{
    return shows(controls_.repeat.plain) || shows(controls_.repeat.over);
}

bool RepeatShuffle::shuffleOn() const
{
    return mnuShuffle && mnuShuffle->isChecked();
}

void RepeatShuffle::setTick(QAction* action, bool ticked) const
{
    if (action)
        action->setChecked(ticked);
}

void RepeatShuffle::giveFocusBack() const
{
    if (focusAddress)
        core::skipOnError(focusAddress);
}

void RepeatShuffle::imgNoRepeatOver_Click()
{
    controls_.repeat.over->show();
    controls_.noRepeat.plain->hide();
    controls_.noRepeat.over->hide();
    setTick(mnuRepeat, true);
    giveFocusBack();
}

void RepeatShuffle::imgRepeatOver_Click()
{
    controls_.repeat.over->hide();
    controls_.repeat.plain->hide();
    controls_.noRepeat.plain->show();
    setTick(mnuRepeat, false);
    giveFocusBack();
}

void RepeatShuffle::mnuRepeat_Click()
{
    // Repeat is on while either "on" image shows, and the hover reset
    // settles the button on the look of the hover image that shows: the
    // hover image of the look left goes too, so the tick and the look tell
    // one state.
    const bool ticked = mnuRepeat && mnuRepeat->isChecked();
    controls_.noRepeat.plain->setVisible(ticked);
    controls_.repeat.plain->setVisible(!ticked);
    (ticked ? controls_.repeat.over : controls_.noRepeat.over)->hide();
    setTick(mnuRepeat, !ticked);
}

void RepeatShuffle::mnuShuffle_Click()
{
    setTick(mnuShuffle, !shuffleOn());
}

} // namespace corvane::player
