#include "app/SettingsStore.h"

#include "app/Forms.h"
#include "app/frmBrowser.h"
#include "player/MSN.h"
#include "player/Media.h"
#include "player/PlayerPart.h"

#include <QApplication>

namespace corvane::app {

void SettingsStore::LoadSettings()
{
    // Reading the records into the window comes with the settings' own work.
}

void SettingsStore::SaveSettings()
{
    // Writing the records comes with the settings' own work.
    if (window_.LoggingOut)
        return;
    closeDown();
}

void SettingsStore::closeDown()
{
    // The other windows go with the main window at the end of the program.
    Media::MciCloseAll();
    MSN::MsnNowPlaying(QString(), QString(), QString(), QString(), QStringLiteral("{0} - {1} {2}"), false,
                       QStringLiteral("Music"));
    window_.player().imgStopOver_Click();
    QApplication::processEvents();
    Forms::endProgram();
}

} // namespace corvane::app
