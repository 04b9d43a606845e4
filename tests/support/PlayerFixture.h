#pragma once

#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "data/DataControl.h"
#include "library/store/LibraryStore.h"
#include "platform/media/GstMciEngine.h"
#include "player/PlayerPart.h"
#include "support/FakeDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestMedia.h"
#include "web/AddressBar.h"
#include "web/History.h"

#include <QMainWindow>
#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {

// Holds back the real ticks of the player's timers (tmrFade, tmrPanning,
// the video window's tmrVisual)
// while it lives, unless released: a test that calls their ticks itself
// never meets a real one, also not in the events PlaySong lets run.
class HeldPlayerTimers : public QObject {
public:
    HeldPlayerTimers();
    ~HeldPlayerTimers() override;
    void release() { held_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool held_ = true;
};

// The first open in a process loads the decoders, which on a loaded machine
// can take longer than an open may wait: this loads them (WAV and MP3)
// before a test, through the engine in use.
void loadDecoders(TestMedia& media);

// The player's part on a window of its own, with the real multimedia engine
// (sound into `audioSink` when given), the database files of a program
// folder of its own, the library's store for a SongID's file and the play
// counts (as the library links them), and links to the window that count
// their calls.
class PlayerFixture : public ::testing::Test {
protected:
    explicit PlayerFixture(platform::AudioSinkFactory audioSink = {});
    ~PlayerFixture() override;
    void SetUp() override;

    // Adds a song to tblSong; its SongID.
    qint64 addSong(const QString& path, qint64 playCount = 0);
    qint64 playCount(const QString& path);
    // The texts of the "Music" history entries, oldest first.
    QStringList musicHistory();

    // Volume of an alias as the device reports it (-1: not open).
    static qint32 volume(const QString& alias);
    static QString mode(const QString& alias);
    bool waitForMode(const QString& alias, const QString& mode, int timeoutMs);

    TempProgramFolder folder;
    FakeDialogs dialogs;
    HeldPlayerTimers held;
    TestMedia media;
    platform::GstMciEngine engine;
    QMainWindow window;
    app::MenuTree menuTree{window};
    QWidget* surface;
    QWidget* fraControls;
    QWidget* fraSearch;
    data::DataControl datSong;
    data::DataControl datHistory;
    library::LibraryStore store;
    // The history the player records its songs in, with an address bar of
    // its own.
    web::AddressBar bar{surface, [] {}};
    web::History history{bar, {}}; // no web tabs
    bool loading = false;
    bool sidePanelOpen = false;
    bool allowMsnName = false; // the preference that lets the song playing out
    int resizes = 0;
    int sidePanelClicks = 0;
    int trackListPlays = 0;
    int addressFocus = 0;
    // The address bar as the player sees it, the Enters it was given, and
    // the files cued (path, caption).
    QString addressText;
    int addressEnters = 0;
    QList<QPair<QString, QString>> cued;
    std::unique_ptr<player::PlayerPart> part;
    player::PlayerPart& player() { return *part; }
};

} // namespace corvane::test
