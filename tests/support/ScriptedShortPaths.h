#pragma once

#include "platform/files/ShortPaths.h"

#include <QHash>

namespace corvane::test {

// Short paths from a script: a path in `standIns` gets its stand-in, any
// other comes back as it is. Put in place for its lifetime.
class ScriptedShortPaths : public platform::ShortPaths {
public:
    ScriptedShortPaths() { platform::setShortPaths(this); }
    ~ScriptedShortPaths() override { platform::setShortPaths(nullptr); }

    QString shortPathFor(const QString& longPath) override { return standIns.value(longPath, longPath); }
    QString longPathFor(const QString& path) override
    {
        for (auto it = standIns.cbegin(); it != standIns.cend(); ++it)
            if (it.value() == path)
                return it.key();
        return path;
    }

    QHash<QString, QString> standIns; // long path -> stand-in
};

} // namespace corvane::test
