/*
 * Shows message and input boxes through Qt, mapping the numeric style bits to Qt buttons and icons
 * and Qt's answer back to Msg results. dialogs() returns a wrapper that announces each box to
 * user-wait listeners before and after it. It then delegates to the dialogs held by Seam, which
 * are the Qt ones unless setDialogs put others in place. Listeners live in a map that is never
 * destroyed, keyed by increasing ids.
 */
#include "platform/desktop/Dialogs.h"

#include "platform/system/Seam.h"

#include <QApplication>
#include <QInputDialog>
#include <QMap>
#include <QMessageBox>

namespace corvane::platform {

namespace {
QString titleOr(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

ButtonSet buttonsFor(int style)
{
    // The low three bits pick the buttons. For example, YesNo|Question (36) & 7 gives 4, so Yes
    // and No show with Yes as the default. Values 6 and 7 fall back to a single OK.
    switch (style & 7) {
    case Msg::OKCancel: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case Msg::AbortRetryIgnore: return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort};
    case Msg::YesNoCancel: return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    case Msg::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case Msg::RetryCancel: return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry};
    default: return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

QMessageBox::Icon iconFor(int style)
{
    // Bits 4 to 6 pick the icon: 36 & 0x70 = 32 gives the question icon. Values 0x50 and above
    // match no case and show no icon.
    switch (style & 0x70) {
    case Msg::Critical: return QMessageBox::Critical;
    case Msg::Question: return QMessageBox::Question;
    case Msg::Exclamation: return QMessageBox::Warning;
    case Msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int resultOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return Msg::Cancel;
    case QMessageBox::Abort: return Msg::Abort;
    case QMessageBox::Retry: return Msg::Retry;
    case QMessageBox::Ignore: return Msg::Ignore;
    case QMessageBox::Yes: return Msg::Yes;
    case QMessageBox::No: return Msg::No;
    // Ok, and any button not listed above, count as OK.
    default: return Msg::OK;
    }
}
} // namespace

int QtDialogs::MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent)
{
    const ButtonSet set = buttonsFor(style);
    QMessageBox box(iconFor(style), titleOr(title), prompt, set.buttons, parent);
    box.setDefaultButton(set.defaultButton);
    return resultOf(box.exec());
}

std::optional<QString> QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                           QWidget* parent)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, titleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

namespace {

// Never destroyed, as listeners may go at any time until the process ends.
QMap<int, UserWaitListener>& listeners()
{
    static auto* all = new QMap<int, UserWaitListener>;
    return *all;
}

void tellListeners(bool begins)
{
    // Iterating over a copy keeps the loop valid when a listener changes the map. The contains
    // check skips any listener removed meanwhile, while one added during the call is not told this
    // time.
    const QMap<int, UserWaitListener> now = listeners(); // a listener may add or remove one
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (listeners().contains(it.key()))
            it.value()(begins);
}

// A box of the dialogs in use, between the announcements of its wait.
class AnnouncedDialogs : public Dialogs {
public:
    int MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) override
    {
        // The Wait object announces the begin before the box, and its destructor announces the end
        // afterwards, even when the box throws.
        const Wait wait;
        return Seam<Dialogs, QtDialogs>::get().MsgBox(prompt, style, title, parent);
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    QWidget* parent) override
    {
        const Wait wait;
        return Seam<Dialogs, QtDialogs>::get().InputBox(prompt, title, defaultText, parent);
    }

private:
    struct Wait {
        Wait() { tellListeners(true); }
        ~Wait() { tellListeners(false); }
    };
};

} // namespace

int addUserWaitListener(UserWaitListener listener)
{
    static int next = 0;
    // Ids start at 1 and are never handed out twice, so removing an old id cannot remove a newer
    // listener.
    listeners().insert(++next, std::move(listener));
    return next;
}

void removeUserWaitListener(int id)
{
    listeners().remove(id);
}

Dialogs& dialogs()
{
    static AnnouncedDialogs announced;
    return announced;
}

void setDialogs(Dialogs* replacement)
{
    Seam<Dialogs, QtDialogs>::set(replacement);
}

} // namespace corvane::platform
