// The settings save at exit and log-out, on real database files.
#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "support/SettingsFixture.h"
#include "support/TestMedia.h"
#include "web/WebPart.h"

#include <QAction>
#include <QLineEdit>

using namespace corvane;
using app::Forms;

namespace {

class SettingsSave : public test::SettingsFixture {
protected:
    // Every remembered row holds "old", the dates 1 January, record 20
    // "True", record 1 another type.
    void markRows(const QString& file) const
    {
        for (int id = 1; id <= 8; ++id)
            test::setSettingsRow(file, id, QString(id == 5 || id == 6 ? "20240101" : "old"));
        test::setSettingsRow(file, 20, QString("True"));
        test::putHistoryRow(file, 1, "Other", "old");
    }

    // A state unlike the shipped one.
    static void changeState(app::frmBrowser& main, bool saveSettings)
    {
        main.settings().prefs.Save_Settings = saveSettings;
        main.player().order.switches.mnuRepeat_Click();
        main.menuTree().action("mnuShuffle")->setChecked(true);
        main.web().bar.txtRefresh->setText("45");
        main.menuTree().action("mnuSearchArtist")->setChecked(true);
        main.web().tabs.MusicTabActive = false;
        main.player().ScrollTitle = false;
    }
};

TEST_F(SettingsSave, WritesTheRememberedStateAtExitAndLogOut)
{
    struct Case {
        bool saveSettings;
        bool logOut;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Save_Settings " << c.saveSettings << ", log-out " << c.logOut);
        test::TempProgramFolder own;
        const QString file = own.file("dbHistory.mdb");
        markRows(file);
        app::frmBrowser& main = loadedWindow();
        changeState(main, c.saveSettings);
        if (c.logOut)
            main.mnuLogout_Click();
        else
            main.close();

        const auto rows = test::historyRows(file);
        QStringList texts;
        for (int id = 1; id <= 8; ++id)
            texts << rows[id].text;
        if (c.saveSettings) {
            EXPECT_EQ(texts,
                      QStringList({"True", "True", "45", "Artist", "20240101", "20240101", "False", "False"}));
            EXPECT_EQ(rows[1].type, "Settings");
        } else {
            EXPECT_EQ(texts, QStringList({"old", "old", "old", "old", "20240101", "20240101", "old", "old"}))
                << "only record 20";
        }
        EXPECT_EQ(rows[20], (test::HistoryRow{"Settings", "False"}));
        EXPECT_EQ(Forms::programEnded(), !c.logOut);
        EXPECT_EQ(Forms::Login().isVisible(), c.logOut);
        Forms::unloadAll();
    }
}

// Record 4 names the ticked mode, "Filename" when none is. The modes are one
// group: ticking one unticks the one ticked before.
TEST_F(SettingsSave, RecordFourNamesTheTickedModeElseFilename)
{
    struct Case {
        QStringList ticked; // in this order
        QString text;
    } cases[] = {
        {{"mnuSearchTitle", "mnuSearchBroad"}, "Broad"},
        {{"mnuSearchBroad", "mnuSearchTitle"}, "Title"},
        {{"mnuSearchFilename", "mnuSearchArtist"}, "Artist"},
        {{"mnuSearchArtist", "mnuSearchFilename"}, "Filename"},
        {{}, "Filename"},
    };
    app::frmBrowser& main = window();
    for (const auto& c : cases) {
        for (const char* entry : {"mnuSearchArtist", "mnuSearchTitle", "mnuSearchFilename", "mnuSearchBroad"})
            main.menuTree().action(entry)->setChecked(false);
        for (const QString& entry : c.ticked)
            main.menuTree().action(entry)->setChecked(true);
        EXPECT_EQ(main.settings().valueInEffect(4), c.text);
    }
}

// Log-out saves and leaves everything loaded: the song goes on.
TEST_F(SettingsSave, LogOutWhileASongPlays)
{
    test::TestMedia media;
    const QString song = media.wav("song.wav", 10.0);
    app::frmBrowser& main = loadedWindow();
    main.settings().prefs.Save_Settings = true;
    main.menuTree().action("mnuShuffle")->setChecked(true);
    QString from, to;
    ASSERT_EQ(Media::MciOpen(0, "a", song, "MPEGVideo"), "Success");
    ASSERT_EQ(Media::MciPlay("a", from, to), "Success");
    main.mnuLogout_Click();
    EXPECT_EQ(row(2), "True");
    EXPECT_EQ(Media::MciGetMode("a"), "playing");
    EXPECT_FALSE(Forms::programEnded());
    EXPECT_TRUE(Forms::Login().isVisible());
    Media::MciCloseAll();
}

// A row that refuses its write: the save writes nothing at all, and the
// exit still ends the program.
TEST_F(SettingsSave, AFailedSaveWritesNothingAndTheExitStillEnds)
{
    markRows(historyFile());
    test::execOnFile(historyFile(), "CREATE TRIGGER refuse BEFORE UPDATE ON tblHistory WHEN NEW.HistoryID = 7 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    app::frmBrowser& main = loadedWindow();
    changeState(main, true);
    main.close();
    EXPECT_TRUE(Forms::programEnded());
    EXPECT_EQ(row(1), "old");
    EXPECT_EQ(row(20), "True");
}

// Settings that were never loaded (the program ends before its first load)
// are not written over the stored rows.
TEST_F(SettingsSave, NothingThatWasNotLoadedIsSaved)
{
    markRows(historyFile());
    app::frmBrowser& main = window();
    changeState(main, true);
    main.close();
    EXPECT_TRUE(Forms::programEnded());
    for (int id : {1, 2, 3, 4, 7, 8})
        EXPECT_EQ(row(id), "old") << id;
    EXPECT_EQ(row(20), "True");
}

} // namespace
