#include "web/WebPart.h"

#include "app/Addresses.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWebEngineView>

namespace corvane::web {

namespace {
template <class Widget>
Widget* hidden(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->hide();
    return widget;
}
} // namespace

WebPart::WebPart(QWidget* window)
{
    tabtab << hidden(new QLabel(window), "tabtab0");
    Browser << hidden(new QWebEngineView(window), "Browser0");
    BrowserBG = hidden(new QWebEngineView(window), "BrowserBG");
    cmbAddress = hidden(new QComboBox(window), "cmbAddress");
    cmbAddress->setEditable(true);
    txtAddress = hidden(new QLineEdit(window), "txtAddress");
    imgMusicTab = hidden(new QLabel(window), "imgMusicTab");
}

void WebPart::showBackgroundPage()
{
    BrowserBG->setUrl(app::makerBackgroundPage());
}

void WebPart::CorrectTabs() {}
void WebPart::tabClose_Click(int) {}
void WebPart::tabtab_MouseUp(int, int, int, int, int) {}
void WebPart::imgMusicTabMini_Click() {}
void WebPart::cmbAddress_KeyDown(int, int) {}
void WebPart::cmdGo() {}
void WebPart::PopulateHistory(const QString&) {}
void WebPart::cmdFavs_Click() {}
void WebPart::imgAddOver_Click() {}
void WebPart::frmAdd_cmdCancel_Click() {}

} // namespace corvane::web
