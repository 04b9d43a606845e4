#pragma once

#include "web/PageDialog.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWebEnginePage>
#include <optional>

namespace corvane::web {

// The page of a tab (or the background page). Its alert, confirm and prompt
// are PageDialogs over its own view, not boxes that hold the whole window:
// the tab can be switched away from or closed while one waits. A page that
// asks again and again gets a few dialogs in a row, then no more until it
// loads another page.
class TabPage : public QWebEnginePage {
    Q_OBJECT
public:
    TabPage(QWebEngineProfile* profile, QObject* parent);

    // Dialogs in a row a page gets before the rest are refused; a dialog
    // asked for within kInARowMs of the answer to the one before follows it
    // in a row.
    static constexpr int kDialogsInARow = 3;
    static constexpr qint64 kInARowMs = 1000;

    // Deletes the page. A page whose dialog is still waiting cannot go at
    // once (the engine is inside it): its dialogs end, it leaves its parent
    // and goes when they have returned. True when it went at once.
    static bool discard(QWebEnginePage* page);

    // The dialog waiting now, if any.
    PageDialog* dialog() const;

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    std::optional<QString> ask(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                               const QString& value = QString());
    bool refuseNext();
    void endDialogs();

    QList<QPointer<PageDialog>> waiting_;
    int inARow_ = 0;
    QDateTime lastAnswer_;
    bool refused_ = false;   // no more dialogs until the next page loads
    bool discarded_ = false; // goes once its dialogs have returned
};

} // namespace corvane::web
