#pragma once

#include "core/ErrorStyle.h"

#include <QTimer>

namespace corvane::core {

// A window's timer (the splash's Timer1, the tmrLoad timers, ...): a real
// QTimer whose tick is a public procedure of its window, so tests call the
// tick themselves and hold back the real ticks of every FormTimer. The tick
// runs at the edge of Qt.
class FormTimer : public QTimer {
    Q_OBJECT
public:
    FormTimer(const char* name, int interval)
    {
        setObjectName(QLatin1String(name));
        setInterval(interval);
    }

    template <class Tick>
    void onTick(const QObject* context, Tick tick)
    {
        connectAtEdge(this, &QTimer::timeout, context, std::move(tick));
    }
};

} // namespace corvane::core
