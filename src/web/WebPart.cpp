#include "web/WebPart.h"

#include "app/Addresses.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWebEngineView>

namespace corvane::web {

namespace {
QWebEngineView* hiddenBrowser(QWidget* surface, const char* name)
{
    auto* view = new QWebEngineView(surface);
    view->setObjectName(QLatin1String(name));
    view->hide();
    return view;
}
} // namespace

WebPart::WebPart(QWidget* surface, const std::function<void()>& reset)
    : strip(surface, reset),
      bar(surface, reset),
      favourites(surface, reset),
      tabtab(strip.tabtab),
      cmbAddress(bar.cmbAddress),
      txtAddress(bar.txtAddress),
      imgMusicTab(strip.imgMusicTab),
      history(bar, Browser)
{
    Browser << hiddenBrowser(surface, "Browser0");
    BrowserBG = hiddenBrowser(surface, "BrowserBG");
}

void WebPart::showBackgroundPage()
{
    BrowserBG->setUrl(app::makerBackgroundPage());
}

void WebPart::CorrectTabs() {}
void WebPart::tabClose_Click(int) {}
void WebPart::tabtab_MouseUp(int, int, int, int, int) {}
void WebPart::imgMusicTabMini_Click() {}
void WebPart::imgMusicTab_MouseUp(int, int, int, int) {}
void WebPart::tabMusicClose_Click() {}
void WebPart::cmbAddress_KeyDown(int, int) {}
void WebPart::cmdGo() {}
void WebPart::cmbType_Click() {}

void WebPart::PopulateHistory(const QString& HistType)
{
    history.PopulateHistory(HistType);
}

void WebPart::cmdFavs_Click() {}
void WebPart::imgAddOver_Click() {}
void WebPart::frmAdd_cmdCancel_Click() {}

} // namespace corvane::web
