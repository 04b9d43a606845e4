// Opening, selecting and closing web tabs, and what their pages tell.
#include "web/Tabs.h"

#include "core/ErrorStyle.h"
#include "platform/desktop/Dialogs.h"
#include "skin/Twips.h"
#include "web/AddressText.h"
#include "web/UserProfile.h"
#include "web/WebPart.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocument>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corvane::web {

Tabs::Tabs(WebPart& web) : web_(web)
{
    TabStrip& strip = web_.strip;
    QObject::connect(strip.imgMusicTab, &skin::SkinImage::mouseReleased, strip.imgMusicTab,
                     [this](Qt::MouseButton button) {
                         core::skipOnError([&] { imgMusicTab_MouseUp(button == Qt::RightButton ? 2 : 1); });
                     });
    QObject::connect(strip.tabMusicClose, &skin::SkinImage::clicked, strip.tabMusicClose,
                     [this] { core::skipOnError([&] { tabMusicClose_Click(); }); });
    QObject::connect(strip.imgMusicTabMini, &skin::SkinImage::clicked, strip.imgMusicTabMini,
                     [this] { core::skipOnError([&] { imgMusicTabMini_Click(); }); });
}

namespace {
// The characters that change the direction of the text after them: a
// title's own would turn the caption and the tab around it.
bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString withoutDirectionControls(QString title)
{
    title.removeIf(isDirectionControl);
    return title;
}
} // namespace

bool Tabs::isOpen(int Index) const
{
    // Only the tab in front shows its view; every open tab has its page.
    return Index > 0 && Index < web_.Browser.size() && web_.page(Index);
}

QString Tabs::LocationURL(int Index) const
{
    // A user name and password typed into an address are neither shown nor
    // written to the history.
    return isOpen(Index) ? web_.page(Index)->url().adjusted(QUrl::RemoveUserInfo).toString() : QString();
}

QString Tabs::LocationName(int Index) const
{
    return isOpen(Index) ? withoutDirectionControls(web_.page(Index)->title()) : QString();
}

void Tabs::bringToFront(QWidget* front)
{
    // Only the page in front is visible to itself: the others' views are
    // hidden, so their pages neither paint nor run animation frames.
    for (int i = 1; i < web_.Browser.size(); ++i)
        if (web_.Browser[i] != front)
            web_.Browser[i]->hide();
    if (web_.BrowserBG != front)
        web_.BrowserBG->hide();
    if (front != web_.window.fraMusicTab) // the music page shows while the music tab is open
        front->show();
    front->raise();
}

void Tabs::GetNewBrowser(QWebEngineNewWindowRequest* popup)
{
    TabStrip& strip = web_.strip;
    const auto n = static_cast<int>(web_.Browser.size()); // the index after the last ever used
    NextTabIndex = n;
    if (!strip.imgMusicTabMini->isHidden()) {
        WebTabShown = false;
        for (int i = 0; i < strip.mnuTabTab.size(); ++i)
            WebTabShown = WebTabShown || isOpen(i);
    }

    auto* view = new QWebEngineView(web_.surface);
    view->setObjectName(QStringLiteral("Browser") + QString::number(n));
    QWebEnginePage* page = userProfile().newPage(view);
    view->setPage(page);
    skin::setTwipRect(view, skin::twipRect(web_.Browser[0]));
    web_.Browser << view;
    web_.setPage(n, page);
    WebTabOpened = true;
    if (!WebTabShown)
        bringToFront(view);

    strip.loadElement();
    connectElement(n);
    placeTab(n, skin::twipRect(strip.tabtab[n - 1]).right());
    strip.tabtab[n]->show();
    strip.tabClose[n]->show();

    // One load: the page a pop-up asked for, or the address box's text.
    connectPage(n, page);
    if (popup)
        popup->openIn(page);
    else if (const QUrl address = AddressText::pageAddress(web_.cmbAddress->currentText());
             !AddressText::isScriptAddress(address))
        page->load(address); // a script address runs nothing: the tab stays blank

    tabtab_MouseUp(n, 1);
    WebTabShown = true;
    strip.tabLabel[n]->clear();
    strip.tabLabel[n]->show();
    strip.tabtab[n]->raise();
    strip.tabLabel[n]->raise();
    strip.tabClose[n]->raise();
    strip.mnuTabTab[n]->setVisible(true);
}

