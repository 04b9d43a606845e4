#pragma once

#include "library/views/TrackListModel.h"
#include "library/views/ViewIndexes.h"

#include <QStringList>

class QListView;

namespace corvane::library {

// The music page's lists are views over string lists. These read and set
// them the way the program reads and sets a list box.

// Every entry's text.
QStringList listItems(const QListView* list);
// Puts new entries in with one model reset; no entry is current then.
void setListItems(QListView* list, const QStringList& items);
// The track list's entries: one per song, its TrackText.
void setTrackItems(QListView* list, SongRows songs, SongText form = SongText::Track);
// Adds one entry at the end.
void addListItem(QListView* list, const QString& item);
// The selected entry's index; -1 when none is selected.
int listIndex(const QListView* list);
// Selects the entry (and makes it current); -1 selects none.
void setListIndex(QListView* list, int index);
// The selected entry's text; empty when none is selected.
QString listText(const QListView* list);

} // namespace corvane::library
