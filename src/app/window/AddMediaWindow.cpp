// The "Add Media" window as the main window reaches it: made on first use
// with what it needs of the main window, and shown by "Media to Library".
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "core/AppPaths.h"
#include "core/ErrorStyle.h"
#include "data/Schema.h"
#include "library/page/LibraryPart.h"
#include "library/addmedia/frmAddMedia.h"

#include <QCheckBox>

namespace corvane::app {

std::unique_ptr<library::frmAddMedia> makeAddMediaWindow()
{
    library::frmAddMedia::Hooks hooks;
    hooks.showMainWindow = [] {
        if (Forms::isBrowserLoaded())
            Forms::Browser().show();
    };
    hooks.enableMainWindow = [] {
        if (Forms::isBrowserLoaded())
            Forms::Browser().setEnabled(true);
    };
    // The main window reloads its lists at its load timer's next pass.
    hooks.reloadLists = [] {
        if (Forms::isBrowserLoaded())
            Forms::Browser().tmrLoad().start();
    };
    hooks.closing = [] { return Forms::programEnded() || (Forms::isBrowserLoaded() && Forms::Browser().mainclose); };
    // The preference as the settings load left it, and the preferences
    // dialog's box as it is now (it may differ until "Apply").
    hooks.includeSubFolders = [] {
        return !Forms::isBrowserLoaded() || Forms::Browser().settings().prefs.Include_Sub_Folders;
    };
    hooks.subFoldersTicked = [] { return Forms::Info().chkSubFolders->isChecked(); };

    const QString mediaFile = core::inApplicationFolder(data::kMediaFile);
    auto songs = Forms::isBrowserLoaded() ? Forms::Browser().library().songs() : library::openSongWriter(mediaFile);
    return std::make_unique<library::frmAddMedia>(std::move(songs), mediaFile, std::move(hooks));
}

} // namespace corvane::app
