#pragma once

#include <QObject>
#include <QtGlobal>
#include <exception>
#include <utility>

namespace corvane::core {

// "Skip and continue": a statement that fails is passed over and the handler
// carries on with its next one.
template <class Statement>
void skipOnError(Statement&& statement)
{
    try {
        statement();
    } catch (const std::exception&) {
    }
}

// "End quietly" at the edge of Qt. Every handler that Qt calls (a slot, an
// event handler, a timer's tick) runs through this: an error the handler
// lets out ends the handler and goes no further, as an exception that
// passed through Qt's event loop would end the program. The user sees no
// message; the log keeps the error.
template <class Handler>
void atQtEdge(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        qWarning("Corvane: a handler ended on an error: %s", error.what());
    } catch (...) {
        qWarning("Corvane: a handler ended on an unknown error");
    }
}

// Connects a signal to a handler of this program; the handler runs at the
// edge of Qt (atQtEdge).
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectAtEdge(const Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)] { atQtEdge(handler); });
}

template <class Sender, class Signal, class Receiver>
QMetaObject::Connection connectAtEdge(const Sender* sender, Signal signal, Receiver* receiver,
                                      void (Receiver::*handler)())
{
    return connectAtEdge(sender, signal, static_cast<const QObject*>(receiver),
                         [receiver, handler] { (receiver->*handler)(); });
}

} // namespace corvane::core
