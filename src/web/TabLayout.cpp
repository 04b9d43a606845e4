// Where the tabs stand, the caption, the border line's gap, the address
// box after a change of the selection, and the background page.
#include "core/Addresses.h"
#include "skin/Twips.h"
#include "web/Tabs.h"
#include "web/WebPart.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QWebEngineView>

namespace corvane::web {

namespace {
// Where the first web tab starts: after the music tab, or after its
// re-open button while it is closed.
constexpr int kFirstTabAfterMusicTab = 3480;
constexpr int kFirstTabAfterMiniTab = 1560;
// The title and the close box within a tab.
constexpr int kLabelOffset = 120;
constexpr int kCloseOffset = 2280;
// The gap under the selected music tab.
constexpr int kMusicTabLeft = 840;

void moveTo(QWidget* control, int left)
{
    skin::TwipRect rect = skin::twipRect(control);
    rect.left = left;
    skin::setTwipRect(control, rect);
}
} // namespace

int Tabs::pitch() const
{
    return skin::twipRect(web_.strip.tabtab[0]).width;
}

void Tabs::placeTab(int Index, int left)
{
    TabStrip& strip = web_.strip;
    moveTo(strip.tabtab[Index], left);
    moveTo(strip.tabLabel[Index], left + kLabelOffset);
    moveTo(strip.tabClose[Index], left + kCloseOffset);
}

void Tabs::setCaption(const QString& caption)
{
    // "[*]" would stand for the window's modified mark: doubled, it shows.
    web_.window.window->setWindowTitle(QString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

// linLeft runs from the window's left edge to x2.
void Tabs::runLineTo(int x2)
{
    skin::TwipRect line = skin::twipRect(web_.strip.linLeft);
    line.width = std::max(0, x2 - line.left);
    skin::setTwipRect(web_.strip.linLeft, line);
}

// The border line is open between left and right.
void Tabs::gapUnder(int left, int right)
{
    runLineTo(left);
    skin::TwipRect line = skin::twipRect(web_.strip.linRight);
    const int x2 = line.right();
    line.left = right;
    line.width = std::max(0, x2 - right);
    skin::setTwipRect(web_.strip.linRight, line);
}

void Tabs::CorrectTabs()
{
    TabStrip& strip = web_.strip;
    int x = strip.imgMusicTab->isHidden() ? kFirstTabAfterMiniTab : kFirstTabAfterMusicTab;
    for (int i = 0; i < strip.tabtab.size(); ++i) {
        strip.mnuTabTab[i]->setVisible(false);
        if (!isOpen(i))
            continue;
        placeTab(i, x);
        x += pitch();
        strip.mnuTabTab[i]->setVisible(true);
    }
    TabChange();
}

void Tabs::TabChange()
{
    TabStrip& strip = web_.strip;
    QLineEdit* address = web_.txtAddress;
    for (int i = 0; i < strip.mnuTabTab.size(); ++i) {
        strip.mnuTabTab[i]->setVisible(isOpen(i));
        strip.mnuTabTab[i]->setChecked(false);
    }
    if (!isOpen(currentbrowser) && !MusicTabActive) {
        setCaption(QStringLiteral("Corvane"));
        runLineTo(web_.windowWidth());
        WebTabShown = false;
        if (address->text() == LastShownAddress)
            address->setText(core::makerHomePage());
    } else if (MusicTabActive) {
        setCaption(QStringLiteral("Corvane - Music Player"));
        gapUnder(kMusicTabLeft, kFirstTabAfterMusicTab);
        if (address->text() == LastShownAddress)
            address->setText(QString());
    } else {
        const skin::TwipRect tab = skin::twipRect(strip.tabtab[currentbrowser]);
        gapUnder(tab.left, tab.right());
        QAction* entry = strip.mnuTabTab[currentbrowser];
        entry->setChecked(true);
        setCaption(QStringLiteral("Corvane - ") + entry->data().toString());
        const QString mode = web_.bar.cmbType->currentText();
        if (mode.isEmpty() || mode == QLatin1String("Web"))
            address->setText(LocationURL(currentbrowser));
        LastShownAddress = LocationURL(currentbrowser);
    }
    if (!strip.imgMusicTabMini->isHidden()) {
        for (int i = 0; i < strip.mnuTabTab.size(); ++i)
            if (isOpen(i) || !strip.tabtab[i]->isHidden())
                return;
        runLineTo(web_.windowWidth());
        WebTabShown = false;
    }
    address->setFocus();
}

void Tabs::CheckOpenBrowser()
{
    if (!web_.strip.imgMusicTab->isHidden())
        return;
    for (int i = 0; i < web_.Browser.size(); ++i)
        if (isOpen(i))
            return;
    WebTabOpened = false;
    web_.showBackgroundPage();
    bringToFront(web_.BrowserBG);
    runLineTo(web_.windowWidth());
}

} // namespace corvane::web
