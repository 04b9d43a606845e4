// The library search on the generated library (100,000 songs by 5,000
// artists): one change of the search box's text, from the search to the
// track list and the artist list holding the result and painted. The delay
// of 20 ticks after the last keystroke is not part of the figure.
//   BM_SearchKeystroke_100k/MODE/TEXT
//     MODE: 0 Broad, 1 Artist, 2 Title, 3 Filename
//     TEXT: 0 one letter ("t", every song), 1 three letters ("123", a few
//           hundred songs), 2 a text no song holds ("xyz")
// Each search starts from another text, so none narrows the one before.
#include "GeneratedLibrary.h"
#include "library/page/LibraryPart.h"
#include "library/views/ListModels.h"
#include "support/MusicPageParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

const char* const kModes[] = {"Broad", "Artist", "Title", "Filename"};
const char* const kModeEntries[] = {"mnuSearchBroad", "mnuSearchArtist", "mnuSearchTitle", "mnuSearchFilename"};
const char* const kTexts[] = {"t", "123", "xyz"};

// The music page on the screen (offscreen) with its search menu.
class SearchPage : public test::MusicPageParts {
public:
    SearchPage()
    {
        static const bench::GeneratedLibrary library100k;
        library100k.makeHome();
        surface.resize(1024, 740);
        fraMusicTab->setGeometry(200, 96, 800, 560);
        fraSearch->setGeometry(8, 96, 190, 200);
        library.lists.txtSearch->setGeometry(0, 24, 180, 24);
        library.lists.lstArtists->setGeometry(266, 8, 250, 200);
        library.lists.lstTracks->setGeometry(8, 225, 508, 200);
        player.progress.tmrPlay.stop();
        library.connectMenus(app::libraryMenus(menus));
        surface.show();
        library.Command1();
        QCoreApplication::processEvents();
    }

    // Types the text and lets the delay run out: the search runs at the
    // 20th tick; then the lists paint.
    void search(const QString& text)
    {
        library.lists.txtSearch->setText(text);
        library.search.SearchTicks = 19;
        library.search.tmrSearch_Timer();
        QCoreApplication::processEvents();
    }
};

void BM_SearchKeystroke_100k(benchmark::State& state)
{
    SearchPage page;
    const int mode = int(state.range(0));
    const QString text = QString::fromLatin1(kTexts[state.range(1)]);
    page.menus.action(QLatin1String(kModeEntries[mode]))->trigger();
    page.search(QStringLiteral("qq")); // the keys of this mode are made
    for (auto _ : state) {
        state.PauseTiming();
        page.search(QStringLiteral("zq")); // neither part of the text nor holding it
        state.ResumeTiming();
        page.search(text);
    }
    const QListView* tracks = page.library.lists.lstTracks;
    state.counters["songs_found"] = tracks->model()->rowCount();
    state.counters["artists_listed"] = page.library.lists.lstArtists->model()->rowCount() - 1;
    state.SetLabel(std::string(kModes[mode]) + " \"" + kTexts[state.range(1)] + "\"");
}
BENCHMARK(BM_SearchKeystroke_100k)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace
