/*
 * Creates the music page's library widgets on the three given frames and gives each an object
 * name. The playlist and artist lists get empty string-list models and the track list a
 * TrackListModel, all read-only. The cue list gets a delegate that makes each entry as tall as the
 * list's viewport and lays the list out again whenever the viewport is resized. The reset callback
 * is passed on to every skin button as it is built.
 */
#include "library/views/MusicLists.h"

#include "library/views/TrackListModel.h"

#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>

namespace corvane::library {

namespace {
// Makes a list as a child of `parent`, with edits turned off and uniform item sizes, so the view
// measures one row instead of each. `tracks` chooses a TrackListModel, otherwise an empty
// QStringListModel; either way the list is the model's parent and deletes it.
ListBox* libraryList(QWidget* parent, const char* name, bool tracks = false)
{
    auto* list = new ListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (tracks)
        list->setModel(new TrackListModel(list));
    else
        list->setModel(new QStringListModel(list));
    return list;
}
// The cue list is one row high: each entry takes the whole height of the
// list, so the list shows one entry at a time and never a part of the next.
class OneRowAtATime : public QStyledItemDelegate {
public:
    // The delegate is parented to the list, so it is deleted with it. The filter sits on the
    // viewport, not the list, because the viewport's height is what sizeHint reads.
    explicit OneRowAtATime(QListWidget* list) : QStyledItemDelegate(list), list_(list)
    {
        list_->viewport()->installEventFilter(this);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Each entry is at least as tall as the viewport: with a 40-pixel viewport and a 16-pixel
        // text row, the entry is 40 high, so one entry fills the view.
        size.setHeight(std::max(size.height(), list_->viewport()->height()));
        return size;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The sizes were measured against the old height; a new layout asks sizeHint again.
        if (event->type() == QEvent::Resize)
            list_->doItemsLayout();
        // Returning false lets the resize reach the viewport as usual.
        return false;
    }

private:
    QListWidget* list_;
};

} // namespace

// Members are built in their declaration order in MusicLists.h. The widgets are parented to the
// given frames, which delete them; the skin buttons are held by value.
MusicLists::MusicLists(QWidget* fraMusicTab, QWidget* fraSearch, QWidget* fraControls,
                       const std::function<void()>& reset)
    : lstPlayLists(libraryList(fraMusicTab, "lstPlayLists")),
      lstArtists(libraryList(fraMusicTab, "lstArtists")),
      lstTracks(libraryList(fraMusicTab, "lstTracks", true)),
      lblSlider(new skin::SkinImage(fraMusicTab, QStringLiteral("lblSlider"))),
      txtSearch(new QLineEdit(fraSearch)),
      cmdSearchOptions(new QPushButton(QStringLiteral("V"), fraSearch)),
      cueSong(fraSearch, QStringLiteral("imgCueSong"), QStringLiteral("imgCueSongOver"), QStringLiteral("cuesong"),
              skin::Hover::ResetFirst, reset),
      addSong(fraSearch, QStringLiteral("imgAddSong"), QStringLiteral("imgAddSongOver"), QStringLiteral("addsong"),
              skin::Hover::ResetFirst, reset),
      removeSong(fraSearch, QStringLiteral("imgRemoveSong"), QStringLiteral("imgRemoveSongOver"),
                 QStringLiteral("removesong"), skin::Hover::ResetFirst, reset),
      lstCuedSongs(new QListWidget(fraControls)),
      lblCuedLabel(new QLabel(QStringLiteral("Cued:"), fraControls)),
      unCue(fraControls, QStringLiteral("imgUnCue"), QStringLiteral("imgUnCueOver"), QStringLiteral("uncue"),
            skin::Hover::ShowOnly, reset, QStringLiteral("un-cue song"))
{
    lblSlider->setCursor(Qt::SizeVerCursor);
    // Like a label, the splitter lies beneath the lists: with only the
    // tracks shown it is under them.
    lblSlider->stackUnder(lstPlayLists);
    lblSlider->setProperty("skinRole", QStringLiteral("splitter"));
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    // The options button lies over the box's right end: text stops short of it.
    txtSearch->setTextMargins(0, 0, 26, 0);
    cmdSearchOptions->setObjectName(QStringLiteral("cmdSearchOptions"));
    cmdSearchOptions->setToolTip(QStringLiteral("search options"));
    cmdSearchOptions->setFont(QFont(QStringLiteral("Arial")));
    // With no focus policy, clicking the button leaves keyboard focus in the search box.
    cmdSearchOptions->setFocusPolicy(Qt::NoFocus);
    // Both widgets are children of fraSearch; raising keeps the button above the box even if other
    // siblings are stacked later.
    cmdSearchOptions->raise();
    lstCuedSongs->setObjectName(QStringLiteral("lstCuedSongs"));
    // setItemDelegate does not take ownership; the delegate's parent, the list, deletes it.
    lstCuedSongs->setItemDelegate(new OneRowAtATime(lstCuedSongs));
    lblCuedLabel->setObjectName(QStringLiteral("lblCuedLabel"));
    lblCuedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace corvane::library
