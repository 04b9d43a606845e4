// The hand-over's and the keys' calls into the web part's address bar and
// navigation and into the media import.
#include "app/Addresses.h"
#include "app/WindowTargets.h"
#include "app/frmBrowser.h"
#include "library/LibraryPart.h"
#include "library/SongWriter.h"
#include "web/WebPart.h"

#include <QComboBox>
#include <QLineEdit>

namespace corvane::app {

// The address box gets the address, then Enter there: handled as typed.
void WindowTargets::openAddress(const QString& address)
{
    window_.web().txtAddress->setText(address);
    window_.web().txtAddress_KeyDown(13, 0);
}

WindowTargets::~WindowTargets() = default;

// The import's writes of one command share one transaction: begun here,
// committed at the end of its files (what was written stays also when the
// list ends early).
void WindowTargets::beginLibraryWrites()
{
    std::shared_ptr<library::SongWriter> writer = window_.library().songs();
    importBatch_ = std::make_unique<ImportBatch>(ImportBatch{writer, std::make_unique<library::ImportScope>(*writer)});
}

void WindowTargets::endMediaFiles()
{
    importBatch_.reset();
}

bool WindowTargets::AddMediaFromCommand(const QString& path)
{
    library::LibraryPart& library = window_.library();
    library.AddMediaFromCommand(path);
    return library.LibraryChanged;
}

void WindowTargets::imgBackOver_Click()
{
    window_.web().navigation.imgBackOver_Click();
}

void WindowTargets::imgForwardOver_Click()
{
    window_.web().navigation.imgForwardOver_Click();
}

void WindowTargets::lblRefresh2_Click()
{
    window_.web().navigation.lblRefresh2_Click();
}

void WindowTargets::goHomePage()
{
    window_.web().cmbAddress->setEditText(makerHomePage());
    window_.web().cmdGo();
}

} // namespace corvane::app
