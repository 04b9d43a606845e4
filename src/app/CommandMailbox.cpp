#include "app/CommandMailbox.h"

#include <QPushButton>

namespace corvane::app {

CommandMailbox::CommandMailbox(QWidget* window)
{
    // The button is a child of the given window, so Qt deletes it with that window; it is hidden
    // at once and never shown.
    cmdDummy = new QPushButton(QStringLiteral("Ready for command"), window);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->hide();
}

void CommandMailbox::cmdDummy_Click()
{
}

} // namespace corvane::app
