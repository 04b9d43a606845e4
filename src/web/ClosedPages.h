#pragma once

#include <QList>
#include <QTimer>

namespace corvane::web {

// The pages closed lately. The engine lets go of what a page held while
// the process that ran it ends; once the processes of every page closed in
// a row have ended, and a moment more has passed, the program's freed
// memory goes back to the system (platform::freedMemory()), once.
class ClosedPages {
public:
    // How often the processes are looked at, and how many looks at most
    // before the memory goes back all the same.
    static constexpr int kLookMs = 500;
    static constexpr int kMostLooks = 40;

    ClosedPages();

    // A page has been closed; `rendererPid` ran it (0 for none).
    void closed(qint64 rendererPid);

private:
    void look();

    QTimer timer_;
    QList<qint64> running_;
    int looks_ = 0;
    bool settled_ = false; // every process had ended at the last look
};

} // namespace corvane::web
