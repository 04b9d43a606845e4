/*
 * A hidden button whose caption holds the command line for the HandOver executor; after each
 * command, the Ready guard's destructor sets the idle caption back.
 */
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

namespace {
// The caption is the idle text again once a command has run.
struct Ready {
    QPushButton* mailbox;
    ~Ready() { mailbox->setText(kReady); }
};
} // namespace

void CommandMailbox::cmdDummy_Click()
{
    const QString command = cmdDummy->text();
    // Made after the caption is read; it resets the caption however ExecuteCommand ends, even by
    // an exception.
    const Ready ready{cmdDummy};
    executor.ExecuteCommand(command);
}

QString CommandMailbox::handOver(const platform::HandedCommand& command)
{
    cmdDummy->setText(command.line());
    const Ready ready{cmdDummy};
    return executor.ExecuteCommand(command);
}

} // namespace corvane::app
