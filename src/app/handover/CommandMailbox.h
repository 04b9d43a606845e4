#pragma once

#include "app/handover/HandOver.h"

#include <QString>

class QPushButton;
class QWidget;

namespace corvane::app {

// The main window's command mailbox: a hidden button whose caption is a
// command line to execute, and the log of executed commands.
class CommandMailbox {
public:
    CommandMailbox(QWidget* window, CommandTargets& targets);

    // Executes the caption as a command line (its one-line form), then
    // waits for the next one.
    void cmdDummy_Click();
    // The caption shows the command, which is then executed item by item;
    // answers what its sender is told (HandOver::ExecuteCommand).
    QString handOver(const platform::HandedCommand& command);

    QPushButton* cmdDummy = nullptr;
    QString Text1;
    // A command line carried media files: the next settings load opens the
    // music tab.
    bool MusicTabFromCommand = false;
    HandOver executor{nullptr, Text1};
};

} // namespace corvane::app
