/*
 * Installs one event filter on the now-playing title box and its label. A drag that carries local
 * files is accepted, and a drop hands the list of files to a callback. The filter is a child of
 * picTrackTitle and serves both widgets.
 */
#include "player/TitleDrops.h"

#include "core/DroppedFiles.h"
#include "core/ErrorStyle.h"
#include "player/PlayerControls.h"
#include "skin/PictureBox.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

namespace corvane::player {

namespace {

class TitleDrops : public QObject {
public:
    TitleDrops(QObject* parent, std::function<void(const QStringList&)> dropped)
        : QObject(parent), dropped_(std::move(dropped))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events. The
            // event is consumed either way, so the widget's own drag handling never runs.
            auto& drag = static_cast<QDragMoveEvent&>(*event);
            if (core::droppedFiles(*drag.mimeData()).isEmpty())
                drag.ignore();
            else
                drag.acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto& drop = static_cast<QDropEvent&>(*event);
            const QStringList files = core::droppedFiles(*drop.mimeData());
            // A drop without local files is consumed without being accepted, and the callback does
            // not run.
            if (files.isEmpty())
                return true;
            drop.acceptProposedAction();
            // The callback runs inside core::atQtEdge, as the other handlers reached from Qt
            // events do.
            core::atQtEdge([&] { dropped_(files); });
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(const QStringList&)> dropped_;
};

} // namespace

void acceptTitleDrops(PlayerControls& controls, std::function<void(const QStringList& files)> dropped)
{
    auto* filter = new TitleDrops(controls.picTrackTitle, std::move(dropped));
    for (QWidget* target : {static_cast<QWidget*>(controls.picTrackTitle), static_cast<QWidget*>(controls.lblTrack)}) {
        target->setAcceptDrops(true);
        target->installEventFilter(filter);
    }
}

} // namespace corvane::player
