#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;

namespace corvane::library {

class LibraryPart;

// The cue list's buttons, menu entries, keys and double-click, and the drag
// and drop between the music page's lists: a track row dragged out of the
// track list, files and texts dropped on the cue list, files dropped on the
// track list and on the now-playing title. After every removal from the cue
// list its two flags follow the new head.
class CueListHandlers : public QObject {
public:
    explicit CueListHandlers(LibraryPart& library);

    // Cues the track selected in the track list.
    void imgCueSongOver_Click();
    // Takes the selected cue entry off the list, or the first.
    void imgUnCueOver_Click();
    // Plays the selected cue entry at once and takes it off the list.
    void lstCuedSongs_DblClick();
    void lstCuedSongs_KeyDown(int KeyCode, int Shift);
    // A track row of the track list cues its track; files are added to the
    // library and cued; a text equal to a song's TrackText cues that song.
    void lstCuedSongs_OLEDragDrop(const QMimeData& Data);
    // Media files join the track list and the play queue as paths.
    void lstTracks_OLEDragDrop(const QMimeData& Data);
    // What a row dragged out of the track list carries: its track reference
    // as text (and, for the cue list, as a track row); nothing when no row
    // is selected.
    QMimeData* lstTracks_OLEStartDrag();

    // The formats of a dragged track row: its track reference and its text.
    static const QString kTrackRefFormat;
    static const QString kTrackTextFormat;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cueEntry(const QString& ref, const QString& caption);
    void cueFiles(const QStringList& files);
    void cueTrackText(const QString& text);
    int selectedCueEntry() const;
    void focusAddress();
    bool acceptsDrag(QObject* target, const QMimeData& data) const;

    LibraryPart& library_;
};

} // namespace corvane::library
