// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {
// Turns the program's arguments into a CommandLineRequest and prepares the platform choice that
// must be settled before the application object exists. The raw-argument functions run first, on
// argc and argv; parseCommandLine runs afterwards, on what the toolkit has left over. The two
// stages share minimalIsFallback, which allowStartWithoutDisplay sets and parseCommandLine reads
// together with the platform really in use. Nothing here prints or exits: texts and exit code
// travel back in the request, and the caller acts on them.
const char *const kDescription = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Practise solving equations in letters step by step: pick the correct next step out of\n"
    "up to four candidates, and read why a wrong one is wrong.\n"
    "\n"
    "Scores are kept in score.json in the folder pelomar is started from; start it from a\n"
    "separate folder for each learner.\n"
    "\n"
    "Toolkit options such as -platform, -reverse and -style are also accepted.");

// Set when the minimal platform was put behind the one the toolkit would choose, so that
// landing on it means no display could be reached (and not that it was asked for).
bool minimalIsFallback = false;

QString tryHelp(const QString &program) {
    return QCoreApplication::translate("CommandLine", "Try '%1 --help' for the options.")
               .arg(program) +
           QLatin1Char('\n');
}

// The program's catalogue for the time of parsing: the command line is read before the
// session installs its own translator.
class CommandLineCatalogue {
public:
    // Installing depends on loading: when no catalogue fits the locale, m_installed stays false
    // and the texts come out as written in the source.
    CommandLineCatalogue() {
        m_installed = m_translator.load(QLocale(), QStringLiteral("pelomar"), QStringLiteral("_"),
                                        QStringLiteral(":/translations/")) &&
                      QCoreApplication::installTranslator(&m_translator);
    }
    // Texts already translated are plain strings by now, so the request keeps its language after
    // the catalogue is gone.
    ~CommandLineCatalogue() {
        if (m_installed) {
            QCoreApplication::removeTranslator(&m_translator);
        }
    }
    // The application holds the address of m_translator while it is installed, so the object must
    // stay where it was made.
    CommandLineCatalogue(const CommandLineCatalogue &) = delete;
    CommandLineCatalogue &operator=(const CommandLineCatalogue &) = delete;

private:
    QTranslator m_translator;
    bool m_installed = false;
};
} // namespace

// Sets the same two values on each call, so both parseCommandLine and the session may call it.
// PELOMAR_VERSION has to be a string literal for QStringLiteral to accept it.
void describeApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("pelomar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELOMAR_VERSION));
}

