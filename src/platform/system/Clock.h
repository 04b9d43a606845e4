#pragma once

#include <QDateTime>

namespace corvane::platform {

// The local date and time as the program sees it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

const Clock& clock();
void setClock(const Clock* replacement); // nullptr: back to the real one

} // namespace corvane::platform
