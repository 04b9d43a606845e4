/*
 * Sets up the player part on a main window of its own. It registers the real multimedia engine as
 * the MCI engine, uses fresh database files, and wires window links that record their calls in
 * fixture fields. Tests add songs through datSong and read play counts and history back through
 * new connections, so they see what the part wrote to disk. HeldPlayerTimers swallows the ticks of
 * three named player timers while held. SetUp runs loadDecoders, which opens warm-up files before
 * each test.
 */
#include "support/PlayerFixture.h"

#include "data/Walk.h"
#include "platform/media/MciEngine.h"
#include "player/Media.h"
#include "skin/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace corvane::test {

HeldPlayerTimers::HeldPlayerTimers()
{
    QCoreApplication::instance()->installEventFilter(this);
}

HeldPlayerTimers::~HeldPlayerTimers()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldPlayerTimers::eventFilter(QObject* watched, QEvent* event)
{
    // This is an application-wide filter. While held, a timer event sent to a QTimer named
    // tmrFade, tmrPanning or tmrVisual is consumed by returning true, and every other event
    // passes.
    if (!held_ || event->type() != QEvent::Timer || !qobject_cast<QTimer*>(watched))
        return false;
    const QString name = watched->objectName();
    return name == QLatin1String("tmrFade") || name == QLatin1String("tmrPanning") ||
           name == QLatin1String("tmrVisual");
}

PlayerFixture::PlayerFixture(platform::AudioSinkFactory audioSink)
    : engine(nullptr, std::move(audioSink)),
      surface(new QWidget),
      fraControls(new QWidget(surface)),
      fraSearch(new QWidget(surface)),
      datSong(folder.file(QStringLiteral("dbMedia.mdb")), QStringLiteral("SELECT * from tblSong")),
      datHistory(folder.file(QStringLiteral("dbHistory.mdb")), QStringLiteral("SELECT * from tblHistory")),
      store(folder.file(QStringLiteral("dbMedia.mdb")))
{
    // Registered before the part is built, so every Media call from here on goes through this
    // engine.
    platform::setMciEngine(&engine);
    window.setCentralWidget(surface);
    datSong.Refresh();
    datHistory.Refresh();
    player::PlayerWindow links;
    links.AddPlayCount = [this](const QString& filename) { store.AddPlayCount(filename); };
    history.attach({&datHistory, [] { return false; }, [] { return 0; }, nullptr, &window});
    links.AddSiteToHistory = [this](const QString& type, const QString& text) {
        // The link hands over (type, text) while History takes (text, type), hence the swap.
        history.AddSiteToHistory(text, type);
    };
    links.loading = [this] { return loading; };
    links.Form_Resize = [this] { ++resizes; };
    links.sidePanelOpen = [this] { return sidePanelOpen; };
    links.cmdFavs_Click = [this] { ++sidePanelClicks; };
    links.lstTracks_DblClick = [this] { ++trackListPlays; };
    links.focusAddress = [this] { ++addressFocus; };
    links.cmbAddressText = [this] { return addressText; };
    links.cmbAddress_KeyDown = [this](int KeyCode, int) {
        // Only Enter, key code 13, is counted.
        if (KeyCode == 13)
            ++addressEnters;
    };
    links.CueFile = [this](const QString& path, const QString& caption) { cued << qMakePair(path, caption); };
    links.Allow_MSN_Name = [this] { return allowMsnName; };
    links.window = &window;
    part = std::make_unique<player::PlayerPart>(surface, fraControls, fraSearch, [] {}, app::playerMenus(menuTree),
                                                links);
    // The songs addSong writes through datSong are read again first.
    part->order.GetSongPath = [this](qint64 SongID) {
        store.refresh();
        const library::Song* song = store.song(SongID);
        // An unknown SongID gives an empty path.
        return song ? song->FilePath : QString();
    };
    // The controls where the window's layout puts them at its smallest size.
    skin::setTwipRect(fraControls, {120, 4000, 8745, 1695});
    skin::setTwipRect(fraSearch, {6000, 120, 2175, 3000});
    skin::setTwipRect(part->controls.picSongProgress, {0, 1440, 8745, 255});
    skin::setTwipRect(part->controls.picSpeed, {2000, 600, 5295, 255});
    skin::setTwipRect(part->controls.imgVol, {240, 1500, 1785, 615});
    window.resize(800, 600);
    part->mnuQuickFade_Click(); // as the window's load does
}

