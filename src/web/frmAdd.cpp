/*
 * Builds the add-favourite dialog in twips, wires its buttons, group list and address box, and
 * carries out adding a favourite, creating a group and deleting one through the Favourites object
 * it was given. buildControls lays out the controls of both modes at once and starts in add mode.
 * setAddMode and setDeleteGroupMode change only the title, the height and whether the second
 * Cancel/Delete pair shows, so deleteGroupMode reads the mode back from cmdDelete2. Each button's
 * click runs through core::skipOnError, and the event filter turns Enter in the list or either
 * text box into Add or Delete. Its own buttons only hide the dialog; the close box also reports it
 * unloaded to Favourites and deletes it later.
 */
#include "web/frmAdd.h"

#include "core/ErrorStyle.h"
#include "data/DataError.h"
#include "platform/desktop/Dialogs.h"
#include "skin/Frames.h"
#include "skin/SkinImage.h"
#include "skin/SkinStyle.h"
#include "skin/Twips.h"
#include "web/Favourites.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace corvane::web {

namespace {
constexpr int kEnter = 13;
// Both modes share this width; only the height changes between them.
constexpr int kClientWidth = 3960;
// The client area of each mode: the whole window, or the group list and
// the first row of buttons.
constexpr int kAddHeight = 4470;
// Enough for the first row of buttons, which starts at 1800 and is 375 high, ending at 2175, with
// 120 twips to spare below.
constexpr int kDeleteGroupHeight = 2295;
// The one group cmdDelete_Click refuses to delete; the comparison is exact and case-sensitive.
const QString kHomePages = QStringLiteral("Home Pages");

// Names the widget and places it in twips, then returns it so a control can be made and placed in
// one expression.
template <class Widget>
Widget* placed(Widget* widget, const char* name, const skin::TwipRect& rect)
{
    widget->setObjectName(QLatin1String(name));
    skin::setTwipRect(widget, rect);
    return widget;
}

// Auto-default is off, so a button with the focus does not become the default one; Enter is routed
// by eventFilter instead.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const skin::TwipRect& rect)
{
    auto* b = placed(new QPushButton(caption, parent), name, rect);
    b->setAutoDefault(false);
    return b;
}

// Only key presses count, so the matching release passes on; both the main Return key and the
// keypad Enter are accepted.
bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The address with a run of slashes at its end cut to two.
QString withoutExtraSlashes(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char('/'))
        --end;
    const qsizetype slashes = text.size() - end;
    return slashes > 2 ? text.left(end + 2) : text;
}

// The dialog could not write to the favourites file.
void tellNotWritten(const QString& what, QWidget* parent)
{
    // The message box gets an empty title and the dialog as its parent.
    platform::MsgBox(what + QStringLiteral(": the favourites file dbFavs.mdb could not be written."),
                     platform::Msg::Exclamation | platform::Msg::OKOnly, QString(), parent);
}
} // namespace

// favourites_ is a reference, so the Favourites object has to outlive the dialog; the main window
// as parent keeps the dialog over it.
frmAdd::frmAdd(Favourites& favourites, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), favourites_(favourites)
{
    // The controls must exist before wireControls connects them.
    buildControls();
    wireControls();
}

void frmAdd::buildControls()
{
    setObjectName(QStringLiteral("frmAdd"));
    setWindowTitle(QStringLiteral("Add Favourite"));
    setStyleSheet(skin::styleSheet(QStringLiteral("frmAdd")));
    // Window-modal blocks only the parent main window, not the rest of the application.
    setWindowModality(Qt::WindowModal);

    imgBG = new skin::SkinImage(this, QStringLiteral("imgBG"), QStringLiteral("bg.png"));
    // Scaled so that setClientHeight can stretch the one background image to either mode's size.
    imgBG->setScaledContents(true);
    // Captions reach to the right margin, so a wider font never cuts them.
    Label1 = placed(skin::makeLabel(this, "Label1", QStringLiteral("Group name:")), "Label1", {120, 120, 3720, 255});
    lstGroup = placed(new QListWidget(this), "lstGroup", {600, 480, 3255, 1260});
    cmdDelete = button(this, "cmdDelete", QStringLiteral("Delete"), {1320, 1800, 1215, 375});
    cmdNew = button(this, "cmdNew", QStringLiteral("New Group"), {2640, 1800, 1215, 375});
    // cmdCancel2 and cmdDelete2 take the same rectangles as cmdDelete and cmdNew; delete-group
    // mode shows them and raises them over those two.
    cmdCancel2 = button(this, "cmdCancel2", QStringLiteral("Cancel"), {1320, 1800, 1215, 375});
    cmdDelete2 = button(this, "cmdDelete2", QStringLiteral("Delete"), {2640, 1800, 1215, 375});
    Label3 = placed(skin::makeLabel(this, "Label3", QStringLiteral("Favourite URL:")), "Label3", {120, 2400, 3720, 255});
    txtURL = placed(new QLineEdit(this), "txtURL", {600, 2760, 3255, 375});
    Label2 = placed(skin::makeLabel(this, "Label2", QStringLiteral("Favourite name:")), "Label2", {120, 3240, 3720, 255});
    txtName = placed(new QLineEdit(this), "txtName", {600, 3480, 3255, 360});
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), {1320, 3960, 1215, 375});
    cmdAdd = button(this, "cmdAdd", QStringLiteral("Add"), {2640, 3960, 1215, 375});
    // The dialog starts in add mode, with the second pair hidden and the full height.
    cmdCancel2->hide();
    cmdDelete2->hide();
    setClientHeight(kAddHeight);
}

