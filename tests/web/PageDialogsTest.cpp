// A page's alert, confirm and prompt on its own tab: answered, switched
// away from, closed, and refused after a few in a row; the rest of the
// window answers meanwhile.
#include "LoggedInWindow.h"

#include "platform/system/Clock.h"
#include "platform/system/Processes.h"
#include "web/PageDialog.h"
#include "web/TabPage.h"
#include "web/UserProfile.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

using namespace corvane;
using test::LoggedInWindow;
using web::PageDialog;

namespace {

// Deals with the pages' dialogs from inside their wait, as a person at the
// window would: every few milliseconds it looks for a dialog shown over a
// page and runs the next step on it (with none left: OK). A modal box, one
// that holds the whole window, is counted and closed, so that a test ends
// also when the dialogs are not the tabs' own.
class Answerer {
public:
    using Step = std::function<void(PageDialog&)>;

    QQueue<Step> steps;
    QStringList seen; // each dialog's message, as it came
    int modalBoxes = 0;

    Answerer()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
        timer_.start();
    }

    static void ok(PageDialog& box) { QTest::mouseClick(box.ok, Qt::LeftButton); }
    static void cancel(PageDialog& box) { QTest::mouseClick(box.cancel, Qt::LeftButton); }
    static Step key(Qt::Key key)
    {
        return [key](PageDialog& box) { QTest::keyClick(box.focusWidget(), key); };
    }

private:
    void look()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++modalBoxes;
            modal->close();
            return;
        }
        for (PageDialog* box : app::Forms::Browser().findChildren<PageDialog*>()) {
            if (!box->isVisible() || handled_.contains(box))
                continue;
            handled_ << box;
            seen << box->message->text();
            const Step step = steps.isEmpty() ? Step(ok) : steps.dequeue();
            step(*box);
            return; // the next one at the next look
        }
    }

    QTimer timer_;
    QList<QPointer<PageDialog>> handled_;
};

// The program's clock, a step further at every reading.
class SteppingClock : public platform::Clock {
public:
    explicit SteppingClock(qint64 stepMs) : step_(stepMs) { platform::setClock(this); }
    ~SteppingClock() override { platform::setClock(nullptr); }
    QDateTime now() const override { return at_ = at_.addMSecs(step_); }

private:
    qint64 step_;
    mutable QDateTime at_ = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
};

class PageDialogs : public LoggedInWindow {
protected:
    void SetUp() override
    {
        LoggedInWindow::SetUp();
        showMainWindow();
        server.page("/A", "A");
        server.page("/B", "B");
    }

    int openPage(const char* path)
    {
        const int tab = open(server.url(path));
        EXPECT_TRUE(waitForTitle(tab, QString::fromLatin1(path).mid(1)));
        return tab;
    }

    Answerer answerer;
};

TEST_F(PageDialogs, ADialogIsAnsweredOnItsOwnTab)
{
    struct Case {
        const char* what;
        QString script;
        Answerer::Step step;
        QString message;
        bool cancelShown;
        bool inputShown;
        QString title; // what the page made of the answer
    } cases[] = {
        {"an alert", "alert('Hello'); document.title = 'after'", Answerer::ok, "Hello", false, false, "after"},
        {"a confirm answered OK", "document.title = String(confirm('Sure?'))", Answerer::ok, "Sure?", true, false,
         "true"},
        {"a confirm cancelled", "document.title = String(confirm('Sure?'))", Answerer::cancel, "Sure?", true,
         false, "false"},
        {"a confirm left with Escape", "document.title = String(confirm('Sure?'))", Answerer::key(Qt::Key_Escape),
         "Sure?", true, false, "false"},
        {"a prompt answered",
         "document.title = String(prompt('Name?', 'x'))",
         [](PageDialog& box) {
             box.input->setText("Ann");
             Answerer::ok(box);
         },
         "Name?", true, true, "Ann"},
        {"a prompt's offered answer taken with Enter", "document.title = String(prompt('Name?', 'x'))",
         Answerer::key(Qt::Key_Return), "Name?", true, true, "x"},
        {"a prompt cancelled", "document.title = String(prompt('Name?', 'x'))", Answerer::cancel, "Name?", true,
         true, "null"},
        {"a message that looks like markup is plain text", "alert('<b>bold</b>'); document.title = 'after'",
         Answerer::ok, "<b>bold</b>", false, false, "after"},
    };
    // One page asks every time; far enough apart that none is refused.
    SteppingClock clock(web::TabPage::kInARowMs + 1);
    const int tab = openPage("/A");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        web().page(tab)->runJavaScript("document.title = 'A'");
        ASSERT_TRUE(waitForTitle(tab, "A"));
        bool checked = false;
        answerer.steps.enqueue([&](PageDialog& box) {
            checked = true;
            EXPECT_EQ(box.parentWidget(), web().Browser[tab]) << "over its own tab's page";
            EXPECT_EQ(box.origin->text(), server.base());
            EXPECT_EQ(box.message->textFormat(), Qt::PlainText);
            EXPECT_EQ(box.cancel->isVisible(), c.cancelShown);
            EXPECT_EQ(box.input->isVisible(), c.inputShown);
            if (c.inputShown) {
                EXPECT_EQ(box.input->text(), "x");
            }
            c.step(box);
        });
        web().page(tab)->runJavaScript(c.script);
        EXPECT_TRUE(waitForTitle(tab, c.title));
        EXPECT_TRUE(checked);
        EXPECT_EQ(answerer.seen.value(answerer.seen.size() - 1), c.message);
    }
    EXPECT_EQ(answerer.modalBoxes, 0) << "no dialog held the whole window";
}

