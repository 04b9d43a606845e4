// Command lines handed to the running window: what each form does, in
// which order, and how many files one may carry.
#include "app/handover/HandOver.h"
#include "platform/files/FileNames.h"
#include "support/QtPrinters.h"
#include "support/RawStart.h"
#include "support/RecordingTargets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Each test hands one command to HandOver and compares the calls the recording targets saw, in
// order, along with the log line it writes.
class HandOverTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    test::RecordingTargets targets;
    QString log;
    // Declared after targets and log, so both exist when handOver is built from them; members are
    // initialised in declaration order.
    app::HandOver handOver{&targets, log};

    // An empty file under the folder; its full path.
    QString file(const QString& relative)
    {
        // Creates the folders first, then opens the file for writing to leave it empty; the QFile
        // closes it on leaving scope.
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile created(path);
        EXPECT_TRUE(created.open(QIODevice::WriteOnly)) << path.toStdString();
        return path;
    }
    static QString quoted(const QStringList& paths)
    {
        // Each path is wrapped in double quotes and joined with single spaces, so {a, b} becomes
        // "a" "b" in quotes.
        QStringList parts;
        for (const QString& path : paths)
            parts << '"' + path + '"';
        return parts.join(' ');
    }
    // The calls the files of one command make, in order.
    static QStringList mediaCalls(const QStringList& paths, const QStringList& captions)
    {
        // One command opens with "start"; each file adds openwith, cue with its caption, and add;
        // then "end" and "timer". One file therefore makes six calls. captions must be at least as
        // long as paths.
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
    // Never created, so it stands for a file that is not on disk.
    const QString missing = dir.filePath("gone/l - m.mp3");

    struct Case {
        const char* what;
        QString cmd;
        QStringList calls;
        // The paths the recording library reports as new; the cases show "reload" after "timer"
        // only when at least one is new.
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
        {"one existing file with 'www.' in its folder", quoted({site}), mediaCalls({site}, {"i - j"})},
        {"several items, one of them missing with '.com' in its name", quoted({ab, dir.filePath("Www.Hits.Com - Single.mp3")}),
         mediaCalls({ab, dir.filePath("Www.Hits.Com - Single.mp3")}, {"a - b", "Www.Hits.Com - Single"})},
        {"a name shorter than four characters, and a .mpeg", quoted({shortName, mpeg, ab}),
         mediaCalls({shortName, mpeg, ab}, {"ab", "k", "a - b"})},
        {"a file that is not there is still media", quoted({missing}), mediaCalls({missing}, {"l - m"})},
        {"a quoted playlist path", quoted({playlist}), {"address " + playlist}},
        {"an unquoted playlist path", playlist, {"address " + playlist}},
        {"a web address", "\"http://www.example.com/page\"", {"open http://www.example.com/page"}},
        {"an unquoted web address", "www.example.org", {"open www.example.org"}},
        {"an address with a scheme and none of the marks", "\"https://example.de/page\"",
         {"open https://example.de/page"}},
        {"a scheme alone is no address", "\"https:example.de\"",
         mediaCalls({"https:example.de"}, {"https:example"})},
        {"a missing file with '.com' in its path", quoted({dir.filePath("shop.com/n.mp3")}),
         {"open " + dir.filePath("shop.com/n.mp3")}},
        {"an empty command", "", {"timer"}},
        {"the idle caption", "Ready for command", {"timer"}},
    };
    // The fixture is shared by every case, so the calls, the new files and the log are reset each
    // time.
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
    // cd fails after its openwith and cue, so it gets no add and ef is never reached; end and
    // timer still follow, and reload too, since ab was new.
    targets.failOn = cd;
    targets.newFiles = {ab};
    handOver.ExecuteCommand(quoted({ab, cd, ef}));
    const QStringList expected{"start", "openwith " + ab, "cue " + ab + " | a - b", "add " + ab,
                               "openwith " + cd, "cue " + cd + " | c - d", "end", "timer", "reload"};
    EXPECT_EQ(targets.calls, expected) << "each file is cued whole, the files before it stay";
}

