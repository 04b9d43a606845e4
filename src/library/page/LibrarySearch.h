#pragma once

#include "core/FormTimer.h"
#include "library/page/LibraryMenus.h"
#include "library/search/SearchIndex.h"

#include <QObject>

class QActionGroup;

namespace corvane::library {

class LibraryPart;

// The music page's search box: typing filters the library, 20 ticks of a
// 10 ms timer after the last change, in the mode ticked in the "V" button's
// menu; the results fill the track list and the artist list.
class LibrarySearch : public QObject {
public:
    explicit LibrarySearch(LibraryPart& library);

    // The delay after the last change of the text; stopped until a change.
    core::FormTimer tmrSearch{"tmrSearch", 10};
    // Ticks since the last change of the text.
    int SearchTicks = 0;

    // Keeps the search's menu entries: at most one mode is ticked at a time.
    void connectMenus(const LibraryMenus& entries);

    void cmdSearchOptions_Click();
    void mnuSearchArtist_Click();
    void mnuSearchTitle_Click();
    void mnuSearchFilename_Click();
    void mnuSearchBroad_Click();
    // No mode ticked.
    void UnCheckSongSearch();
    void txtSearch_Change();
    void txtSearch_KeyDown(int KeyCode, int Shift);
    void tmrSearch_Timer();
    // Fills the track list, its track references and the artist list with
    // the songs whose text in the mode (SearchType: "Broad", "Artist",
    // "Title" or "Filename") holds SearchText; both compared as search keys.
    // Any other mode lists nothing.
    void SearchSongs(const QString& SearchType, const QString& SearchText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseMode(QAction* entry);

    LibraryPart& library_;
    LibraryMenus menus_;
    QActionGroup* modes_ = nullptr;
    SearchIndex index_;
};

} // namespace corvane::library
