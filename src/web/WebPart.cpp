/*
 * Holds the browser's parts on one surface and keeps Browser and pages_ as parallel arrays indexed
 * by tab number. Element 0 of each is a hidden view with no page, so tab indices start at 1.
 * setPage stores a tab's page, and deletePage swaps a closed tab's view for a fresh hidden one so
 * the index is never reused. The background page is made from the shared user profile on first
 * use. logOut drops every tab page, then the background page, and only then releases the profile.
 */
#include "web/WebPart.h"

#include "core/Addresses.h"
#include "core/Links.h"
#include "skin/Twips.h"
#include "web/TabPage.h"
#include "web/UserProfile.h"
#include "web/frmAdd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corvane::web {

namespace {
// The view gets a page only through setPage or the background page.
QWebEngineView* hiddenBrowser(QWidget* surface, const QString& name)
{
    auto* view = new QWebEngineView(surface);
    view->setObjectName(name);
    view->hide();
    return view;
}
} // namespace

// tabs, entry, navigation, favs and signIn get *this while it is still being built; history's
// callback reaches tabs only later, when it is called.
WebPart::WebPart(QWidget* surface, const std::function<void()>& reset, WebWindow links)
    : window(std::move(links)),
      surface(surface),
      strip(surface, reset),
      bar(surface, reset),
      favourites(surface, reset),
      tabtab(strip.tabtab),
      cmbAddress(bar.cmbAddress),
      txtAddress(bar.txtAddress),
      imgMusicTab(strip.imgMusicTab),
      history(bar,
              [this](int Index) -> std::optional<QString> {
                  if (!tabs.isOpen(Index))
                      return std::nullopt;
                  return tabs.LocationURL(Index);
              }),
      tabs(*this),
      entry(*this),
      navigation(*this),
      favs(*this),
      signIn(*this),
      media_(window.media)
{
    // Element 0 of both arrays: a view with no page.
    Browser << hiddenBrowser(surface, QStringLiteral("Browser0"));
    pages_ << nullptr;
    BrowserBG = hiddenBrowser(surface, QStringLiteral("BrowserBG"));
}

WebPart::~WebPart() = default;

QWebEnginePage* WebPart::page(int Index) const
{
    // QList::value returns nullptr for any index out of range, so a negative or unused index reads
    // as no page.
    return pages_.value(Index);
}

void WebPart::setPage(int Index, QWebEnginePage* page)
{
    // Pads with nulls, so on [null] setPage(3, p) gives [null, null, null, p].
    while (pages_.size() <= Index)
        pages_ << nullptr;
    pages_[Index] = page;
}

void WebPart::deletePage(int Index)
{
    QWebEnginePage* gone = page(Index);
    if (!gone)
        return;
    // Hidden first: a view on the screen without its page would make
    // itself a page of the engine's default profile.
    QWebEngineView* old = Browser[Index];
    old->hide();
    pages_[Index] = nullptr;
    // Read before discard, while the page still exists.
    const qint64 renderer = gone->renderProcessPid();
    TabPage::discard(gone); // its renderer process ends with it
    // The slot keeps its index with a view that never had a page: the old
    // view holds on to memory of what its page showed.
    QWebEngineView* fresh = hiddenBrowser(surface, old->objectName());
    skin::setTwipRect(fresh, skin::twipRect(old));
    Browser[Index] = fresh;
    // Deleted later, as the slot already holds the fresh view.
    old->deleteLater();
    closedPages_.closed(renderer);
}

QWebEnginePage* WebPart::backgroundPage()
{
    if (!backgroundPage_) {
        backgroundPage_ = userProfile().newPage(BrowserBG);
        BrowserBG->setPage(backgroundPage_);
        QObject::connect(backgroundPage_, &QWebEnginePage::newWindowRequested, BrowserBG,
                         [this](QWebEngineNewWindowRequest& request) { tabs.Browser_NewWindow2(request); });
    }
    return backgroundPage_;
}

void WebPart::showBackgroundPage()
{
    backgroundPage()->load(core::makerBackgroundPage());
}

PlayerAndLibrary& WebPart::media()
{
    return *media_;
}

void WebPart::setMedia(PlayerAndLibrary* replacement)
{
    // A null replacement gives back the window's own media.
    media_ = replacement ? replacement : window.media;
}

void WebPart::logOut()
{
    // Slots with no page, element 0 among them, are skipped by deletePage.
    for (int i = 0; i < Browser.size(); ++i)
        deletePage(i);
    if (backgroundPage_) {
        BrowserBG->hide();
        closedPages_.closed(backgroundPage_->renderProcessPid());
        TabPage::discard(backgroundPage_);
        backgroundPage_.clear();
    }
    // Released last, once the pages are discarded, since the profile must outlive them.
    userProfile().release();
}

int WebPart::windowWidth() const
{
    return core::call(window.windowWidth);
}

void WebPart::PopulateHistory(const QString& HistType)
{
    history.PopulateHistory(HistType);
}

void WebPart::frmAdd_cmdCancel_Click()
{
    if (favs.dialogLoaded())
        favs.dialog().cmdCancel_Click();
}

} // namespace corvane::web
