// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the program's own command line asks for. The toolkit's options (-platform,
// -reverse, ...) have been taken out by the application object before this sees the rest.
struct CommandLineRequest {
    // False for --help, --version, errors and a missing display: print and leave without
    // a window.
    bool openWindow = true;
    int exitCode = 0;
    QString output;      // for standard output
    QString errorOutput; // for standard error
    // --class: the teacher's class overview instead of the trainer, for `classFolder`, or
    // after asking for the folder when none was given.
    bool classView = false;
    QString classFolder;
    // --server: the trainer sends its answers to the class server this file describes (an
    // absolute path); empty for pelomar-server.conf in the learner's folder, when it is there.
    QString serverFile;
    // --class-server FILE: the class overview of the class server that FILE configures.
    QString classServerFile;
};

// arguments: the application's remaining arguments, the program name first. The texts are
// in the learner's language; a window that is asked for but cannot be shown, because the
// application object had to fall back to the minimal platform (see
// allowStartWithoutDisplay), is refused with exit code 1.
CommandLineRequest parseCommandLine(const QStringList &arguments);

// True when the raw arguments only ask for text (help or version), which needs no display.
bool asksOnlyForText(int argc, char **argv);

// Before the application object exists: lets it fall back to the minimal platform when no
// display can be reached, so that the command line is still read and answered instead of
// the toolkit aborting. A platform chosen with -platform is left alone.
void allowStartWithoutDisplay(int argc, char **argv);

// Name and version as the toolkit reports them (also to QML as Qt.application.*).
void describeApplication();
