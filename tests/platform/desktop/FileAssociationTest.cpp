// MP3 files open with the program: its desktop entry and its first place
// for audio/mpeg in the user's default programs, checked with the desktop's
// own tool (gio) in a home of the test's own.
#include "platform/desktop/FileAssociation.h"
#include "support/MediaTree.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace corvane::platform;
using corvane::test::ScopedEnv;

namespace {

TEST(FileAssociation, TheExecWordQuotesOnlyWhatNeedsIt)
{
    // An empty word means the path cannot be written as an Exec word at all, and the association
    // must refuse it.
    const struct {
        QByteArray path;
        std::optional<QByteArray> word; // as it stands in the file
    } cases[] = {
        {"/usr/local/bin/corvane", "/usr/local/bin/corvane"},
        {"/opt/Müsik-1.0/corvane", "/opt/Müsik-1.0/corvane"}, // UTF-8 and "-._" need nothing
        {"/opt/My Apps/corvane", R"("/opt/My Apps/corvane")"},
        {"/opt/it's/corvane", R"("/opt/it's/corvane")"},
        {"/opt/a~b(c)/corvane", R"("/opt/a~b(c)/corvane")"},
        // Inside the quotes \ " ` $ get a backslash; then the value's own
        // escape doubles every backslash.
        {R"(/opt/$HOME "x" `y`\z/corvane)", R"("/opt/\\$HOME \\"x\\" \\`y\\`\\\\z/corvane")"},
        {"/opt/100%/corvane", std::nullopt},
        {"/opt/a\tb/corvane", std::nullopt},
        {"/opt/a\nb/corvane", std::nullopt},
        {"/opt/a\x7f" "b/corvane", std::nullopt},
        {"/opt/a\xc2\x85" "b/corvane", std::nullopt}, // a control character beyond ASCII
        {"/opt/a\xff" "b/corvane", std::nullopt},     // no UTF-8
        {"/opt/a\xc0\xaf" "b/corvane", std::nullopt}, // an overlong "/"
        {"", std::nullopt},
    };
    // Worked through the escaping case: the \z inside quotes becomes \\z, and the value's escape
    // then doubles both backslashes to \\\\z.
    for (const auto& c : cases)
        EXPECT_EQ(desktopExecWord(c.path), c.word) << c.path.toStdString();
}

// A missing group is appended after a blank line, with a line end added first if needed. An
// existing audio/mpeg line gets the entry put first, and any other copy of it is removed. A list
// where it is already first is left as it is. Spacing, CRLF and a missing trailing ';' are kept,
// and only the exact key in the first Default Applications group is touched.
TEST(FileAssociation, TheDefaultListGainsOneEntryAndKeepsEveryOtherByte)
{
    const struct {
        const char* what;
        QByteArray before, after;
    } cases[] = {
        {"no file", "", "[Default Applications]\naudio/mpeg=corvane.desktop;\n"},
        {"another group only", "[Added Associations]\naudio/mpeg=vlc.desktop;\n",
         "[Added Associations]\naudio/mpeg=vlc.desktop;\n\n[Default Applications]\naudio/mpeg=corvane.desktop;\n"},
        {"no line end at the end", "# mine", "# mine\n\n[Default Applications]\naudio/mpeg=corvane.desktop;\n"},
        {"others kept after it",
         "# set by hand\n[Default Applications]\ntext/html=firefox.desktop;\naudio/mpeg=vlc.desktop;org.gnome.Music.desktop;\n",
         "# set by hand\n[Default Applications]\ntext/html=firefox.desktop;\n"
         "audio/mpeg=corvane.desktop;vlc.desktop;org.gnome.Music.desktop;\n"},
        {"the list's own form kept", "[Default Applications]\r\n  audio/mpeg = vlc.desktop\r\n",
         "[Default Applications]\r\n  audio/mpeg = corvane.desktop;vlc.desktop\r\n"},
        {"moved to the front", "[Default Applications]\naudio/mpeg=vlc.desktop;corvane.desktop;mpv.desktop;\n",
         "[Default Applications]\naudio/mpeg=corvane.desktop;vlc.desktop;mpv.desktop;\n"},
        {"already first", "[Default Applications]\naudio/mpeg=corvane.desktop;vlc.desktop;\n",
         "[Default Applications]\naudio/mpeg=corvane.desktop;vlc.desktop;\n"},
        {"line added below the heading", "[Default Applications]\ntext/html=firefox.desktop;\n[Added Associations]\n",
         "[Default Applications]\naudio/mpeg=corvane.desktop;\ntext/html=firefox.desktop;\n[Added Associations]\n"},
        {"heading at the very end", "[Default Applications]",
         "[Default Applications]\naudio/mpeg=corvane.desktop;\n"},
        {"only the first group, not similar keys or comments",
         "[Default Applications]\n#audio/mpeg=vlc.desktop;\naudio/mpeg3=vlc.desktop;\n"
         "[Removed Associations]\naudio/mpeg=rhythmbox.desktop;\n[Default Applications]\naudio/mpeg=mpv.desktop;\n",
         "[Default Applications]\naudio/mpeg=corvane.desktop;\n#audio/mpeg=vlc.desktop;\naudio/mpeg3=vlc.desktop;\n"
         "[Removed Associations]\naudio/mpeg=rhythmbox.desktop;\n[Default Applications]\naudio/mpeg=mpv.desktop;\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultApplication(c.before, "audio/mpeg", "corvane.desktop").toStdString(),
                  c.after.toStdString())
            << c.what;
}

// An XDG variable counts only when it is an absolute path: empty or relative values fall back to
// the folders below HOME.
TEST(FileAssociation, TheFoldersComeFromTheEnvironmentOrBelowHome)
{
    ScopedEnv home("HOME", "/home/someone");
    const struct {
        QByteArray data, config;
        QString dataHome, configHome;
    } cases[] = {
        {"/x/data", "/x/config", "/x/data", "/x/config"},
        {"", "", "/home/someone/.local/share", "/home/someone/.config"},
        {"relative/data", "./config", "/home/someone/.local/share", "/home/someone/.config"},
    };
    for (const auto& c : cases) {
        // Set anew on each pass, so one case's values do not carry into the next.
        ScopedEnv data("XDG_DATA_HOME", c.data);
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        const DesktopFolders folders = DesktopFolders::fromEnvironment();
        EXPECT_EQ(folders.dataHome, c.dataHome);
        EXPECT_EQ(folders.configHome, c.configHome);
    }
}

// A home of the test's own, a stand-in program that writes down how it was
// started, and the desktop's tools run in that home.
class Mp3Association : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString dataHome() const { return root.path() + "/data"; }
    QString configHome() const { return root.path() + "/config"; }
    QString tools() const { return root.path() + "/tools"; }
    // Handed to the association in place of the environment, so the user's real folders are never
    // touched.
    DesktopFolders folders() const { return {dataHome(), configHome()}; }
    QString entryPath() const { return dataHome() + "/applications/corvane.desktop"; }
    QString listPath() const { return configHome() + "/mimeapps.list"; }
    QString argvLog() const { return root.path() + "/argv.log"; }
    QString updateLog() const { return root.path() + "/update.log"; }

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // update-desktop-database as the association finds it: it notes the
        // folder it was asked to bring up to date.
        writeScript(tools() + "/update-desktop-database",
                    "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + updateLog().toUtf8() + "'\n");
    }

    static void writeScript(const QString& path, const QByteArray& text)
    {
        // Makes the parent folders first. A failed ASSERT here returns from this helper only, not
        // from the calling test.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ::chmod(QFile::encodeName(path).constData(), 0755);
    }

    // A program that writes its argument count, arguments and own path, one
    // a line, then moves the note into place whole.
    QByteArray makeRecordingProgram(const QString& folder)
    {
        const QString path = folder + "/corvane";
        // The .part file is renamed only once it is complete, so the test, which waits only for
        // the log to exist, never reads half of it.
        writeScript(path, "#!/bin/sh\n"
                          "{ printf '%s\\n' \"$#\" \"$0\"; for a; do printf '%s\\n' \"$a\"; done; } > \"$ARGV_LOG.part\"\n"
                          "mv \"$ARGV_LOG.part\" \"$ARGV_LOG\"\n");
        return QFile::encodeName(path);
    }

    Association associate(const QByteArray& program)
    {
        // The search path lists a relative entry before the tools folder, and the tests expect the
        // update-desktop-database in the tools folder to be the one that runs.
        return associateMp3(program, folders(), QFile::encodeName(tools()).prepend("relative/bin:"));
    }

    // Runs gio in this home and answers its output.
    QString gio(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points gio at this home, so it reads the test's entry and list instead of the user's.
        env.insert("XDG_DATA_HOME", dataHome());
        env.insert("XDG_CONFIG_HOME", configHome());
        // Tells the recording program where to write its note when gio starts it.
        env.insert("ARGV_LOG", argvLog());
        // Keeps gio's messages unlocalised, so defaultOf can find its "Default application" line.
        env.insert("LC_ALL", "C");
        process.setProcessEnvironment(env);
        process.start("gio", arguments);
        EXPECT_TRUE(process.waitForFinished(20000)) << "gio " << arguments.join(' ').toStdString();
        // Standard error is kept too, so a failing expectation shows gio's complaints.
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // A marker no real file in these tests holds, so a missing file fails the comparisons
        // readably.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // A file's time of change, to the nanosecond.
    static std::pair<long long, long long> changed(const QString& path)
    {
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return {info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
    }
};

QString defaultOf(const QString& gioMimeOutput)
{
    for (const QString& line : gioMimeOutput.split('\n'))
        if (line.startsWith("Default application"))
            return line.section(": ", 1).trimmed();
    // Prefixing "(none) " to gio's whole output makes a mismatch fail and show what gio said.
    return "(none) " + gioMimeOutput;
}

TEST_F(Mp3Association, AFreshHomeGetsTheProgramForMp3FilesOnce)
{
    const QByteArray program = makeRecordingProgram(root.path() + "/bin");
    const Association first = associate(program);
    EXPECT_FALSE(first.refused);
    EXPECT_TRUE(first.entryWritten);
    EXPECT_TRUE(first.defaultsWritten);
    EXPECT_EQ(defaultOf(gio({"mime", "audio/mpeg"})), "corvane.desktop");
    // The program path here has no characters that need quoting, so it stands bare in both Exec
    // and TryExec.
    EXPECT_EQ(contents(entryPath()), "[Desktop Entry]\nType=Application\nName=Corvane\nExec=" + program +
                                         " %F\nTryExec=" + program +
                                         "\nMimeType=audio/mpeg;\nTerminal=false\n");
    // The desktop's cache of the folder is brought up to date, not waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(updateLog()); }, 10000));
    EXPECT_EQ(contents(updateLog()), QFile::encodeName(dataHome() + "/applications\n"));

    const auto entryTime = changed(entryPath());
    const auto listTime = changed(listPath());
    // A second association of the same program writes neither file, so the times of change stay
    // exactly the same.
    const Association again = associate(program);
    EXPECT_FALSE(again.entryWritten);
    EXPECT_FALSE(again.defaultsWritten);
    EXPECT_EQ(changed(entryPath()), entryTime);
    EXPECT_EQ(changed(listPath()), listTime);
}

TEST_F(Mp3Association, AFolderFullOfShellCharactersStaysOneWord)
{
    // Holds $, double quotes, a backslash, & and backticks, which a shell or the Exec rules would
    // otherwise split or expand.
    const QString folder = root.path() + R"(/My $HOME "Songs" \ & `more`)";
    const QByteArray program = makeRecordingProgram(folder);
    ASSERT_TRUE(associate(program).entryWritten);
    // An MP3 as the desktop tells one: its name and an ID3 heading.
    const QString song = root.path() + "/Abba - Waterloo.mp3";
    QFile mp3(song);
    ASSERT_TRUE(mp3.open(QIODevice::WriteOnly));
    mp3.write(QByteArray("ID3\x03\0\0\0\0\0\0", 10) + QByteArray(118, '\0'));
    mp3.close();

    // gio chooses the program by the file's type and starts it through the entry's Exec line.
    const QString said = gio({"open", song});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(argvLog()); }, 15000)) << said.toStdString();
    // One argument, the song, and $0 equal to the program's exact path, so the folder stayed one
    // word through the quoting.
    EXPECT_EQ(contents(argvLog()), "1\n" + program + "\n" + QFile::encodeName(song) + "\n");
}

TEST_F(Mp3Association, APathThatCannotBeWrittenWritesNothing)
{
    // The '%' is one of the characters desktopExecWord refuses, so the association stops before
    // creating either folder.
    const Association done = associate(makeRecordingProgram(root.path() + "/100%"));
    EXPECT_TRUE(done.refused);
    EXPECT_FALSE(QFile::exists(dataHome()));
    EXPECT_FALSE(QFile::exists(configHome()));
    // Relative paths are refused as well, whatever their characters.
    EXPECT_TRUE(associate("bin/corvane").refused) << "not an absolute path";
}

TEST_F(Mp3Association, TheUsersListKeepsItsLinkModeAndOtherPrograms)
{
    const QByteArray before = "# my choices\n"
                              "[Added Associations]\n"
                              "audio/mpeg=vlc.desktop;\n"
                              "\n"
                              "[Default Applications]\n"
                              "text/html=firefox.desktop;\n"
                              "audio/mpeg=org.gnome.Rhythmbox3.desktop;vlc.desktop;\n"
                              "video/mp4=mpv.desktop;\n";
    // The list lives in a dotfiles folder and is linked into place.
    const QString real = root.path() + "/dotfiles/mimeapps.list";
    QDir().mkpath(root.path() + "/dotfiles");
    QDir().mkpath(configHome());
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    ::chmod(QFile::encodeName(real).constData(), 0640);
    // The configuration's list is only a symbolic link to the real file in the dotfiles folder.
    ASSERT_TRUE(QFile::link(real, listPath()));

    const Association done = associate(makeRecordingProgram(root.path() + "/bin"));
    EXPECT_TRUE(done.defaultsWritten);
    QByteArray expected = before;
    // Only the Default Applications line starts with "audio/mpeg=org.gnome", so the expected text
    // differs from the original in that one line.
    expected.replace("audio/mpeg=org.gnome", "audio/mpeg=corvane.desktop;org.gnome");
    EXPECT_EQ(contents(real).toStdString(), expected.toStdString());
    // The list is rewritten through the link: the link stays a link, and the real file keeps its
    // 0640 mode.
    EXPECT_TRUE(QFileInfo(listPath()).isSymLink());
    struct stat info {};
    ::stat(QFile::encodeName(real).constData(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(defaultOf(gio({"mime", "audio/mpeg"})), "corvane.desktop");
}

TEST_F(Mp3Association, AListThatCannotBeWrittenIsLeftAlone)
{
    const QByteArray program = makeRecordingProgram(root.path() + "/bin");
    // The world-writable data folder lets the entry be written even when files are handled as
    // another user.
    corvane::test::openToEveryone(root.path());
    QDir().mkpath(dataHome());
    ::chmod(QFile::encodeName(dataHome()).constData(), 0777);
    QDir().mkpath(configHome());

    const struct {
        const char* what;
        mode_t folderMode;
        bool listThere;
        mode_t listMode;
    } cases[] = {{"read-only configuration folder", 0555, false, 0}, {"unreadable list", 0777, true, 0200}};
    for (const auto& c : cases) {
        // Removes what the previous pass left behind, so each case starts without an entry or a
        // list.
        QFile::remove(entryPath());
        QFile::remove(listPath());
        if (c.listThere) {
            QFile file(listPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Default Applications]\naudio/mpeg=vlc.desktop;\n");
            file.close();
            ::chmod(QFile::encodeName(listPath()).constData(), c.listMode);
        }
        ::chmod(QFile::encodeName(configHome()).constData(), c.folderMode);
        Association done;
        {
            corvane::test::FilesAsNobody nobody; // as root too, permissions refuse
            done = associate(program);
        }
        ::chmod(QFile::encodeName(configHome()).constData(), 0755);
        EXPECT_TRUE(done.entryWritten) << c.what;
        // The defaults are left alone while the entry is still written.
        EXPECT_FALSE(done.defaultsWritten) << c.what;
        EXPECT_EQ(QFile::exists(listPath()), c.listThere) << c.what;
        if (c.listThere) {
            ::chmod(QFile::encodeName(listPath()).constData(), 0644);
            EXPECT_EQ(contents(listPath()), "[Default Applications]\naudio/mpeg=vlc.desktop;\n") << c.what;
        }
    }
}

} // namespace
