#include "support/TempProgramFolder.h"

#include "data/Schema.h"
#include "skin/TabBitmaps.h"

#include <QFile>
#include <stdexcept>

namespace corvane::test {

TempProgramFolder::TempProgramFolder()
    : previousHome_(qgetenv("CORVANE_HOME")),
      hadHome_(qEnvironmentVariableIsSet("CORVANE_HOME")),
      previousData_(qgetenv("XDG_DATA_HOME")),
      hadData_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    if (!dir_.isValid() || !data_.isValid())
        throw std::runtime_error("no temporary folder");
    data::createMissingDatabaseFiles(dir_.path());
    skin::createMissingTabBitmaps(dir_.filePath(QStringLiteral("images")));
    qputenv("CORVANE_HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
}

TempProgramFolder::~TempProgramFolder()
{
    if (hadHome_)
        qputenv("CORVANE_HOME", previousHome_);
    else
        qunsetenv("CORVANE_HOME");
    if (hadData_)
        qputenv("XDG_DATA_HOME", previousData_);
    else
        qunsetenv("XDG_DATA_HOME");
}

void TempProgramFolder::remove(const QString& name) const
{
    QFile::remove(file(name));
}

} // namespace corvane::test
