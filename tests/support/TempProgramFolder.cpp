/*
 * Gives each test its own program folder, data home and configuration home, all temporary. It
 * seeds the folder with the database files and tab bitmaps, then points three environment
 * variables at these folders. The destructor restores each variable from a saved value and a
 * was-set flag, because a variable set to empty and an unset one differ.
 */
#include "support/TempProgramFolder.h"

#include "data/Schema.h"
#include "skin/TabBitmaps.h"

#include <QFile>
#include <stdexcept>

namespace corvane::test {

// The previous values are read in the initialiser list, before the body changes anything.
TempProgramFolder::TempProgramFolder()
    : previousHome_(qgetenv("CORVANE_HOME")),
      hadHome_(qEnvironmentVariableIsSet("CORVANE_HOME")),
      previousData_(qgetenv("XDG_DATA_HOME")),
      hadData_(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
      previousConfig_(qgetenv("XDG_CONFIG_HOME")),
      hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    // Throwing here, before any variable is changed, leaves nothing for a destructor to put back;
    // none runs for a constructor that throws.
    if (!dir_.isValid() || !data_.isValid() || !config_.isValid())
        throw std::runtime_error("no temporary folder");
    // The files are made before CORVANE_HOME points at the folder, so the program finds them
    // complete.
    data::createMissingDatabaseFiles(dir_.path());
    skin::createMissingTabBitmaps(dir_.filePath(QStringLiteral("images")));
    qputenv("CORVANE_HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
}

TempProgramFolder::~TempProgramFolder()
{
    // Without the flag, a variable that was unset would come back set to an empty value.
    if (hadHome_)
        qputenv("CORVANE_HOME", previousHome_);
    else
        qunsetenv("CORVANE_HOME");
    if (hadData_)
        qputenv("XDG_DATA_HOME", previousData_);
    else
        qunsetenv("XDG_DATA_HOME");
    if (hadConfig_)
        qputenv("XDG_CONFIG_HOME", previousConfig_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void TempProgramFolder::remove(const QString& name) const
{
    // A file that does not exist is simply not removed; nothing is reported.
    QFile::remove(file(name));
}

} // namespace corvane::test