// The controls of element Index answer the mouse.
void Tabs::connectElement(int Index)
{
    TabStrip& strip = web_.strip;
    const auto select = [this, Index](Qt::MouseButton button) {
        core::skipOnError([&] { tabtab_MouseUp(Index, button == Qt::RightButton ? 2 : 1); });
    };
    QObject::connect(strip.tabtab[Index], &skin::SkinImage::mouseReleased, strip.tabtab[Index], select);
    QObject::connect(strip.tabLabel[Index], &skin::SkinImage::mouseReleased, strip.tabLabel[Index], select);
    QObject::connect(strip.tabClose[Index], &skin::SkinImage::clicked, strip.tabClose[Index],
                     [this, Index] { core::skipOnError([&] { tabClose_Click(Index); }); });
    QObject::connect(strip.mnuTabTab[Index], &QAction::triggered, strip.mnuTabTab[Index],
                     [this, Index] { core::skipOnError([&] { tabtab_MouseUp(Index, 1); }); });
}

void Tabs::connectPage(int Index, QWebEnginePage* page)
{
    QObject::connect(page, &QWebEnginePage::loadFinished, page, [this, Index](bool ok) {
        // A failed load shows no error page and changes nothing.
        if (ok)
            core::skipOnError([&] { Browser_NavigateComplete2(Index); });
    });
    QObject::connect(page, &QWebEnginePage::titleChanged, page, [this, Index](const QString& title) {
        core::skipOnError([&] { Browser_TitleChange(Index, title); });
    });
    QObject::connect(page, &QWebEnginePage::newWindowRequested, page,
                     [this](QWebEngineNewWindowRequest& request) { Browser_NewWindow2(request); });
}

void Tabs::tabtab_MouseUp(int Index, int Button)
{
    TabStrip& strip = web_.strip;
    if (Button == 2) {
        web_.menus.mnuTab->popup(QCursor::pos());
        return;
    }
    if (!isOpen(Index)) {
        // A tab that is closed, or was never opened: the lowest-numbered
        // open tab, if there is one.
        for (int i = 1; i < web_.Browser.size(); ++i)
            if (isOpen(i)) {
                tabtab_MouseUp(i, 1);
                return;
            }
        return;
    }
    for (skin::SkinImage* tab : strip.tabtab)
        strip.pictures.show(tab, QStringLiteral("dark.bmp"));
    strip.pictures.show(strip.imgMusicTab, QStringLiteral("musictab_dark.bmp"));
    strip.pictures.show(strip.tabtab[Index], QStringLiteral("pale.bmp"));
    bringToFront(web_.Browser[Index]);
    strip.linLeft->raise();
    strip.linRight->raise();
    currentbrowser = Index;
    MusicTabActive = false;
    TabChange();
}