TEST_F(PageDialogs, TheTabCanBeLeftAndClosedWhileItsDialogWaits)
{
    const int a = openPage("/A");
    const int b = openPage("/B");
    QPointer<QWebEnginePage> page = web().page(b);
    const qint64 renderer = page->renderProcessPid();
    bool boxShownAfterLeaving = true;
    int inFrontAfterLeaving = 0;
    answerer.steps.enqueue([&](PageDialog& box) {
        // A click on the other tab selects it; the dialog goes out of sight
        // with its page.
        QTest::mouseClick(web().strip.tabtab[a], Qt::LeftButton);
        inFrontAfterLeaving = web().tabs.currentbrowser;
        boxShownAfterLeaving = box.isVisible();
        // The waiting tab's close box closes it.
        QTest::mouseClick(web().strip.tabClose[b], Qt::LeftButton);
    });
    page->runJavaScript("alert('Stuck'); document.title = 'Never'");
    ASSERT_TRUE(waitFor([&] { return answerer.seen.size() == 1; }));
    EXPECT_EQ(inFrontAfterLeaving, a);
    EXPECT_FALSE(boxShownAfterLeaving);
    EXPECT_FALSE(web().tabs.isOpen(b));
    EXPECT_TRUE(waitFor([&] { return page.isNull(); })) << "the page goes once its dialog has returned";
    EXPECT_TRUE(waitFor([&] { return platform::processEnded(renderer); }));
    EXPECT_EQ(web().tabs.currentbrowser, a);
    EXPECT_EQ(caption(), "Corvane - A");
    EXPECT_EQ(answerer.modalBoxes, 0);
}

TEST_F(PageDialogs, LoggingOutWhileADialogWaits)
{
    const int a = openPage("/A");
    QPointer<QWebEnginePage> page = web().page(a);
    answerer.steps.enqueue([&](PageDialog&) {
        dialogs.answers.enqueue(platform::Msg::Yes); // "You currently have web tabs open..."
        app::Forms::Browser().mnuLogout_Click();
    });
    page->runJavaScript("alert('Stuck')");
    ASSERT_TRUE(waitFor([&] { return answerer.seen.size() == 1; }));
    EXPECT_TRUE(waitFor([&] { return page.isNull(); }));
    EXPECT_FALSE(web().tabs.isOpen(a));
    EXPECT_TRUE(web::userProfile().userName().isEmpty()) << "Ann's profile was released";
    EXPECT_EQ(answerer.modalBoxes, 0);
}

TEST_F(PageDialogs, APageAskingAgainAndAgainGetsAFewDialogsInARow)
{
    const QString again = "for (let i = 1; i <= 20; ++i) alert('Again ' + i); document.title = 'Through'";
    struct Case {
        const char* what;
        qint64 clockStepMs; // between two readings of the clock
        int shown;
    } cases[] = {
        {"each straight after the last answer: a few, then no more", 0, web::TabPage::kDialogsInARow},
        {"apart from each other: every one", web::TabPage::kInARowMs + 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SteppingClock clock(c.clockStepMs);
        answerer.seen.clear();
        const int tab = openPage("/A");
        web().page(tab)->runJavaScript(again);
        ASSERT_TRUE(waitForTitle(tab, "Through"));
        EXPECT_EQ(answerer.seen.size(), c.shown);
        EXPECT_EQ(answerer.seen.value(0), "Again 1");
    }
    // Another page load: dialogs again.
    const int tab = web().tabs.currentbrowser;
    SteppingClock clock(0);
    answerer.seen.clear();
    web().page(tab)->triggerAction(QWebEnginePage::Reload);
    ASSERT_TRUE(waitForTitle(tab, "A"));
    web().page(tab)->runJavaScript(again);
    ASSERT_TRUE(waitForTitle(tab, "Through"));
    EXPECT_EQ(answerer.seen.size(), web::TabPage::kDialogsInARow);
    EXPECT_EQ(answerer.modalBoxes, 0);
}

} // namespace
