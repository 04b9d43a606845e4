#pragma once

#include <QString>
#include <stdexcept>

namespace corvane::data {

// Raised by every record-access operation that fails. The data layer never
// swallows an error: the window that issued the statement decides whether
// it skips it, ends quietly or passes it on.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message)
        : std::runtime_error(message.toStdString()), text_(message) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace corvane::data