void Tabs::tabClose_Click(int Index)
{
    TabStrip& strip = web_.strip;
    if (Index < 0 || Index >= web_.Browser.size())
        return;
    // The page goes: its scripts and sound stop and its renderer ends. The
    // slot and its index stay.
    web_.deletePage(Index);
    strip.tabtab[Index]->hide();
    strip.tabLabel[Index]->hide();
    strip.tabClose[Index]->hide();

    int x = 3480;
    bool currentOpen = false;
    for (int i = 0; i < web_.Browser.size(); ++i) {
        if (!isOpen(i))
            continue;
        currentOpen = currentOpen || i == currentbrowser;
        placeTab(i, x);
        x += pitch();
    }
    if (!currentOpen && !MusicTabActive) {
        for (int i = 0; i < web_.Browser.size(); ++i)
            if (isOpen(i)) {
                strip.pictures.show(strip.tabtab[i], QStringLiteral("pale.bmp"));
                bringToFront(web_.Browser[i]);
                currentbrowser = i;
                break;
            }
    }
    // With no tab left the music tab is selected, but only while it is
    // there: a closed music tab is never selected.
    if (!isOpen(currentbrowser) && !strip.imgMusicTab->isHidden())
        imgMusicTab_MouseUp(1);
    TabChange();
    CheckOpenBrowser();
    CorrectTabs();
}

void Tabs::ShowNextBrowser()
{
    for (int i = 0; i < web_.Browser.size(); ++i)
        if (isOpen(i)) {
            tabtab_MouseUp(i, 1);
            return;
        }
}

void Tabs::OpenWebsite()
{
    const std::optional<QString> answer = platform::dialogs().InputBox(
        QStringLiteral("Which website would you like to open?"), QStringLiteral("Open Website"),
        QStringLiteral("http://"), web_.window.window);
    if (!answer || answer->isEmpty())
        return;
    web_.cmbAddress->setEditText(*answer);
    web_.cmdGo();
}

void Tabs::mnuCloseCurrentTab_Click()
{
    if (MusicTabActive)
        return;
    tabClose_Click(currentbrowser);
    CorrectTabs();
}

void Tabs::mnuCloseAllTabs_Click()
{
    for (int i = 0; i < web_.strip.tabClose.size(); ++i)
        tabClose_Click(i);
    CorrectTabs();
}

void Tabs::Browser_NavigateComplete2(int Index)
{
    web_.signIn.pageLoaded(Index);
    // A local playlist file opened as a page is imported; no other page is.
    const QString playList = AddressText::localPlayListPath(web_.page(Index) ? web_.page(Index)->url() : QUrl());
    if (!playList.isEmpty()) {
        web_.media().AddPlayList(playList);
        web_.media().Command1();
        return;
    }
    if (web_.txtAddress->text() == LastShownAddress) {
        const QString mode = web_.bar.cmbType->currentText();
        if (mode.isEmpty() || mode == QLatin1String("Web"))
            web_.txtAddress->setText(LocationURL(currentbrowser));
        LastShownAddress = LocationURL(currentbrowser);
    }
    web_.history.AddSiteToHistory(LocationURL(Index), QStringLiteral("Web"));
}

void Tabs::Browser_TitleChange(int Index, const QString& pageTitle)
{
    TabStrip& strip = web_.strip;
    if (!isOpen(Index))
        return;
    const QString title = withoutDirectionControls(pageTitle);
    // A title is plain text everywhere: no markup in the label and the
    // tooltips, no shortcut in the menu entry.
    strip.tabLabel[Index]->setText(title);
    const QString tip = Qt::convertFromPlainText(title);
    strip.tabLabel[Index]->setToolTip(tip);
    strip.tabtab[Index]->setToolTip(tip);
    QAction* entry = strip.mnuTabTab[Index];
    entry->setText(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")));
    entry->setData(title);
    if (Index == currentbrowser && !MusicTabActive)
        setCaption(QStringLiteral("Corvane - ") + title);
}

void Tabs::Browser_NewWindow2(QWebEngineNewWindowRequest& request)
{
    // Only a window the user asked for (a click, a key) becomes a tab; a
    // page's own are refused quietly, as browsers do.
    if (!request.isUserInitiated())
        return;
    core::skipOnError([&] {
        NextTabIndex = static_cast<int>(web_.Browser.size());
        GetNewBrowser(&request);
        tabtab_MouseUp(static_cast<int>(web_.Browser.size()) - 1, 1);
        CorrectTabs();
    });
}

} // namespace corvane::web
