/*
 * Shows a page's alert, confirm or prompt as a frame over the page's view and waits for the user
 * in a nested event loop. exec() runs its own QEventLoop and keeps it in loop_; answer() and end()
 * exit that loop with 1 or 0, and exec() turns the exit code and accepted_ into its answer. The
 * frame keeps itself centred at the view's top by watching the view's resizes.
 */
#include "web/PageDialog.h"

#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace corvane::web {

namespace {
constexpr int kMargin = 16;   // from the view's edges, in pixels
constexpr int kMaxWidth = 460; // a wide view keeps the text lines short
} // namespace

PageDialog::PageDialog(QWidget* view, Kind kind, const QString& from, const QString& text, const QString& value)
    : QFrame(view),
      origin(new QLabel(from, this)),
      message(new QLabel(text, this)),
      input(new QLineEdit(value, this)),
      ok(new QPushButton(QStringLiteral("OK"), this)),
      cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("PageDialog"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The page's texts are its own: never markup.
    origin->setTextFormat(Qt::PlainText);
    message->setTextFormat(Qt::PlainText);
    QFont bold = origin->font();
    bold.setBold(true);
    origin->setFont(bold);
    message->setWordWrap(true);
    // exec() later reads isHidden(), not isVisible(): the flag set here holds before the frame is
    // first shown and after the frame itself is hidden.
    input->setVisible(kind == Kind::Prompt);
    cancel->setVisible(kind != Kind::Alert);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(origin);
    column->addWidget(message);
    column->addWidget(input);
    column->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { answer(true); });
    connect(cancel, &QPushButton::clicked, this, [this] { answer(false); });
    connect(input, &QLineEdit::returnPressed, this, [this] { answer(true); });
    view->installEventFilter(this);
}

PageDialog::~PageDialog()
{
    // A dialog destroyed while exec() waits lets that wait return with no answer.
    end();
}

std::optional<QString> PageDialog::exec()
{
    QEventLoop loop;
    // loop_ points at this wait only while exec() runs and is put back on return, so a later end()
    // or answer() exits no loop.
    const QScopedValueRollback<QEventLoop*> waiting(loop_, &loop);
    accepted_ = false;
    place();
    show();
    raise();
    if (!input->isHidden()) {
        input->setFocus();
        input->selectAll();
    } else {
        ok->setFocus();
    }
    // Exits with 1 only when OK was chosen; a dialog ended otherwise, or
    // the program leaving every loop, answers nothing.
    if (loop.exec() != 1 || !accepted_)
        return std::nullopt;
    return input->isHidden() ? QString() : input->text();
}

void PageDialog::end()
{
    if (loop_)
        loop_->exit(0);
}

void PageDialog::answer(bool accepted)
{
    accepted_ = accepted;
    hide();
    if (loop_)
        loop_->exit(accepted ? 1 : 0);
}

void PageDialog::place()
{
    const QWidget* view = parentWidget();
    // Example: a view 400 wide gives 400 - 32 = 368 and a left edge of 16; one 1000 wide gives the
    // cap of 460 and a left edge of 270; a view under 32 wide gives 0.
    const int width = std::max(0, std::min(kMaxWidth, view->width() - 2 * kMargin));
    // The message wraps, so the height is asked for at this width rather than taken from the size
    // hint.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    setGeometry((view->width() - width) / 2, kMargin, width, height);
}

bool PageDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return false;
}

void PageDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter answers Cancel only when Cancel has the focus; from anywhere else it accepts.
        answer(focusWidget() != cancel);
        return;
    case Qt::Key_Escape:
        // An alert has only OK.
        answer(cancel->isHidden());
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

} // namespace corvane::web
