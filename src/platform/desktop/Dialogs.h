#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace corvane::platform {

// Message box buttons and icons, combined with |, and the answers.
namespace Msg {
enum Style : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
enum Result : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace Msg

// Every message box and input box of the program goes through here, so a
// test can see what was asked and give the answer.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty title shows the application's title.
    virtual int MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) = 0;
    // The text entered, or nothing when the user cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText, QWidget* parent) = 0;
};

// Real Qt dialogs, shown modally.
class QtDialogs : public Dialogs {
public:
    int MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    QWidget* parent) override;
};

// The dialogs in use (the real ones unless a test put others in place). Every
// box shown through them is announced to the listeners of user waits first.
Dialogs& dialogs();
void setDialogs(Dialogs* replacement); // nullptr: back to the real ones

// Whoever must not be kept waiting behind a box hears when one begins to
// wait for the user (true) and when it has been answered (false). Boxes may
// nest; each begin has its end. The listener stays until it is removed.
using UserWaitListener = std::function<void(bool begins)>;
int addUserWaitListener(UserWaitListener listener);
void removeUserWaitListener(int id);

inline int MsgBox(const QString& prompt, int style = Msg::OKOnly, const QString& title = QString(),
                  QWidget* parent = nullptr)
{
    return dialogs().MsgBox(prompt, style, title, parent);
}

} // namespace corvane::platform
