// The About box's "System Info...": the first system-information program on
// PATH starts, or the caller hears that there is none.
#include "platform/desktop/ProgramSearch.h"
#include "platform/desktop/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace corvane::platform;

namespace {

class SystemInfoTools : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString before = QDir::currentPath();

    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    void TearDown() override { QDir::setCurrent(before); }

    // A stand-in tool that leaves a marker named after itself when started.
    QString makeTool(const QString& folder, const QString& name, mode_t mode = 0755)
    {
        QDir().mkpath(folder);
        const QString path = folder + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\ntouch \"" + QFile::encodeName(root.path()) + "/started-$(basename \"$0\")\"\n");
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }
    bool started(const QString& name) const { return QFile::exists(root.path() + "/started-" + name); }
};

TEST_F(SystemInfoTools, TheFirstToolOnAnAbsolutePathStarts)
{
    // A relative folder names whatever folder the program runs in: ignored,
    // though its tool comes first in the list.
    QDir::setCurrent(root.path());
    makeTool(root.path() + "/here", "hardinfo2");
    const QString monitor = makeTool(root.path() + "/usr/bin", "gnome-system-monitor");
    const QByteArray path = "here::./here:" + QFile::encodeName(root.path()) + "/usr/bin";

    EXPECT_EQ(findProgramOnPath(systemInfoPrograms(), path), monitor);
    EXPECT_EQ(startSystemInfo(path), SystemInfoStart::Started);
    EXPECT_TRUE(QTest::qWaitFor([&] { return started("gnome-system-monitor"); }, 10000));
    EXPECT_FALSE(started("hardinfo2"));
}

TEST_F(SystemInfoTools, TheListsOrderDecidesNotThePaths)
{
    const QString late = root.path() + "/late";
    const QString early = root.path() + "/early";
    makeTool(early, "mate-system-monitor");
    const QString kinfocenter = makeTool(late, "kinfocenter");
    makeTool(early, "hardinfo", 0644); // not executable
    const QByteArray path = QFile::encodeName(early + ":" + late + "/");
    EXPECT_EQ(findProgramOnPath(systemInfoPrograms(), path), kinfocenter);
}

TEST_F(SystemInfoTools, NoToolIsReported)
{
    makeTool(root.path() + "/bin", "msinfo32");
    makeTool(root.path() + "/bin", "hardinfo2", 0644);
    QDir().mkpath(root.path() + "/bin/kinfocenter"); // a folder of that name
    const QByteArray path = QFile::encodeName(root.path() + "/bin:" + root.path() + "/none");
    EXPECT_EQ(startSystemInfo(path), SystemInfoStart::Unavailable);
    EXPECT_EQ(startSystemInfo(QByteArray()), SystemInfoStart::Unavailable);
}

} // namespace
