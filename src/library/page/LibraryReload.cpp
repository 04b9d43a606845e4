// Command1: the reload of every library list after a change.
#include "library/page/LibraryPart.h"
#include "library/import/SongWriter.h"

#include "library/store/LibraryStore.h"
#include "player/PlayerPart.h"

#include <QCoreApplication>

namespace corvane::library {

void LibraryPart::Command1()
{
    rebuild(true, [this] { reloadSteps(); });
}

// Any error ends the reload; the steps after it do not run.
void LibraryPart::reloadSteps()
{
    const auto loading = [this](const QString& caption) {
        core::call(window.showLoading, caption);
        QCoreApplication::processEvents();
    };
    try {
        loading(QStringLiteral("Media Library"));
        store().refresh();
        DisplayPlayLists();
        DisplayArtists(QString());
        DisplayTracks(QString(), QString());
        loading(QStringLiteral("Favourites"));
        core::call(window.LoadFavs);
        QCoreApplication::processEvents();
        addOpenWithFiles();
        core::call(window.cmdAssociate);
    } catch (const std::exception&) {
    }
}

// The files handed over on the command line join the library. A file the
// library holds already is left as it is: a reload counts no play.
void LibraryPart::addOpenWithFiles()
{
    const core::HiddenList& handedOver = player_.order.openWith.lstOpenWith;
    if (handedOver.ListCount() == 0)
        return;
    core::call(window.showLoading, QStringLiteral("Initial tracks"));
    QCoreApplication::processEvents();
    const QStringList files = handedOver.items;
    ImportScope batch(*songs());
    for (const QString& file : files)
        if (!store().songByPath(file))
            AddMediaFromCommand(file);
}

} // namespace corvane::library
