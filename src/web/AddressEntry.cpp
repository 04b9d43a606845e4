/*
 * Turns what is typed, picked or dropped in the address bar into actions: playing media, adding
 * playlists, sending now-playing text or opening a page in a new tab. An event filter on the
 * address box, the history combo box and the combo's line edit routes Enter and drops to the
 * handlers, each run inside core::skipOnError. The combo box's edit text is the one working text
 * that enter() reads, and the address box's text is copied into it first.
 */
#include "web/AddressEntry.h"

#include "core/ErrorStyle.h"
#include "core/KeyShift.h"
#include "core/Links.h"
#include "core/Useful.h"
#include "web/AddressText.h"
#include "web/WebPart.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

namespace corvane::web {

namespace {
constexpr int kEnter = 13;
const QString kWeb = QStringLiteral("Web");
const QString kFile = QStringLiteral("File");

// The key as the handlers know it: 13 for Enter, else Qt's key.
int keyCode(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ? kEnter : key.key();
}

QString historyKind(const QString& mode)
{
    return mode.isEmpty() ? kWeb : mode;
}
} // namespace

AddressEntry::AddressEntry(WebPart& web) : web_(web)
{
    AddressBar& bar = web_.bar;
    // The combo's line edit is watched too, because an editable combo (as AddressBar makes it)
    // gets its typed keys through that line edit.
    for (QObject* box : {static_cast<QObject*>(bar.txtAddress), static_cast<QObject*>(bar.cmbAddress),
                         static_cast<QObject*>(bar.cmbAddress->lineEdit())})
        box->installEventFilter(this);
    bar.txtAddress->setAcceptDrops(true);
    bar.cmbAddress->setAcceptDrops(true);
    connect(bar.cmbAddress, &QComboBox::activated, this, [this] { core::skipOnError([&] { cmbAddress_Click(); }); });
    connect(bar.cmbType, &QComboBox::activated, this, [this] { core::skipOnError([&] { cmbType_Click(); }); });
}

QString AddressEntry::text() const
{
    return web_.cmbAddress->currentText();
}

void AddressEntry::setText(const QString& text)
{
    web_.cmbAddress->setEditText(text);
}

void AddressEntry::txtAddress_KeyDown(int KeyCode, int Shift)
{
    setText(web_.txtAddress->text());
    cmbAddress_KeyDown(KeyCode, Shift);
}

void AddressEntry::cmbAddress_KeyDown(int KeyCode, int /*Shift*/)
{
    PlayerAndLibrary& media = web_.media();
    // Cleared first so that Command1 runs only when this key's handling changed the library.
    media.ClearLibraryChanged();
    if (KeyCode == kEnter && !enter())
        return;
    if (media.LibraryChanged())
        media.Command1();
}

bool AddressEntry::enter()
{
    PlayerAndLibrary& media = web_.media();
    History& history = web_.history;
    const QString mode = web_.bar.cmbType->currentText();
    if (mode.isEmpty() || mode == kWeb) {
        if (Useful::IsPlayListFile(text())) {
            media.AddPlayList(text());
            media.Command1();
            history.AddSiteToHistory(text(), kFile);
        } else if (text().size() < 5 || !Useful::IsMediaFile(text())) {
            cmdGo();
        } else {
            history.AddSiteToHistory(text(), kFile);
            const bool played = media.PlaySong(text());
            QApplication::processEvents();
            // A path that fails to play, already filed in the File history, opens as a page;
            // endSteps and the caller's Command1 check are skipped.
            if (!played) {
                cmdGo(); // a missing file: the path is tried as a page
                return false;
            }
            media.AddMediaFromCommand(text());
            if (core::call(web_.window.takeStartedWithCommand))
                for (const QString& cued : media.CuedPaths())
                    media.AddMediaFromCommand(cued);
            setText(QString());
        }
    } else if (mode == QLatin1String("MSN")) {
        history.AddSiteToHistory(text(), mode);
        media.SendNowPlaying(AddressText::messengerText(text(), media.NowPlayingTitle()));
    } else if (mode == QLatin1String("Search")) {
        history.AddSiteToHistory(text(), mode);
        setText(AddressText::searchAddress(text(), AddressText::kSearchTail));
        cmdGo();
    } else if (mode == kFile) {
        // In File mode, text that looks like a web address neither plays nor opens; it only gets
        // endSteps.
        if (Useful::IsMediaFile(text())) {
            media.PlaySong(text());
            media.AddMediaFromCommand(text());
            history.AddSiteToHistory(text(), kFile);
            setText(QString());
        } else if (!AddressText::looksLikeWebAddress(text())) {
            cmdGo();
        }
    }
    endSteps(mode);
    return true;
}

void AddressEntry::endSteps(const QString& mode)
{
    web_.txtAddress->clear();
    if (!core::call(web_.window.loading))
        web_.PopulateHistory(historyKind(mode));
}

void AddressEntry::cmdGo()
{
    // Two separate skipOnError blocks, so a failure while stripping a title still lets the tab
    // open.
    core::skipOnError([&] {
        if (text().contains(QLatin1Char('(')))
            setText(AddressText::withoutTitle(text()));
    });
    core::skipOnError([&] {
        Tabs& tabs = web_.tabs;
        // The new browser gets the index after every existing one, e.g. 3 when three exist (0 to
        // 2).
        tabs.NextTabIndex = static_cast<int>(web_.Browser.size());
        tabs.GetNewBrowser();
        tabs.CorrectTabs();
    });
    web_.txtAddress->clear();
    setText(QString());
    if (web_.txtAddress->isEnabled())
        web_.txtAddress->setFocus();
}

void AddressEntry::cmbAddress_Click()
{
    web_.txtAddress->setText(text());
}

void AddressEntry::cmbType_Click()
{
    const QString mode = web_.bar.cmbType->currentText();
    web_.txtAddress->clear();
    web_.PopulateHistory(historyKind(mode));
    // An empty mode, with the current tab open, refills the address box with that tab's address.
    if (mode.isEmpty() && web_.tabs.isOpen(web_.tabs.currentbrowser))
        web_.txtAddress->setText(web_.tabs.LocationURL(web_.tabs.currentbrowser));
}

void AddressEntry::dropText(QWidget* box, const QString& dropped)
{
    if (box == web_.txtAddress)
        web_.txtAddress->setText(dropped);
    else
        setText(dropped);
}

void AddressEntry::dropFiles(QWidget* box, const QStringList& paths)
{
    PlayerAndLibrary& media = web_.media();
    // Only the drop's first path is played; any later media file is added and cued, even when the
    // first path was not a media file.
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        if (AddressText::isDroppedMediaFile(path)) {
            if (i == 0) {
                media.PlaySong(path);
                media.AddMediaFromCommand(path);
            } else {
                media.AddMediaFromCommand(path);
                const QString name = Useful::GetFileName(path);
                // E.g. "song.mp3" is cued as "song"; std::max keeps the count at zero for names
                // under four characters.
                media.CueFile(path, name.left(std::max<qsizetype>(0, name.size() - 4)));
            }
        } else if (box == web_.txtAddress) {
            web_.txtAddress->setText(path);
            txtAddress_KeyDown(kEnter, 0);
        } else {
            setText(path);
            cmbAddress_KeyDown(kEnter, 0);
        }
    }
}