void frmAdd::wireControls()
{
    // Takes a member-function pointer so all six buttons share one connection pattern, each click
    // running its handler inside core::skipOnError.
    const auto on = [this](QPushButton* b, void (frmAdd::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { core::skipOnError([&] { (this->*handler)(); }); });
    };
    on(cmdAdd, &frmAdd::cmdAdd_Click);
    on(cmdNew, &frmAdd::cmdNew_Click);
    on(cmdDelete, &frmAdd::cmdDelete_Click);
    on(cmdDelete2, &frmAdd::cmdDelete2_Click);
    on(cmdCancel, &frmAdd::cmdCancel_Click);
    on(cmdCancel2, &frmAdd::cmdCancel2_Click);
    core::connectAtEdge(txtURL, &QLineEdit::textChanged, this, &frmAdd::txtURL_Change);
    // Enter in these three controls is caught by eventFilter; the buttons are not filtered.
    for (QObject* control : {static_cast<QObject*>(lstGroup), static_cast<QObject*>(txtName),
                             static_cast<QObject*>(txtURL)})
        control->installEventFilter(this);
}

void frmAdd::setClientHeight(int twips)
{
    // A fixed size keeps the user from resizing; the twips are turned into pixels for both sides.
    setFixedSize(skin::toPixels(kClientWidth), skin::toPixels(twips));
    skin::setTwipRect(imgBG, {0, 0, kClientWidth, twips});
}

void frmAdd::setAddMode()
{
    setWindowTitle(QStringLiteral("Add Favourite"));
    setClientHeight(kAddHeight);
    cmdCancel2->hide();
    cmdDelete2->hide();
}

void frmAdd::setDeleteGroupMode()
{
    setWindowTitle(QStringLiteral("Delete Group"));
    setClientHeight(kDeleteGroupHeight);
    cmdCancel2->show();
    cmdDelete2->show();
    // Raised so the pair lies on top of cmdDelete and cmdNew at the same spot and takes their
    // clicks.
    cmdCancel2->raise();
    cmdDelete2->raise();
}

bool frmAdd::deleteGroupMode() const
{
    // isHidden, not isVisible: it reports the button's own state, so the mode still reads
    // correctly while the whole dialog is hidden.
    return !cmdDelete2->isHidden();
}

