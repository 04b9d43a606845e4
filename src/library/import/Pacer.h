#pragma once

#include <QElapsedTimer>

namespace corvane::library {

// Says when a long task is due to show its progress and let events run: at
// most once per interval.
class Pacer {
public:
    explicit Pacer(int intervalMs) : interval_(intervalMs) { clock_.start(); }

    bool due()
    {
        if (clock_.elapsed() < interval_)
            return false;
        clock_.restart();
        return true;
    }

private:
    QElapsedTimer clock_;
    qint64 interval_;
};

} // namespace corvane::library
