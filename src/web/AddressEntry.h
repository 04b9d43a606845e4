#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace corvane::web {

class WebPart;

// The address bar at work: Enter in each mode (Web, MSN, Search, File),
// cmdGo (the one way a page opens: always in a new tab), picking from the
// history, changing the mode, and files or text dropped on the boxes.
class AddressEntry : public QObject {
public:
    explicit AddressEntry(WebPart& web);

    // KeyCode 13 (Enter) acts on the combo box's text by the mode. The media
    // and browser keys reach the window's KeyDown through the program's key
    // forwarding, which sees every key before the boxes do.
    void cmbAddress_KeyDown(int KeyCode, int Shift);
    // Every key of the address box: its text to the combo box first.
    void txtAddress_KeyDown(int KeyCode, int Shift);
    // Opens the combo box's text in a new tab; a page title with its
    // address in brackets opens the address.
    void cmdGo();
    // An entry picked from the drop-down goes into the address box.
    void cmbAddress_Click();
    // Another mode: the drop-down's history of that mode.
    void cmbType_Click();

    // Dropped on the address box or the combo box: files in the drop's order,
    // or text.
    void dropFiles(QWidget* box, const QStringList& paths);
    void dropText(QWidget* box, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter: false when the handler ends at once (a missing file opened as
    // a page).
    bool enter();
    void endSteps(const QString& mode);
    QString text() const;
    void setText(const QString& text);

    WebPart& web_;
};

} // namespace corvane::web
