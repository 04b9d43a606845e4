/*
 * Runs the now-playing title as a marquee and handles files dropped on its box. On each playback
 * tick marqueeStep fits the label to its text and slides it left by 40 twips. Once the label is
 * near the left edge and clear of the right side it sinks, and after it passes the bottom it comes
 * in again from the box's right edge. dontscrolltitle parks the label at the left instead, and
 * trackscrollclick flips ScrollTitle in the shared PlayerState. Drops reach
 * picTrackTitle_OLEDragDrop through the event filter.
 */
#include "player/TrackTitle.h"

#include "core/DroppedFiles.h"
#include "core/ErrorStyle.h"
#include "core/Links.h"
#include "core/Useful.h"
#include "player/PlayerControls.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "skin/MouseHooks.h"
#include "skin/Twips.h"

#include <QDropEvent>
#include <QMimeData>

namespace corvane::player {

namespace {

constexpr int kStepTwips = 40;
constexpr int kLeftStop = 100;   // the title sinks once its left edge is this close
constexpr int kRightClear = 200; // ... and its right end this far inside the box
// Passed as the key code to the address bar's key handler.
constexpr int kEnter = 13;


} // namespace

TrackTitle::TrackTitle(PlayerState& state, PlayerControls& controls, const PlayerWindow& window,
                       std::function<bool(const QString&)> PlaySong, std::function<void()> reset)
    : s_(state), c_(controls), window_(window), PlaySong_(std::move(PlaySong))
{
    skin::PictureBox* box = c_.picTrackTitle;
    core::connectAtEdge(box, &skin::PictureBox::clicked, box, [this] { picTrackTitle_Click(); });
    // Pointer moves over the box call reset.
    skin::onMouseMove(box, std::move(reset));
    box->setAcceptDrops(true);
    box->installEventFilter(this);
}

void TrackTitle::fitWidth()
{
    skin::TwipRect title = skin::twipRect(c_.lblTrack);
    // The label's preferred width in pixels, scaled to twips; the rectangle is written only when
    // this differs.
    const int width = c_.lblTrack->sizeHint().width() * skin::kTwipsPerPixel;
    if (title.width != width) {
        title.width = width;
        skin::setTwipRect(c_.lblTrack, title);
    }
}

void TrackTitle::marqueeStep()
{
    if (!s_.ScrollTitle) {
        dontscrolltitle();
        return;
    }
    fitWidth();
    skin::TwipRect title = skin::twipRect(c_.lblTrack);
    const skin::TwipRect box = skin::twipRect(c_.picTrackTitle);
    // Take a box 3000 by 600 twips and a 1500-twip title at left 100. Its right end is 1600, below
    // 2800, so it sinks 40 a tick. Once its top passes 600 it jumps to left 3000, top 0. A title
    // wider than the box keeps sliding until its right end is 200 twips inside.
    if (title.right() < box.width - kRightClear && title.left <= kLeftStop) {
        if (title.top > box.height) {
            title.left = box.width;
            title.top = 0;
        } else {
            title.top += kStepTwips;
        }
    } else {
        title.left -= kStepTwips;
    }
    skin::setTwipRect(c_.lblTrack, title);
}

void TrackTitle::trackscrollclick()
{
    // Switching off parks the label at once. Switching on leaves it where it is until the next
    // tick moves it.
    if (s_.ScrollTitle)
        dontscrolltitle();
    else
        s_.ScrollTitle = true;
}

void TrackTitle::dontscrolltitle()
{
    s_.ScrollTitle = false;
    fitWidth();
    skin::TwipRect title = skin::twipRect(c_.lblTrack);
    // Parked 5 twips from the left edge, at the top.
    title.left = 5;
    title.top = 0;
    skin::setTwipRect(c_.lblTrack, title);
}

bool TrackTitle::playsWhenDropped(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // "Song.MP3" gives "mp3". A dot in a folder name with none in the file name gives the text
    // after that dot, path separators included.
    const QString extension = (dot < 0 ? path : path.mid(dot + 1)).toLower();
    static const QStringList accepted = {QStringLiteral("mpg"), QStringLiteral("peg"), QStringLiteral("mid"),
                                         QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("wma"),
                                         QStringLiteral("wmv"), QStringLiteral("avi")};
    return accepted.contains(extension);
}

void TrackTitle::picTrackTitle_OLEDragDrop(const QStringList& files)
{
    // Each file and each address run has its own skipOnError, so one failure does not stop the
    // files after it.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        core::skipOnError([&] {
            if (!playsWhenDropped(path))
                return;
            if (i == 0) {
                // Only the first file can play. If it is not media, nothing plays, and the later
                // media files are still cued.
                PlaySong_(path);
            } else {
                const QString name = Useful::GetFileName(path);
                // The cue name is the file name less its last four characters: "song.mp3" gives
                // "song", and a name shorter than four characters gives "".
                core::call(window_.CueFile, path, name.left(std::max<qsizetype>(0, name.size() - 4)));
            }
        });
        // A blank address would open an empty page or search for nothing.
        core::skipOnError([&] {
            // This runs once for every file in the drop, whether or not that file was media.
            if (!core::call(window_.cmbAddressText).trimmed().isEmpty())
                core::call(window_.cmbAddress_KeyDown, kEnter, 0);
        });
    }
}

bool TrackTitle::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        // Any drag that carries URLs is accepted here. Any other drag goes back to the box's own
        // handling.
        if (!drag.mimeData()->hasUrls())
            return false;
        drag.acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        const QStringList files = core::droppedFiles(*drop.mimeData());
        // The drop is accepted even when no local files come out of it; an empty list then does
        // nothing.
        drop.acceptProposedAction();
        core::atQtEdge([&] { picTrackTitle_OLEDragDrop(files); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace corvane::player