bool AddressEntry::eventFilter(QObject* watched, QEvent* event)
{
    AddressBar& bar = web_.bar;
    QWidget* box = watched == bar.txtAddress ? static_cast<QWidget*>(bar.txtAddress) : bar.cmbAddress;
    const bool addressBox = watched == bar.txtAddress || watched == bar.cmbAddress || watched == bar.cmbAddress->lineEdit();
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (watched == bar.cmbAddress)
            return false; // its line edit had the key first
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const int code = keyCode(key);
        // The media and browser keys reach the window's dispatcher through
        // the program's key forwarding, before any control sees them.
        core::skipOnError([&] {
            if (watched == bar.txtAddress)
                txtAddress_KeyDown(code, core::shiftOf(key.modifiers()));
            else if (addressBox)
                cmbAddress_KeyDown(code, core::shiftOf(key.modifiers()));
        });
        // Enter has been handled; other keys go on into the box.
        return addressBox && code == kEnter;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        // Drags with URLs or text are accepted on the three boxes; any other drag goes on to the
        // widget.
        if (!addressBox || !(drag.mimeData()->hasUrls() || drag.mimeData()->hasText()))
            return false;
        drag.acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        if (!addressBox)
            return false;
        auto& drop = static_cast<QDropEvent&>(*event);
        QStringList paths;
        // Remote URLs are left out; with no local file left, the drop's text is used instead.
        for (const QUrl& url : drop.mimeData()->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
        const QString dropped = drop.mimeData()->text();
        core::skipOnError([&] {
            if (!paths.isEmpty())
                dropFiles(box, paths);
            else if (drop.mimeData()->hasText())
                dropText(box, dropped);
        });
        // The drop is accepted and consumed even when it carried neither files nor text.
        drop.acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

} // namespace corvane::web
