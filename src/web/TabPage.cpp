#include "web/TabPage.h"

#include "platform/system/Clock.h"

#include <QWebEngineView>

namespace corvane::web {

TabPage::TabPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    // Another page: its dialogs start afresh, and a dialog of the page that
    // goes is ended.
    connect(this, &QWebEnginePage::loadStarted, this, [this] {
        inARow_ = 0;
        refused_ = false;
        endDialogs();
    });
}

bool TabPage::discard(QWebEnginePage* page)
{
    auto* tabPage = qobject_cast<TabPage*>(page);
    if (!tabPage || tabPage->waiting_.isEmpty()) {
        delete page;
        return true;
    }
    tabPage->discarded_ = true;
    tabPage->setParent(nullptr); // its view may go before it
    tabPage->endDialogs();
    return false;
}

PageDialog* TabPage::dialog() const
{
    for (const QPointer<PageDialog>& box : waiting_)
        if (box)
            return box;
    return nullptr;
}

void TabPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    ask(PageDialog::Kind::Alert, securityOrigin, msg);
}

bool TabPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    return ask(PageDialog::Kind::Confirm, securityOrigin, msg).has_value();
}

bool TabPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                               QString* result)
{
    const std::optional<QString> answer = ask(PageDialog::Kind::Prompt, securityOrigin, msg, defaultValue);
    if (answer && result)
        *result = *answer;
    return answer.has_value();
}

// Counts the dialog asked for now; true when it is refused.
bool TabPage::refuseNext()
{
    if (refused_)
        return true;
    const QDateTime now = platform::clock().now();
    const qint64 since = lastAnswer_.isValid() ? lastAnswer_.msecsTo(now) : -1;
    inARow_ = since >= 0 && since < kInARowMs ? inARow_ + 1 : 1;
    refused_ = inARow_ > kDialogsInARow;
    return refused_;
}

std::optional<QString> TabPage::ask(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                                    const QString& value)
{
    QWebEngineView* view = QWebEngineView::forPage(this);
    if (discarded_ || !view || refuseNext())
        return std::nullopt;
    const QPointer<PageDialog> box =
        new PageDialog(view, kind, origin.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath), message, value);
    waiting_ << box;
    // Events run here until the user answers, the page goes or loads
    // another page, or the program leaves its event loops.
    const std::optional<QString> answer = box->exec();
    waiting_.removeAll(box);
    waiting_.removeAll(nullptr);
    delete box.data();
    lastAnswer_ = platform::clock().now();
    if (discarded_ && waiting_.isEmpty())
        deleteLater(); // once the engine has left this call
    return discarded_ ? std::nullopt : answer;
}

void TabPage::endDialogs()
{
    for (const QPointer<PageDialog>& box : std::as_const(waiting_))
        if (box)
            box->end();
}

} // namespace corvane::web