void frmAdd::showOverMainWindow()
{
    // The lists are filled even when the main window is still hidden, which is how the load uses
    // this call.
    Form_Activate();
    QWidget* main = parentWidget();
    if (main && !main->isVisible())
        return; // the main window's load fills the lists; nobody can use the dialog yet
    // Centres the dialog only when it is not yet showing, so a dialog already up keeps its place;
    // the offset lines up its centre with the main window's.
    if (!isVisible() && main)
        move(main->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void frmAdd::Form_Activate()
{
    // The list is emptied first, so populatefavs runs over a blank list.
    lstGroup->clear();
    favourites_.populatefavs();
}

QString frmAdd::selectedGroup() const
{
    const QList<QListWidgetItem*> items = lstGroup->selectedItems();
    // Only the first selected item counts; no selection gives an empty name.
    return items.isEmpty() ? QString() : items.first()->text();
}

void frmAdd::addGroup(const QString& GroupName)
{
    // Inserts before the first name that sorts after GroupName: case-insensitive order first, ties
    // broken case-sensitively. With {"apple", "Banana"}, "banana" goes after both (equal ignoring
    // case, and 'b' sorts after 'B'), while "Apple" goes first. Duplicates are not checked.
    int at = 0;
    while (at < lstGroup->count()) {
        const QString listed = lstGroup->item(at)->text();
        const int folded = QString::compare(GroupName, listed, Qt::CaseInsensitive);
        if (folded < 0 || (folded == 0 && QString::compare(GroupName, listed) < 0))
            break;
        ++at;
    }
    lstGroup->insertItem(at, GroupName);
}

void frmAdd::cmdAdd_Click()
{
    const QString group = selectedGroup();
    // All three must be non-blank after trimming, yet the untrimmed texts are what gets stored.
    if (txtName->text().trimmed().isEmpty() || group.trimmed().isEmpty() || txtURL->text().trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("Please select a group, name and URL"), platform::Msg::OKOnly, QString(), this);
        return;
    }
    // Only DataError is caught here; anything else goes up to the click's skipOnError.
    try {
        favourites_.addFavourite(group, txtName->text(), txtURL->text());
    } catch (const data::DataError&) {
        tellNotWritten(QStringLiteral("The favourite was not added"), this);
        return; // the dialog keeps what was typed
    }
    // The dialog is hidden before the favourites are filled again.
    backToMainWindow();
    favourites_.populatefavs();
}

void frmAdd::cmdNew_Click()
{
    // The answer is empty when the input box is cancelled; "New_Group" is offered as the default.
    const std::optional<QString> answer =
        platform::dialogs().InputBox(QStringLiteral("What would you like to call the new group?"),
                                     QStringLiteral("New Group"), QStringLiteral("New_Group"), this);
    if (!answer || answer->trimmed().isEmpty())
        return;
    try {
        // The group is stored first; the list gets it only if storing succeeded.
        favourites_.addGroup(*answer);
    } catch (const data::DataError&) {
        tellNotWritten(QStringLiteral("The group was not created"), this);
        return;
    }
    // The main window's click runs under its own skipOnError, so the new group still reaches the
    // list afterwards.
    core::skipOnError([&] { favourites_.lstFavs_Click(); });
    addGroup(*answer);
}

void frmAdd::cmdDelete_Click()
{
    const QString group = selectedGroup();
    if (group.isEmpty())
        return;
    if (group == kHomePages) {
        platform::MsgBox(QStringLiteral("You can not delete this favourites group."), platform::Msg::OKOnly, QString(),
                         this);
        return;
    }
    const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to delete this group of favourites?\r\n"
                                                       "All the favourites in the group will also be lost."),
                                        platform::Msg::YesNo, QStringLiteral("Delete Group"), this);
    // Any answer other than Yes leaves the group alone.
    if (answer != platform::Msg::Yes)
        return;
    // An error here is not caught, so the list below is left as it was.
    favourites_.deleteGroup(group);
    // Runs backwards so removing an item does not shift the ones still to check. Every item with
    // that name goes, duplicates included, and takeItem hands each one over to be deleted.
    for (int i = lstGroup->count() - 1; i >= 0; --i)
        if (lstGroup->item(i)->text() == group)
            delete lstGroup->takeItem(i);
}

void frmAdd::cmdCancel_Click()
{
    backToMainWindow();
}

void frmAdd::backToMainWindow()
{
    core::skipOnError([&] { favourites_.lstFavs_Click(); });
    hide();
}

void frmAdd::txtURL_Change()
{
    // Only a changed text is written back, with the box's signals blocked so setText does not call
    // this handler again.
    const QString cut = withoutExtraSlashes(txtURL->text());
    if (cut == txtURL->text())
        return;
    const QSignalBlocker quiet(txtURL);
    txtURL->setText(cut);
}

void frmAdd::closeEvent(QCloseEvent* event)
{
    // The close box: back to the main window, and the dialog is unloaded.
    core::atQtEdge([&] { backToMainWindow(); });
    // After accepting, Favourites is told the dialog is unloaded, and the deletion is deferred
    // because the dialog is still inside its own event handler.
    event->accept();
    favourites_.dialogUnloaded(this);
    deleteLater();
}

bool frmAdd::eventFilter(QObject* watched, QEvent* event)
{
    // Anything other than Enter goes on to the control.
    if (!isEnter(event))
        return false;
    core::atQtEdge([&] {
        // Enter in the group list while in delete-group mode deletes; Enter anywhere else,
        // including the text boxes in that mode, adds.
        if (watched == lstGroup && deleteGroupMode())
            cmdDelete2_Click();
        else
            cmdAdd_Click();
    });
    // Returning true consumes Enter, so the control does not act on it itself.
    return true;
}

} // namespace corvane::web
