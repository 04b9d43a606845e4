#pragma once

#include "platform/desktop/Dialogs.h"

#include <QList>
#include <functional>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace corvane::test {

// Records every message box and input box and answers from a script. Put in
// place for its lifetime. Without a scripted answer a message box answers
// with its first button and an input box is cancelled.
class FakeDialogs : public platform::Dialogs {
public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
    };

    FakeDialogs() { platform::setDialogs(this); }
    ~FakeDialogs() override { platform::setDialogs(nullptr); }

    int MsgBox(const QString& prompt, int style, const QString& title, QWidget*) override
    {
        shown.append({prompt, style, title});
        if (whileShown)
            whileShown(); // the user has not answered yet
        if (!answers.isEmpty())
            return answers.dequeue();
        switch (style & 7) {
        case platform::Msg::AbortRetryIgnore: return platform::Msg::Abort;
        case platform::Msg::YesNoCancel:
        case platform::Msg::YesNo: return platform::Msg::Yes;
        case platform::Msg::RetryCancel: return platform::Msg::Retry;
        default: return platform::Msg::OK;
        }
    }

    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    QWidget*) override
    {
        shown.append({prompt, -1, title});
        offered.append(defaultText);
        if (whileShown)
            whileShown();
        if (!inputs.isEmpty())
            return inputs.dequeue();
        return std::nullopt;
    }

    QList<Shown> shown;
    QStringList offered; // each input box's offered answer
    QQueue<int> answers;
    QQueue<std::optional<QString>> inputs;
    // Runs while a box is up, before it is answered: what happens meanwhile.
    std::function<void()> whileShown;
};

} // namespace corvane::test