TEST_F(HandOverTest, EveryCharacterOfAnItemStays)
{
    // Items carried apart: a quote, the old separator or a byte that is no
    // UTF-8 can neither split a name nor change it.
    const QString hi = file("Say \"Hi\" - Now.wav");
    const QString split = file("Xx\" \"Yy - Zz.wav");
    // Built from bytes that are no valid UTF-8 and created on disk by those raw bytes.
    const QString latin = dir.filePath(platform::fileNameFromBytes("Caf\xe9 - Latin.wav"));
    ASSERT_TRUE(test::createFileNamed(platform::fileNameToBytes(latin)));
    targets.newFiles = {hi, split, latin};
    // The items are handed over already separate, with no quoted line to split; the returned text
    // is empty when nothing was refused.
    const QString told = handOver.ExecuteCommand(platform::HandedCommand{{hi, split, latin}});
    EXPECT_EQ(told, "");
    EXPECT_EQ(targets.calls, mediaCalls({hi, split, latin}, {"Say \"Hi\" - Now", "Xx\" \"Yy - Zz",
                                                              platform::fileNameFromBytes("Caf\xe9 - Latin")})
                                 << "reload");
    EXPECT_EQ(log, "Excuted with command: \"" + hi + "\" \"" + split + "\" \"" + latin + '"');
}

TEST_F(HandOverTest, WhatWasNotCarriedOutIsTold)
{
    const QString ab = file("a - b.mp3"), cd = file("c - d.mp3"), ef = file("e - f.mp3"), notes = file("notes.txt");
    targets.newFiles = {ab, cd, ef, notes};
    // The outcome the library reports for each of these files; ab is added normally.
    targets.refused = {{cd, library::FileAdded::TooLong},
                       {ef, library::FileAdded::TooLong},
                       {notes, library::FileAdded::NoMedia}};
    // The second argument is the number of items the sender refused, told back as "1 item was not
    // taken".
    const QString told = handOver.ExecuteCommand(platform::HandedCommand{{ab, cd, ef, notes}, 1});
    EXPECT_EQ(told, "1 item was not taken: longer than 4096 bytes, or holding a NUL byte.\n"
                    "2 files were not added: the path is longer than 255 characters, or the artist or title "
                    "longer than 80.\n"
                    "1 file was not added: not a media file.");
    EXPECT_EQ(targets.calls.filter(QRegularExpression("^cue ")).size(), 4) << "all are cued still";

    // With one item refused, the one left is no address: more than one came.
    targets.calls.clear();
    // One item arrives but one more was refused, so it is not opened as a web address.
    handOver.ExecuteCommand(platform::HandedCommand{{"www.example.com"}, 1});
    EXPECT_FALSE(targets.calls.contains("open www.example.com"));
}

TEST_F(HandOverTest, AtMost1001FilesOfOneCommand)
{
    QStringList paths;
    // 1003 files, numbered with four digits, such as "0007 - Song.mp3".
    for (int i = 0; i < 1003; ++i)
        paths << file(QString("many/%1 - Song.mp3").arg(i, 4, 10, QChar('0')));
    // The sender reports five files it left out; 1003 - 1001 = 2 more are dropped here, so the
    // message counts 7.
    const QString told = handOver.ExecuteCommand(platform::HandedCommand{paths, 0, 5});
    EXPECT_EQ(targets.calls.filter(QRegularExpression("^add ")).size(), 1001);
    EXPECT_EQ(targets.calls.filter(QRegularExpression("^cue ")).size(), 1001);
    // The files past the 1001st are neither added nor cued.
    EXPECT_FALSE(targets.calls.contains("add " + paths.last()));
    EXPECT_EQ(targets.calls.last(), "timer");
    EXPECT_EQ(told, "7 files were left out: a command line hands over at most 1001 at a time.")
        << "two here and five the sender left";
}

} // namespace
