#pragma once

#include <QFrame>
#include <QString>
#include <optional>

class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane::web {

// A page's alert, confirm or prompt, shown over the page's own view, at
// its top. It belongs to its tab: it hides and shows with the tab, and the
// rest of the window goes on answering while it waits.
class PageDialog : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Alert, Confirm, Prompt };

    // `from` is the page's origin, `value` a prompt's first answer.
    PageDialog(QWidget* view, Kind kind, const QString& from, const QString& message, const QString& value);
    ~PageDialog() override;

    // Shows the dialog and waits for the user: OK answers the text in the
    // box (empty but for a prompt), Cancel nothing. A dialog ended (end(),
    // its view gone, the program leaving its event loops) answers nothing.
    std::optional<QString> exec();
    // Ends the wait with no answer.
    void end();

    QLabel* origin;
    QLabel* message;
    QLineEdit* input; // a prompt's answer; hidden for the others
    QPushButton* ok;
    QPushButton* cancel; // hidden for an alert

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(bool accepted);
    void place();

    QEventLoop* loop_ = nullptr;
    bool accepted_ = false;
};

} // namespace corvane::web
