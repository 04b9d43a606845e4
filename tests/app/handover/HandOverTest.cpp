// Command lines handed to the running window: what each form does, in
// which order, and how many files one may carry.
#include "app/handover/HandOver.h"
#include "support/RecordingTargets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

class HandOverTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    test::RecordingTargets targets;
    QString log;
    app::HandOver handOver{&targets, log};

    // An empty file under the folder; its full path.
    QString file(const QString& relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile created(path);
        EXPECT_TRUE(created.open(QIODevice::WriteOnly)) << path.toStdString();
        return path;
    }
    static QString quoted(const QStringList& paths)
    {
        QStringList parts;
        for (const QString& path : paths)
            parts << '"' + path + '"';
        return parts.join(' ');
    }
    // The calls the files of one command make, in order.
    static QStringList mediaCalls(const QStringList& paths, const QStringList& captions)
    {
        QStringList calls{"start"};
        for (int i = 0; i < paths.size(); ++i)
            calls << "openwith " + paths[i] << "cue " + paths[i] + " | " + captions[i] << "add " + paths[i];
        return calls << "end" << "timer";
    }
};

TEST_F(HandOverTest, EachFormOfCommandLine)
{
    const QString ab = file("music/a - b.mp3");
    const QString cd = file("music/c - d.mp3");
    const QString caret = file("Hits ^ Misses/e - f.mp3");
    const QString shop = file("Amazon.com downloads/g - h.mp3");
    const QString site = file("www.Hits.Com/i - j.wav");
    const QString shortName = file("music/ab");
    const QString mpeg = file("music/k.mpeg");
    const QString playlist = file("lists/Party.mpl");
    const QString missing = dir.filePath("gone/l - m.mp3");

    struct Case {
        const char* what;
        QString cmd;
        QStringList calls;
        QSet<QString> newFiles = {};
    } cases[] = {
        {"two files with ' - ' in their names, both new", quoted({ab, cd}),
         mediaCalls({ab, cd}, {"a - b", "c - d"}) << "reload", {ab, cd}},
        {"one file, held by the library already", quoted({ab}), mediaCalls({ab}, {"a - b"})},
        {"the first file new, the last held: the lists are built again", quoted({ab, cd}),
         mediaCalls({ab, cd}, {"a - b", "c - d"}) << "reload", {ab}},
        {"'^' in a folder's name", quoted({caret, ab}), mediaCalls({caret, ab}, {"e - f", "a - b"})},
        {"'.com' and 'www.' in folders of existing files", quoted({shop, site}),
         mediaCalls({shop, site}, {"g - h", "i - j"})},
        {"a name shorter than four characters, and a .mpeg", quoted({shortName, mpeg, ab}),
         mediaCalls({shortName, mpeg, ab}, {"ab", "k", "a - b"})},
        {"a file that is not there is still media", quoted({missing}), mediaCalls({missing}, {"l - m"})},
        {"a quoted playlist path", quoted({playlist}), {"address " + playlist}},
        {"an unquoted playlist path", playlist, {"address " + playlist}},
        {"a web address", "\"http://www.example.com/page\"", {"open http://www.example.com/page"}},
        {"an unquoted web address", "www.example.org", {"open www.example.org"}},
        {"a missing file with '.com' in its path", quoted({dir.filePath("shop.com/n.mp3")}),
         {"open " + dir.filePath("shop.com/n.mp3")}},
        {"an empty command", "", {"timer"}},
        {"the idle caption", "Ready for command", {"timer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        targets.calls.clear();
        targets.newFiles = c.newFiles;
        log.clear();
        handOver.ExecuteCommand(c.cmd);
        EXPECT_EQ(targets.calls, c.calls);
        EXPECT_EQ(log, "Excuted with command: " + c.cmd) << "logged as received";
    }
}

TEST_F(HandOverTest, AFailingFileEndsTheListAndTheTimerStillStarts)
{
    const QString ab = file("a - b.mp3"), cd = file("c - d.mp3"), ef = file("e - f.mp3");
    targets.failOn = cd;
    targets.newFiles = {ab};
    handOver.ExecuteCommand(quoted({ab, cd, ef}));
    const QStringList expected{"start", "openwith " + ab, "cue " + ab + " | a - b", "add " + ab,
                               "openwith " + cd, "cue " + cd + " | c - d", "end", "timer", "reload"};
    EXPECT_EQ(targets.calls, expected) << "each file is cued whole, the files before it stay";
}

TEST_F(HandOverTest, AtMost1001FilesOfOneCommand)
{
    QStringList paths;
    for (int i = 0; i < 1002; ++i)
        paths << file(QString("many/%1 - Song.mp3").arg(i, 4, 10, QChar('0')));
    handOver.ExecuteCommand(quoted(paths));
    EXPECT_EQ(targets.calls.filter(QRegularExpression("^add ")).size(), 1001);
    EXPECT_EQ(targets.calls.filter(QRegularExpression("^cue ")).size(), 1001);
    EXPECT_FALSE(targets.calls.contains("add " + paths.last()));
    EXPECT_EQ(targets.calls.last(), "timer");
}

TEST_F(HandOverTest, ACommandHandedOverWhileOneRunsWaitsItsTurn)
{
    const QString ab = file("a - b.mp3"), cd = file("c - d.mp3"), ef = file("e - f.mp3");
    const QString second = quoted({ef});
    // The first command's files let pending events run: the second arrives
    // there.
    targets.duringAdd = [&](const QString& path) {
        if (path == ab)
            handOver.ExecuteCommand(second);
    };
    handOver.ExecuteCommand(quoted({ab, cd}));
    EXPECT_EQ(targets.calls,
              mediaCalls({ab, cd}, {"a - b", "c - d"}) + mediaCalls({ef}, {"e - f"}));
    EXPECT_EQ(log, "Excuted with command: " + quoted({ab, cd}) + "\r\nExcuted with command: " + second);
    EXPECT_FALSE(handOver.running());
}

} // namespace
