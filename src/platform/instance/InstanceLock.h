#pragma once

#include <QLockFile>
#include <QString>

namespace corvane::platform {

// One running copy of the program per user: a lock file in the user's
// runtime folder, held for as long as this object lives.
class InstanceLock {
public:
    InstanceLock();
    // False when another running copy holds the lock.
    bool tryLock();
    static QString path();

private:
    QLockFile file_;
};

} // namespace corvane::platform
