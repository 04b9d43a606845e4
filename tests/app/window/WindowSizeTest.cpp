// The main window on a real X server without a window manager (the CTest
// entry xvfb_window_size runs this under xvfb-run): another program resizes
// it as a window manager would, below its minimum.
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace corvane;

namespace {

// The size the X server gives a window now.
QSize sizeOnTheServer(xcb_connection_t* connection, xcb_window_t window)
{
    // The reply is malloc'd by xcb and is released with std::free. A failed request gives a null
    // reply and an empty QSize, which fails any size comparison.
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!reply)
        return {};
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

TEST(WindowSizeOnX, AnotherProgramCannotMakeTheWindowSmallerThanItsMinimum)
{
    // Other platforms have no X server to talk to, so the test skips rather than fails.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: the CTest entry xvfb_window_size";
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
    // The browser is loaded directly, without the login, and must be exposed before its native
    // window id can be used.
    app::frmBrowser& main = app::Forms::Browser();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QSize least = main.minimumSize();
    // The minimum must exceed 300 by 200, so the request below is smaller than the minimum in both
    // directions.
    ASSERT_GT(least.width(), 300);
    ASSERT_GT(least.height(), 200);

    // A second connection stands in for another X client, sending requests that bypass Qt.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const auto window = static_cast<xcb_window_t>(main.winId());
    const uint32_t small[] = {300, 200};
    // The server applies the request directly, and the next read confirms 300 by 200.
    xcb_configure_window(other, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, small);
    EXPECT_EQ(sizeOnTheServer(other, window), QSize(300, 200)) << "no window manager stands in the way";

    QElapsedTimer waited;
    waited.start();
    QSize now = sizeOnTheServer(other, window);
    // Polls for up to 5000 ms, running Qt's events 20 ms at a time, until the server reports at
    // least the minimum again.
    while ((now.width() < least.width() || now.height() < least.height()) && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        now = sizeOnTheServer(other, window);
    }
    EXPECT_GE(now.width(), least.width());
    EXPECT_GE(now.height(), least.height());
    EXPECT_GE(main.width(), least.width());
    // The extra connection is closed and the forms unloaded by hand, since this test has no
    // fixture TearDown.
    xcb_disconnect(other);
    app::Forms::unloadAll();
}

} // namespace
