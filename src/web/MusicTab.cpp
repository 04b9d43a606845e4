// The music tab: selecting it, closing it (which stops playback) and
// opening it again.
#include "core/Links.h"
#include "platform/desktop/Dialogs.h"
#include "web/Tabs.h"
#include "web/WebPart.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

namespace corvane::web {

void Tabs::imgMusicTab_MouseUp(int Button)
{
    TabStrip& strip = web_.strip;
    // Button 2 is the right button and only opens the music player menu; any other button makes
    // the music tab the active one.
    if (Button == 2) {
        web_.menus.mnuMusicPlayer->popup(QCursor::pos());
    } else {
        MusicTabActive = true;
        // Every web tab is drawn dark and the music tab pale, so only the music tab looks
        // selected.
        for (skin::SkinImage* tab : strip.tabtab)
            strip.pictures.show(tab, QStringLiteral("dark.bmp"));
        strip.pictures.show(strip.imgMusicTab, QStringLiteral("musictab_pale.bmp"));
        bringToFront(web_.window.fraMusicTab);
        TabChange();
    }
    // The address line is cleared for both buttons.
    web_.txtAddress->clear();
}

void Tabs::tabMusicClose_Click()
{
    TabStrip& strip = web_.strip;
    strip.imgMusicTab->hide();
    strip.imgMusicTabMini->show();
    CorrectTabs();
    web_.window.fraMusicTab->hide();
    strip.tabMusicClose->hide();
    core::call(web_.window.closeMusic);
    CheckOpenBrowser();
    ShowNextBrowser();
    MusicTabActive = false;
    core::call(web_.window.hideVideoWindow);
    // The caption and the line follow the music tab's going: with no web
    // tab left, no page is selected.
    TabChange();
    web_.txtAddress->setFocus();
}

void Tabs::imgMusicTabMini_Click()
{
    TabStrip& strip = web_.strip;
    // The address is cleared only when the tab was really closed.
    if (strip.imgMusicTab->isHidden())
        web_.txtAddress->clear();
    web_.window.fraMusicTab->show();
    strip.imgMusicTabMini->hide();
    strip.imgMusicTab->show();
    strip.tabMusicClose->show();
    // The frame is resized before the tab is selected, and events are processed so the tab is
    // drawn before the question about an empty library blocks.
    core::call(web_.window.Form_Resize);
    imgMusicTab_MouseUp(1);
    CorrectTabs();
    QApplication::processEvents();
    // The add-media question comes only when the library reports no tracks.
    if (core::call(web_.window.libraryHasTracks))
        return;
    if (platform::MsgBox(
            QStringLiteral("You currently have no media files in your library, would you like to add media now?"),
            platform::Msg::YesNo, QStringLiteral("Add Media"), web_.window.window) == platform::Msg::Yes)
        core::call(web_.window.mnuAddToLibrary_Click);
}

void Tabs::mnuMusicTabTab_Click()
{
    // From the menu, a closed tab is opened again; an open one is only selected, as a left click
    // selects it.
    if (web_.strip.imgMusicTab->isHidden())
        imgMusicTabMini_Click();
    else
        imgMusicTab_MouseUp(1);
}

} // namespace corvane::web
