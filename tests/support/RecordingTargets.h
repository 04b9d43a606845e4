#pragma once

#include "app/handover/HandOver.h"
#include "app/keys/KeyDispatcher.h"
#include "data/DataError.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>

namespace corvane::test {

// What a command line did, one text a call: "address TEXT", "open TEXT",
// "start", "end", "openwith PATH", "cue PATH | CAPTION", "add PATH",
// "timer", "reload", "activate".
class RecordingTargets : public app::CommandTargets {
public:
    QStringList calls;
    // The files the library does not hold yet (AddMediaFromCommand adds them).
    QSet<QString> newFiles;
    // AddMediaFromCommand of this path fails.
    QString failOn;
    // What the library makes of these files, when not Added or Known.
    QHash<QString, library::FileAdded> refused;
    // Runs inside AddMediaFromCommand, as pending events would.
    std::function<void(const QString& path)> duringAdd;

    void ActivateWindow() override { calls << "activate"; }
    void setAddressText(const QString& text) override { calls << "address " + text; }
    void openAddress(const QString& address) override { calls << "open " + address; }
    void startMediaFiles() override { calls << "start"; }
    void endMediaFiles() override { calls << "end"; }
    void AddOpenWith(const QString& path) override { calls << "openwith " + path; }
    void CueFile(const QString& path, const QString& caption) override { calls << "cue " + path + " | " + caption; }
    library::FileAdded AddMediaFromCommand(const QString& path) override
    {
        if (path == failOn)
            throw data::DataError("Could not find file 'dbMedia.mdb'.");
        calls << "add " + path;
        if (duringAdd)
            duringAdd(path);
        if (refused.contains(path))
            return refused.value(path);
        return newFiles.contains(path) ? library::FileAdded::Added : library::FileAdded::Known;
    }
    void startOpenWith() override { calls << "timer"; }
    void Command1() override { calls << "reload"; }
};

// The keys' actions, one name each.
class RecordingKeys : public app::KeyTargets {
public:
    QStringList calls;
    bool playShown = true;

    void imgBackOver_Click() override { calls << "back"; }
    void imgForwardOver_Click() override { calls << "forward"; }
    void lblRefresh2_Click() override { calls << "refresh"; }
    void goHomePage() override { calls << "home"; }
    void mnuMusicMute_Click() override { calls << "mute"; }
    void mnuDecreaseVolume_Click() override { calls << "quieter"; }
    void mnuIncreaseVolume_Click() override { calls << "louder"; }
    void EndOfSongCode() override { calls << "next"; }
    void restartSong() override { calls << "restart"; }
    void imgStopOver_Click() override { calls << "stop"; }
    bool playButtonShown() override { return playShown; }
    void imgPlayOver_Click() override { calls << "play"; }
    void imgPauseOver_Click() override { calls << "pause"; }
};

} // namespace corvane::test
