#pragma once
// The main window after a log-in, on the screen, with the maker's pages and
// the web search pointed at a loopback server of the test's own.

#include "app/login/PasswordHash.h"
#include "app/startup/Forms.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "core/Addresses.h"
#include "support/FakeDialogs.h"
#include "support/HttpFixture.h"
#include "support/LoginSupport.h"
#include "support/QtPrinters.h"
#include "support/TempProgramFolder.h"
#include "web/WebPart.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace corvane::test {

// The player's and the library's side as the browser sees it: every call
// written down, the answers scripted.
class RecordingPlayerAndLibrary : public web::PlayerAndLibrary {
public:
    QStringList calls;
    bool noFile = false;        // the next PlaySong is refused
    bool addsToLibrary = false; // AddMediaFromCommand really adds
    QStringList cued;
    QString nowPlaying;
    QString messengerText; // the user's own now-playing text, as last sent

    bool PlaySong(const QString& path) override
    {
        calls << "PlaySong " + path;
        return !noFile;
    }
    void AddMediaFromCommand(const QString& path) override
    {
        calls << "AddMediaFromCommand " + path;
        changed_ = changed_ || addsToLibrary;
    }
    bool LibraryChanged() override { return changed_; }
    void ClearLibraryChanged() override { changed_ = false; }
    void AddPlayList(const QString& path) override { calls << "AddPlayList " + path; }
    void Command1() override { calls << "Command1"; }
    void CueFile(const QString& path, const QString& caption) override
    {
        calls << "CueFile " + path + " as " + caption;
    }
    QStringList CuedPaths() override { return cued; }
    QString NowPlayingTitle() override { return nowPlaying; }
    void SendNowPlaying(const QString& text) override
    {
        calls << "SendNowPlaying " + text;
        messengerText = text;
    }

private:
    bool changed_ = false;
};

class LoggedInWindow : public ::testing::Test {
protected:
    TempProgramFolder folder;
    FakeDialogs dialogs;
    MemorySecrets secrets;
    HttpFixture server;
    // Ann's site columns (MySpaceE, HotmailE, ...), as her row is added.
    QHash<QString, QString> annSites;

    void SetUp() override { core::pointSitesAt(server.base(), server.base()); }
    void TearDown() override
    {
        app::Forms::unloadAll();
        core::pointSitesAt(QString(), QString());
    }

    // Logs "Ann" in automatically (her row is added at the first call) and
    // runs the loading until the window shows; the empty library's offer to
    // add media is answered No.
    app::frmBrowser& showMainWindow()
    {
        static const QString hash = app::PasswordHash::hash(QStringLiteral("pw"));
        if (!userAdded_)
            addLoginRow(folder.file(QStringLiteral("dbLogin.mdb")),
                        LoginRow(QStringLiteral("Ann"), hash, QStringLiteral("True"), QStringLiteral("True"), annSites));
        userAdded_ = true;
        startAtLogin(); // the automatic log-in
        EXPECT_TRUE(loggedIn());
        app::frmBrowser& main = app::Forms::Browser();
        runLoadTimer(main);
        dialogs.answers.enqueue(platform::Msg::No);
        runSplash(app::Forms::Activate());
        QApplication::processEvents();
        dialogs.shown.clear();
        dialogs.answers.clear();
        return main;
    }

    static web::WebPart& web() { return app::Forms::Browser().web(); }

    // Opens an address in a new tab, as every page opens (cmdGo), and
    // returns the tab's index.
    static int open(const QString& address)
    {
        web().cmbAddress->setEditText(address);
        web().cmdGo();
        return static_cast<int>(web().Browser.size()) - 1;
    }

    static bool waitFor(const std::function<bool()>& ready, int ms = 15000)
    {
        return QTest::qWaitFor(ready, ms);
    }

    // The tab shows this title.
    static bool waitForTitle(int index, const QString& title, int ms = 15000)
    {
        return waitFor([&] { return web().strip.tabLabel.value(index)->text() == title; }, ms);
    }

    // The text of the page in a tab, once the engine has given it.
    static QString pageText(QWebEnginePage* page)
    {
        QString text;
        bool done = false;
        page->toPlainText([&](const QString& t) {
            text = t;
            done = true;
        });
        waitFor([&] { return done; });
        return text;
    }

    // The caption as the window shows it.
    static QString caption() { return app::Forms::Browser().windowHandle()->title(); }

    // What a script gives back in a page, once the engine has given it.
    static QVariant evaluate(QWebEnginePage* page, const QString& script)
    {
        // Kept by the callback too: an answer after the wait has given up
        // lands there.
        auto answer = std::make_shared<std::optional<QVariant>>();
        page->runJavaScript(script, [answer](const QVariant& r) { *answer = r; });
        waitFor([&] { return answer->has_value(); });
        return answer->value_or(QVariant());
    }

    // A click of the user's in the middle of the page a browser shows, once
    // the page has drawn (the page's script sets `window.drawn` at its
    // second animation frame).
    static void clickPage(QWebEngineView* view)
    {
        ASSERT_TRUE(waitFor([&] { return evaluate(view->page(), "window.drawn === true").toBool(); }))
            << "the page never drew";
        QWidget* input = view->focusProxy();
        ASSERT_NE(input, nullptr);
        QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
    }

    // The script that sets `window.drawn` once the page has drawn.
    static QByteArray drawnScript()
    {
        return "<script>requestAnimationFrame(() => requestAnimationFrame(() => window.drawn = true))</script>";
    }

private:
    bool userAdded_ = false;
};

} // namespace corvane::test