CommandLineRequest parseCommandLine(const QStringList &arguments) {
    describeApplication();
    // Has to stand before the first translate call below, and lives until the function returns, so
    // the error texts are covered as well as the option descriptions.
    const CommandLineCatalogue catalogue;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", kDescription));
    // Our own help option: the built-in one also offers --help-all, whose list of the
    // toolkit's options only the toolkit's own start-up could print.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QCoreApplication::translate("CommandLine", "Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // Declared without a value name, so it is a mere switch: in "--class maths" the word maths
    // arrives as a positional argument, which is what lets FOLDER be left out.
    const QCommandLineOption classView(
        QStringLiteral("class"),
        QStringLiteral("Opens the class overview of FOLDER, whose folders are the pupils' "
                       "own; without FOLDER, asks for it."));
    parser.addOption(classView);
    const QCommandLineOption server(
        QStringLiteral("server"),
        QCoreApplication::translate("CommandLine",
                                    "Sends the answers to the class server that FILE describes "
                                    "(without it, pelomar-server.conf in the folder pelomar is "
                                    "started from, when there is one)."),
        QStringLiteral("FILE"));
    // The value name makes FILE compulsory: a bare --server at the end of the line fails in
    // parse() and ends with exit code 2.
    parser.addOption(server);
    const QCommandLineOption classServer(
        QStringLiteral("class-server"),
        QCoreApplication::translate("CommandLine",
                                    "Opens the class overview of the class on the class server "
                                    "that FILE describes (host, database, class, the teacher's "
                                    "user name and password file)."),
        QStringLiteral("FILE"));
    parser.addOption(classServer);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("With --class: the class folder."),
                                 QStringLiteral("[--class [FOLDER]]"));

    CommandLineRequest request;
    // Messages start with the bare file name: "/usr/bin/pelomar" gives "pelomar".
    const QString program = arguments.isEmpty() ? QCoreApplication::applicationName()
                                                : QFileInfo(arguments.first()).fileName();
    // parse() reports a failure back, where process() would print and end the program itself.
    // Being first, it also means that an unknown option beside --help gives the error and not the
    // help.
    if (!parser.parse(arguments)) {
        request.openWindow = false;
        request.exitCode = 2;
        request.errorOutput = program + QStringLiteral(": ") + parser.errorText() +
                              QLatin1Char('\n') + tryHelp(program);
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
    // Made absolute against the working directory of this moment. There is no return here: the
    // checks below still apply to a line with --server.
    if (parser.isSet(server)) {
        request.serverFile = QFileInfo(parser.value(server)).absoluteFilePath();
    }
    // Tested before --class, so that giving both is refused here instead of one of them silently
    // winning.
    if (parser.isSet(classServer)) {
        if (parser.isSet(classView) || !parser.positionalArguments().isEmpty()) {
            request.openWindow = false;
            request.exitCode = 2;
            request.errorOutput =
                program + QStringLiteral(": ") +
                QCoreApplication::translate(
                    "CommandLine", "--class-server takes one file and nothing besides it") +
                QLatin1Char('\n') + tryHelp(program);
            return request;
        }
        request.classView = true;
        request.classServerFile = parser.value(classServer);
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
        // value(0) of an empty list is an empty string, which stands for "no folder given".
        request.classFolder = parser.positionalArguments().value(0);
        return request;
    }
    // Both class options have returned by now, so a word left over belongs to nothing: "pelomar a
    // b" is refused with 'a' 'b' quoted in the message.
    if (!parser.positionalArguments().isEmpty()) {
        request.openWindow = false;
        request.exitCode = 2;
        const QString given = QLatin1Char('\'') +
                              parser.positionalArguments().join(QStringLiteral("' '")) +
                              QLatin1Char('\'');
        request.errorOutput =
            program + QStringLiteral(": ") +
            QCoreApplication::translate("CommandLine", "takes no arguments, but was given %1")
                .arg(given) +
            QLatin1Char('\n') + tryHelp(program);
        return request;
    }
    // Both halves are needed. With "-platform minimal" the flag stays false and the start goes on;
    // with "xcb;minimal" and a reachable display the platform is xcb. Exit code 1 sets this apart
    // from the 2 of a wrong command line.
    if (minimalIsFallback && QGuiApplication::platformName() == QLatin1String("minimal")) {
        request.openWindow = false;
        request.exitCode = 1;
        request.errorOutput =
            program + QStringLiteral(": ") +
            QCoreApplication::translate(
                "CommandLine",
                "needs a graphical display for its window, but none was found (is DISPLAY set?)") +
            QLatin1Char('\n');
    }
    return request;
}

bool asksOnlyForText(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        // Whole arguments are compared, so a combined form such as "-hv" is not recognised here
        // and is left to the parser.
        for (const char *option : {"-h", "--help", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

// Works through QT_QPA_PLATFORM, which the toolkit reads while the application object is made,
// trying the names between semicolons in turn. The early returns leave both the variable and the
// flag untouched.
void allowStartWithoutDisplay(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return;
        }
    }
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            // Nothing to try: going straight to the minimal platform spares the toolkit's
            // own warning about the display it could not reach.
            platforms = "minimal";
        } else {
            // The toolkit's own choice (Wayland in a Wayland session but GNOME's, else X11),
            // which a set QT_QPA_PLATFORM would replace.
            const QByteArray desktops =
                (qgetenv("XDG_CURRENT_DESKTOP") + qgetenv("XDG_SESSION_DESKTOP")).toLower();
            // Lower-casing first lets "ubuntu:GNOME" match; such a session gets "xcb;minimal" even
            // when its type is wayland.
            const bool wayland =
                qgetenv("XDG_SESSION_TYPE") == "wayland" && !desktops.contains("gnome");
            platforms = wayland ? "wayland;xcb;minimal" : "xcb;minimal";
        }
    } else if (platforms.contains("minimal") || platforms.contains("offscreen") ||
               platforms.contains("vnc")) {
        // Platforms that need no display of the desktop.
        return;
    } else {
        // The user's choice keeps its precedence: "xcb" becomes "xcb;minimal".
        platforms += ";minimal";
    }
    // Says only that minimal stands last in the list; whether the toolkit landed on it is known
    // once the application object exists.
    minimalIsFallback = true;
    qputenv("QT_QPA_PLATFORM", platforms);
}
