#include "web/UserProfile.h"

#include "web/TabPage.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>
#include <utility>

namespace corvane::web {

namespace {

QString hashOf(const QString& userName)
{
    return QString::fromLatin1(QCryptographicHash::hash(userName.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// What every page of the program may do.
void settle(QWebEngineProfile& profile)
{
    QWebEngineSettings* s = profile.settings();
    // A failed load shows no error page of the engine's own.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A page opens a window (a tab) only from the user's click or key: the
    // engine blocks the others in the page itself, before they cost
    // anything, as browsers block pop-ups.
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // A local page typed or dropped into the address bar reads no other
    // local file.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    // No address is handed to another program of the desktop.
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // Nothing is saved to disk without the user: downloads are refused.
    QObject::connect(&profile, &QWebEngineProfile::downloadRequested, &profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
}

} // namespace

QString UserProfile::folderFor(const QString& userName)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/profiles/") +
           hashOf(userName);
}

// The profile itself is made when the first page needs it: making the first
// one starts the page engine, which takes longer than the rest of a log-in,
// and a user who only plays music never needs it.
void UserProfile::open(const QString& userName)
{
    if (!userName_.isEmpty() && userName_ == userName)
        return;
    release();
    userName_ = userName;
}

void UserProfile::release()
{
    QList<QWebEnginePage*> going; // pages whose dialog still waits
    for (const QPointer<QWebEnginePage>& page : std::as_const(pages_)) {
        if (!page)
            continue;
        // A view left on the screen without its page would make itself a
        // page of the engine's default profile.
        if (QWebEngineView* view = QWebEngineView::forPage(page))
            view->hide();
        if (!TabPage::discard(page))
            going << page;
    }
    pages_.clear();
    QWebEngineProfile* profile = std::exchange(profile_, nullptr);
    userName_.clear();
    if (going.isEmpty()) {
        delete profile;
        return;
    }
    // The profile outlives its pages: it goes after the last of them.
    auto left = std::make_shared<qsizetype>(going.size());
    for (QWebEnginePage* page : going)
        QObject::connect(page, &QObject::destroyed, profile, [profile, left] {
            if (--*left == 0)
                profile->deleteLater();
        });
}

QWebEngineProfile* UserProfile::profile()
{
    if (!profile_ && !userName_.isEmpty()) {
        const QString folder = folderFor(userName_);
        profile_ = new QWebEngineProfile(QStringLiteral("corvane-") + hashOf(userName_));
        profile_->setPersistentStoragePath(folder);
        profile_->setCachePath(folder + QStringLiteral("/cache"));
        settle(*profile_);
    } else if (!profile_) {
        profile_ = new QWebEngineProfile(); // keeps nothing on disk
        settle(*profile_);
    }
    return profile_;
}

QWebEnginePage* UserProfile::newPage(QObject* parent)
{
    auto* page = new TabPage(profile(), parent);
    pages_.removeAll(nullptr);
    pages_.append(page);
    return page;
}

UserProfile& userProfile()
{
    static UserProfile profile;
    return profile;
}

} // namespace corvane::web
