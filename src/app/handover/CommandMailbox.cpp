#include "app/handover/CommandMailbox.h"

#include <QPushButton>

namespace corvane::app {

namespace {
const QString kReady = QStringLiteral("Ready for command");
}

CommandMailbox::CommandMailbox(QWidget* window, CommandTargets& targets)
{
    executor.setTargets(&targets);
    cmdDummy = new QPushButton(kReady, window);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->hide();
}

void CommandMailbox::cmdDummy_Click()
{
    const QString command = cmdDummy->text();
    struct Ready {
        QPushButton* mailbox;
        ~Ready() { mailbox->setText(kReady); }
    } ready{cmdDummy};
    executor.ExecuteCommand(command);
}

void CommandMailbox::handOver(const QString& command)
{
    cmdDummy->setText(command);
    cmdDummy_Click();
}

} // namespace corvane::app