// After the whole fixture is made: a sound sink a derived fixture makes
// may be asked for.
void PlayerFixture::SetUp()
{
    loadDecoders(media);
}

void loadDecoders(TestMedia& media)
{
    // Each file is opened as alias "w" until the engine answers Success or a minute passes, then
    // it is closed, so the decoders for both formats are loaded before the test.
    const QString files[] = {media.wav(QStringLiteral("warm-up.wav"), 0.2), media.mp3(QStringLiteral("warm-up.mp3"), 0.2)};
    for (const QString& file : files) {
        QElapsedTimer clock;
        clock.start();
        while (Media::MciOpen(0, QStringLiteral("w"), file, QStringLiteral("MPEGVideo")) != QLatin1String("Success") &&
               clock.elapsed() < 60'000) {
        }
        Media::MciClose(QStringLiteral("w"));
    }
}

PlayerFixture::~PlayerFixture()
{
    // The offscreen platform's backing stores remember each native child
    // they drew, and one that goes after another that drew the same child
    // (picVid, drawn docked and floating) looks it up in an emptied table
    // and crashes. A new size makes the window's store forget them first.
    if (part->video.videoMade() && window.isVisible() && QGuiApplication::platformName() == "offscreen") {
        window.resize(window.size() + QSize(1, 1));
        QCoreApplication::processEvents();
    }
    // Aliases are closed while the engine is still registered and the part still exists. The
    // engine is unregistered only after the part is gone.
    Media::MciCloseAll();
    part.reset();
    platform::setMciEngine(nullptr);
}

qint64 PlayerFixture::addSong(const QString& path, qint64 playCount)
{
    data::RecordSet& rs = datSong.Recordset();
    // The new SongID is the last row's plus one, or 1 on an empty table: a last SongID of 7 gives
    // 8.
    qint64 id = 1;
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        id = rs.Fields(QStringLiteral("SongID")).toLongLong() + 1;
    }
    rs.AddNew();
    rs.SetField(QStringLiteral("SongID"), id);
    rs.SetField(QStringLiteral("FilePath"), path);
    rs.SetField(QStringLiteral("artist"), QStringLiteral("Artist"));
    rs.SetField(QStringLiteral("title"), QStringLiteral("Title"));
    rs.SetField(QStringLiteral("PlayCount"), playCount);
    rs.Update();
    return id;
}

qint64 PlayerFixture::playCount(const QString& path)
{
    // A new connection reads the file as stored, not the rows datSong has already loaded.
    data::DataControl fresh(folder.file(QStringLiteral("dbMedia.mdb")), QStringLiteral("SELECT * from tblSong"));
    fresh.Refresh();
    data::RecordSet& rs = fresh.Recordset();
    qint64 count = -1;
    // walkRows goes on while the callback returns true. The first row with this path stops it, and
    // -1 remains when no row matches.
    data::walkRows(rs, [&] {
        if (rs.Fields(QStringLiteral("FilePath")).toString() != path)
            return true;
        count = rs.Fields(QStringLiteral("PlayCount")).toLongLong();
        return false;
    });
    return count;
}

QStringList PlayerFixture::musicHistory()
{
    data::DataControl fresh(folder.file(QStringLiteral("dbHistory.mdb")), QStringLiteral("SELECT * from tblHistory"));
    fresh.Refresh();
    data::RecordSet& rs = fresh.Recordset();
    QStringList texts;
    data::walkRows(rs, [&] {
        // Every row is visited, and rows of other history types are skipped.
        if (rs.Fields(QStringLiteral("HistoryType")).toString() == QLatin1String("Music"))
            texts << rs.Fields(QStringLiteral("HistoryText")).toString();
        return true;
    });
    return texts;
}

qint32 PlayerFixture::volume(const QString& alias)
{
    return Media::MciGetVolume(alias, QStringLiteral("all"));
}

QString PlayerFixture::mode(const QString& alias)
{
    return Media::MciGetMode(alias);
}

bool PlayerFixture::waitForMode(const QString& alias, const QString& wanted, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 10 ms and lets events run in qWait. A timeout of 0 or less returns false without
    // asking once.
    while (clock.elapsed() < timeoutMs) {
        if (mode(alias) == wanted)
            return true;
        QTest::qWait(10);
    }
    return false;
}

} // namespace corvane::test
