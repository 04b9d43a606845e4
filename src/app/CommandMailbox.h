#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace corvane::app {

// The main window's command mailbox: a hidden button whose caption is a
// command line to execute, and the log of executed commands.
class CommandMailbox {
public:
    explicit CommandMailbox(QWidget* window);

    // Executes the caption as a command line (not yet: the hand-over of
    // command lines comes with its own work).
    void cmdDummy_Click();

    QPushButton* cmdDummy = nullptr;
    QString Text1;
    // A command line carried media files: the next settings load opens the
    // music tab.
    bool MusicTabFromCommand = false;
};

} // namespace corvane::app
