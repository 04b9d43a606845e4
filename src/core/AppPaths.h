#pragma once

#include <QString>

namespace corvane::core {

// The program's folder: the one holding the executable, the database files
// and images/. CORVANE_HOME, when set, points the program at another folder.
QString applicationFolder();

// A file of the program's folder: the folder, "/" and the name.
QString inApplicationFolder(const QString& name);

} // namespace corvane::core
