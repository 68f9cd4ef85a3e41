// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the tests start a child process: what it inherits, how long it may run, and how
// its end is told.
#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>

#include <sys/types.h>
#include <unistd.h>

namespace {
// What a child needs to run at all on this machine and on this test's display; none of it
// changes what the program does. Everything else (the caller's locale, QT_SCALE_FACTOR,
// QT_LOGGING_RULES, the test's own switches) stays behind unless a test sets it.
const char *const kPassedOn[] = {
    "PATH",          "HOME",         "TMPDIR",  "LD_LIBRARY_PATH", "ASAN_OPTIONS",
    "UBSAN_OPTIONS", "LSAN_OPTIONS", "DISPLAY", "XAUTHORITY",      "QT_QPA_PLATFORM"};
constexpr uid_t kNobody = 65534;
constexpr int kGraceMs = 5000;
} // namespace

QString ChildProcess::Result::describe() const {
    QString how;
    switch (ending) {
    case Ending::NotStarted:
        how = QStringLiteral("could not be started: ") + startError;
        break;
    case Ending::Exited:
        how = QStringLiteral("exited with %1").arg(exitCode);
        break;
    case Ending::Signalled:
        how = QStringLiteral("ended by signal %1 (%2)")
                  .arg(signal)
                  .arg(QString::fromLocal8Bit(strsignal(signal)));
        break;
    case Ending::TimedOut:
        how =
            QStringLiteral("was still running after %1 s and was killed").arg(timeLimitMs / 1000.0);
        break;
    }
    if (!err.isEmpty())
        how += QStringLiteral("; its standard error:\n") + errText();
    return how;
}

ChildProcess::ChildProcess(const QString &program, const QStringList &arguments)
    : m_program(program), m_arguments(arguments), m_workingDirectory(QDir::currentPath()),
      m_runtimeDir(std::make_unique<QTemporaryDir>()) {
    const QProcessEnvironment here = QProcessEnvironment::systemEnvironment();
    for (const char *name : kPassedOn) {
        const QString key = QString::fromLatin1(name);
        if (here.contains(key))
            m_environment.insert(key, here.value(key));
    }
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Without one Qt warns on standard error and falls back on a folder all children share.
    if (m_runtimeDir->isValid())
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
}

ChildProcess ChildProcess::ofThisTest(const QStringList &arguments) {
    return ChildProcess(QCoreApplication::applicationFilePath(), arguments);
}

ChildProcess::~ChildProcess() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(kGraceMs)) {
        m_process->kill();
        m_process->waitForFinished(kGraceMs);
    }
}

ChildProcess::ChildProcess(ChildProcess &&other) = default;

void ChildProcess::setVariable(const QString &name, const QString &value) {
    m_environment.insert(name, value);
}

void ChildProcess::removeVariable(const QString &name) {
    m_environment.remove(name);
}

void ChildProcess::setWorkingDirectory(const QString &folder) {
    m_workingDirectory = folder;
}

void ChildProcess::setTimeLimit(int ms) {
    m_timeLimitMs = ms;
}

void ChildProcess::setInput(const QByteArray &input) {
    m_input = input;
}

void ChildProcess::runAsNobodyWhenRoot() {
    m_asNobody = true;
}

bool ChildProcess::start() {
    QString program = m_program;
    QStringList arguments = m_arguments;
    if (m_asNobody && geteuid() == 0) {
        arguments = QStringList{QStringLiteral("--reuid=%1").arg(kNobody),
                                QStringLiteral("--regid=%1").arg(kNobody),
                                QStringLiteral("--clear-groups"), program} +
                    arguments;
        program = QStringLiteral("setpriv");
        // Qt refuses a runtime folder that is not the user's own.
        if (m_runtimeDir->isValid() &&
            chown(QFile::encodeName(m_runtimeDir->path()).constData(), kNobody, kNobody) != 0) {
            m_startError = QStringLiteral("cannot give the runtime folder to nobody: ") +
                           QString::fromLocal8Bit(strerror(errno));
            return false;
        }
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setProcessEnvironment(m_environment);
    m_process->setWorkingDirectory(m_workingDirectory);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_started.start();
    m_process->start();
    if (!m_process->waitForStarted(m_timeLimitMs)) {
        m_startError = program + QStringLiteral(": ") + m_process->errorString();
        return false;
    }
    // A child never waits for input that nobody will type.
    if (!m_input.isEmpty())
        m_process->write(m_input);
    m_process->closeWriteChannel();
    return true;
}

void ChildProcess::collect() {
    if (!m_process)
        return;
    m_out += m_process->readAllStandardOutput();
    m_err += m_process->readAllStandardError();
}

bool ChildProcess::runEventsUntil(const std::function<bool()> &done, qint64 waitMs) {
    QElapsedTimer waited;
    waited.start();
    // Wakes the loop at the limit should nothing else happen; set anew on every pass, since
    // a coarse timer may fire a little early.
    QTimer wake;
    wake.setSingleShot(true);
    for (;;) {
        collect();
        if (done())
            return true;
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0)
            return false;
        wake.start(int(qMin<qint64>(left, std::numeric_limits<int>::max())));
        // Every child of this process is served here, not only this one.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool ChildProcess::waitForLines(int lines, int waitMs) {
    const auto enough = [this, lines] { return m_out.count('\n') >= lines; };
    if (!m_process)
        return false;
    runEventsUntil(
        [this, &enough] { return enough() || m_process->state() == QProcess::NotRunning; }, waitMs);
    return enough();
}

QByteArray ChildProcess::output() {
    collect();
    return m_out;
}

void ChildProcess::kill() {
    if (m_process)
        m_process->kill();
}

ChildProcess::Result ChildProcess::finish() {
    Result result;
    result.timeLimitMs = m_timeLimitMs;
    if (!m_process || !m_startError.isEmpty()) {
        result.startError =
            m_startError.isEmpty() ? QStringLiteral("start() was not called") : m_startError;
        return result;
    }
    const auto ended = [this] { return m_process->state() == QProcess::NotRunning; };
    const bool inTime = runEventsUntil(ended, m_timeLimitMs - m_started.elapsed());
    if (!inTime) {
        m_process->kill();
        runEventsUntil(ended, kGraceMs);
    }
    collect();
    result.out = m_out;
    result.err = m_err;
    if (!inTime) {
        result.ending = Result::Ending::TimedOut;
        result.signal = SIGKILL;
    } else if (m_process->exitStatus() == QProcess::NormalExit) {
        result.ending = Result::Ending::Exited;
        result.exitCode = m_process->exitCode();
    } else {
        // After a crash QProcess holds the number of the signal in place of an exit code.
        result.ending = Result::Ending::Signalled;
        result.signal = m_process->exitCode();
    }
    return result;
}

ChildProcess::Result ChildProcess::run() {
    start();
    return finish();
}
