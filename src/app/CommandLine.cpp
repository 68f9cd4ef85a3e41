// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

namespace {
const char *const kDescription =
    "Practise solving equations in letters step by step: pick the correct next step out of\n"
    "up to four candidates, and read why a wrong one is wrong.\n"
    "\n"
    "Scores are kept in score.json in the folder pelomar is started from; start it from a\n"
    "separate folder for each learner.\n"
    "\n"
    "Toolkit options such as -platform, -reverse and -style are also accepted.";
} // namespace

void describeApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("pelomar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELOMAR_VERSION));
}

CommandLineRequest parseCommandLine(const QStringList &arguments) {
    describeApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // Our own help option: the built-in one also offers --help-all, whose list of the
    // toolkit's options only the toolkit's own start-up could print.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QStringLiteral("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption classView(
        QStringLiteral("class"),
        QStringLiteral("Opens the class overview of FOLDER, whose folders are the pupils' "
                       "own; without FOLDER, asks for it."));
    parser.addOption(classView);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("With --class: the class folder."),
                                 QStringLiteral("[--class [FOLDER]]"));

    CommandLineRequest request;
    const QString program = arguments.isEmpty() ? QCoreApplication::applicationName()
                                                : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        request.openWindow = false;
        request.exitCode = 2;
        request.errorOutput = program + QStringLiteral(": ") + parser.errorText() +
                              QStringLiteral("\nTry '") + program +
                              QStringLiteral(" --help' for the options.\n");
        return request;
    }
    if (parser.isSet(help)) {
        request.openWindow = false;
        request.output = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.openWindow = false;
        request.output = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return request;
    }
    if (parser.isSet(classView)) {
        if (parser.positionalArguments().size() > 1) {
            request.openWindow = false;
            request.exitCode = 2;
            request.errorOutput = program +
                                  QStringLiteral(": --class takes one folder, but was given '") +
                                  parser.positionalArguments().join(QStringLiteral("' '")) +
                                  QStringLiteral("'\nTry '") + program +
                                  QStringLiteral(" --help' for the options.\n");
            return request;
        }
        request.classView = true;
        request.classFolder = parser.positionalArguments().value(0);
        return request;
    }
    if (!parser.positionalArguments().isEmpty()) {
        request.openWindow = false;
        request.exitCode = 2;
        request.errorOutput = program + QStringLiteral(": takes no arguments, but was given '") +
                              parser.positionalArguments().join(QStringLiteral("' '")) +
                              QStringLiteral("'\nTry '") + program +
                              QStringLiteral(" --help' for the options.\n");
    }
    return request;
}

bool asksOnlyForText(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}
