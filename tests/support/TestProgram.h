#pragma once

#include <QByteArray>
#include <QObject>

namespace corvane::test {

// Holds back the real ticks of every window timer (app::FormTimer): the
// timers start and stop as the program says, but a tick runs only when a
// test calls the tick procedure. A test that drives a timer by hand can then
// never meet a real tick on a loaded machine, also not in the pending events
// that the program or a test lets run. main() holds them for the whole
// test program; timers of other kinds (the media engine's) run as usual.
class HeldTimers : public QObject {
public:
    HeldTimers();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// After every test: the windows are unloaded and what the program knows of
// its start (command line, a copy already running, how it ends) is as at a
// fresh start, so the tests of one program also pass in one process.
void resetProgramAfterEachTest();

// Sets an environment variable for its lifetime, then puts back what was
// there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    QByteArray previous_;
    bool wasSet_;
};

} // namespace corvane::test
