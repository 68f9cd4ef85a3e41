// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a program, or this test's own executable in a mode of its own, as a child process with
// a clean environment, in a chosen folder, under a time limit, with its output captured.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;
class QTemporaryDir;

class ChildProcess {
public:
    // How a child ended, and what it wrote.
    struct Result {
        enum class Ending { NotStarted, Exited, Signalled, TimedOut };
        Ending ending = Ending::NotStarted;
        int exitCode = -1; // when it exited
        int signal = 0;    // the signal that ended it; SIGKILL after the time limit
        int timeLimitMs = 0;
        QString startError; // why it could not be started
        QByteArray out;     // standard output, as written
        QByteArray err;     // standard error, as written

        bool exitedWith(int code) const { return ending == Ending::Exited && exitCode == code; }
        // Ended by a signal (SIGKILL from kill() included), not by the time limit.
        bool signalled() const { return ending == Ending::Signalled; }
        QString outText() const { return QString::fromLocal8Bit(out); }
        QString errText() const { return QString::fromLocal8Bit(err); }
        // How it ended and what it wrote to standard error, for a failure message.
        QString describe() const;
    };

    // Nothing of this process's environment reaches the child but PATH, HOME, TMPDIR,
    // LD_LIBRARY_PATH, the sanitizers' options, and the display this test runs on (DISPLAY,
    // XAUTHORITY, QT_QPA_PLATFORM) when they are set. LC_ALL and LANG are C.UTF-8, and
    // XDG_RUNTIME_DIR is a private folder that lives as long as this object. The working
    // folder is this process's current one, the time limit 60 s.
    explicit ChildProcess(const QString &program, const QStringList &arguments = {});
    // This test's executable, which a test starts to run the program, or a part of a case,
    // in a process of its own; its main() tells that mode by an argument or a variable.
    static ChildProcess ofThisTest(const QStringList &arguments = {});
    // Ends a child still running: SIGTERM, and SIGKILL when it has not ended 5 s later.
    ~ChildProcess();
    ChildProcess(ChildProcess &&other);
    ChildProcess &operator=(ChildProcess &&other) = delete;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    void setVariable(const QString &name, const QString &value);
    void removeVariable(const QString &name);
    void setWorkingDirectory(const QString &folder);
    // Counted from start(); finish() kills the child when it is reached.
    void setTimeLimit(int ms);
    // Written to the child's standard input, which is then closed.
    void setInput(const QByteArray &input);
    // When this process is root: the child runs as "nobody" (through setpriv), and its
    // runtime folder is nobody's. Root reads and writes every file; a learner does not.
    void runAsNobodyWhenRoot();

    // False when the child could not be started; startError() says why.
    bool start();
    QString startError() const { return m_startError; }
    // Runs the events until the child's standard output holds `lines` whole lines, the child
    // has ended or `waitMs` have passed; whether it holds them.
    bool waitForLines(int lines, int waitMs);
    // Standard output read so far.
    QByteArray output();
    // Sends SIGKILL; finish() collects the end.
    void kill();
    // Runs the events until the child ends; at the time limit kills it. Output written by
    // other children meanwhile is read too, so none of them blocks on a full pipe.
    Result finish();
    // start() and finish().
    Result run();

private:
    void collect();
    // Runs the events until `done` holds or `waitMs` have passed; whether it holds.
    bool runEventsUntil(const std::function<bool()> &done, qint64 waitMs);

    QString m_program;
    QStringList m_arguments;
    QProcessEnvironment m_environment;
    QString m_workingDirectory;
    int m_timeLimitMs = 60000;
    QByteArray m_input;
    bool m_asNobody = false;
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    std::unique_ptr<QProcess> m_process;
    QElapsedTimer m_started;
    QString m_startError;
    QByteArray m_out;
    QByteArray m_err;
};
