// SPDX-License-Identifier: GPL-3.0-or-later
#include "classserver/AnswerSender.h"

#include "classserver/ServerConfig.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {
constexpr int kFirstPauseMs = 1000;
constexpr int kLongestPauseMs = 60000;
// A history that cannot be read for a moment (another window writes it) is looked at again
// this soon, without counting as a failed try.
constexpr int kBusyHistoryMs = 1000;
} // namespace

AnswerSender::AnswerSender(HistoryDatabase &history, const QString &configFile, QObject *parent)
    : QObject(parent), m_history(history) {
    m_history.keepOutbox(true);
    m_thread = std::make_unique<SendThread>(configFile, [this] {
        QMetaObject::invokeMethod(
            this, [this] { takeResult(); }, Qt::QueuedConnection);
    });
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &AnswerSender::sendNext);
    connect(&m_history, &HistoryDatabase::outboxGrown, this, [this] { m_allSent = false; });
    // After the answer's own work is done, not inside it.
    connect(&m_history, &HistoryDatabase::outboxGrown, this, &AnswerSender::wake,
            Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &AnswerSender::wake, Qt::QueuedConnection);
}

QString AnswerSender::configurationFile(const ScoreFolder &folder, const QString &given) {
    if (!given.isEmpty()) {
        return given;
    }
    const QString name = ServerConfig::defaultFileName();
    // Anything under the name counts, so that a folder or a broken link there is reported
    // rather than ignored.
    const QFileInfo file(folder.filePath(name));
    if (!file.exists() && !file.isSymLink()) {
        return QString();
    }
    return folder.displayPath(name);
}

AnswerSender::~AnswerSender() {
    finish(kClosingMs);
}

void AnswerSender::wake() {
    if (!m_underWay && !m_pause.isActive()) {
        sendNext();
    }
}

void AnswerSender::sendNext() {
    if (m_finished || m_underWay) {
        return;
    }
    QList<AnswerRecord> answers;
    if (!m_history.outbox(m_sentThrough, m_batchSize, answers)) {
        if (!m_pause.isActive()) {
            m_pause.start(kBusyHistoryMs);
        }
        return;
    }
    if (answers.isEmpty()) {
        // What was sent but could not be taken out yet.
        if (m_removedThrough < m_sentThrough && m_history.removeFromOutbox(m_sentThrough)) {
            m_removedThrough = m_sentThrough;
        }
        setProblem(QString());
        m_allSent = true;
        emit outboxEmptied();
        return;
    }
    m_underWay = true;
    m_thread->send(answers);
}

void AnswerSender::takeResult() {
    const std::optional<SendThread::Result> result = m_thread->take();
    if (result && apply(*result)) {
        sendNext();
    }
}

bool AnswerSender::apply(const SendThread::Result &result) {
    m_underWay = false;
    if (!result.committed) {
        failed(result.cause);
        return false;
    }
    m_pauseMs = 0;
    m_sentThrough = result.throughId;
    m_sent += result.count;
    // Left in the outbox when the file is busy: sent again at the next start, and stored once.
    if (m_history.removeFromOutbox(m_sentThrough)) {
        m_removedThrough = m_sentThrough;
    }
    return true;
}

void AnswerSender::failed(const QString &cause) {
    m_pauseMs = m_pauseMs == 0 ? kFirstPauseMs : qMin(2 * m_pauseMs, kLongestPauseMs);
    if (!m_finished) {
        m_pause.start(m_pauseMs);
    }
    setProblem(tr("Answers are kept on this computer and sent when the class server can be "
                  "reached: %1")
                   .arg(cause));
}

void AnswerSender::finish(int ms) {
    if (m_finished) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    disconnect(&m_history, &HistoryDatabase::outboxGrown, this, nullptr);
    m_pause.stop();
    // One more try even after a failure: the server may be back.
    if (!m_underWay) {
        sendNext();
    }
    m_finished = true;
    while (m_underWay) {
        const qint64 left = ms - clock.elapsed();
        const std::optional<SendThread::Result> result =
            left > 0 ? m_thread->take(int(left)) : std::nullopt;
        if (!result || !apply(*result)) {
            break;
        }
        if (clock.elapsed() < ms) {
            m_finished = false;
            sendNext();
            m_finished = true;
        }
    }
    m_thread->stop(int(qMax<qint64>(0, ms - clock.elapsed())));
}

void AnswerSender::setProblem(const QString &text) {
    if (text == m_problem) {
        return;
    }
    m_problem = text;
    emit problemChanged();
}
