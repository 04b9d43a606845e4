// The hand-over's and the keys' calls into the web part's address bar and
// navigation and into the media import: each is a forward to the procedure
// named in its comment, which does the work once that part has it.
#include "app/Addresses.h"
#include "app/WindowTargets.h"
#include "app/frmBrowser.h"
#include "library/LibraryPart.h"
#include "library/SongWriter.h"
#include "web/WebPart.h"

#include <QComboBox>
#include <QLineEdit>

namespace corvane::app {

// The address box gets the address; Enter there is the address bar's
// txtAddress_KeyDown(13, 0).
void WindowTargets::openAddress(const QString& address)
{
    window_.web().txtAddress->setText(address);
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

// Navigation::imgBackOver_Click.
void WindowTargets::imgBackOver_Click() {}

// Navigation::imgForwardOver_Click.
void WindowTargets::imgForwardOver_Click() {}

// Navigation::lblRefresh2_Click.
void WindowTargets::lblRefresh2_Click() {}

void WindowTargets::goHomePage()
{
    window_.web().cmbAddress->setEditText(kMakerHomePage);
    window_.web().cmdGo();
}

} // namespace corvane::app
