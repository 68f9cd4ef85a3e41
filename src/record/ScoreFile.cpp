// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <cmath>

#include <unistd.h>

namespace ScoreFile {

const char *const fileName = "score.json";

namespace {
QString triedKey(int difficulty) {
    return QStringLiteral("triedSteps%1").arg(difficulty);
}

QString successfulKey(int difficulty) {
    return QStringLiteral("successfulSteps%1").arg(difficulty);
}

// A counter as written (a string of decimal digits) or as a hand-edited JSON integer.
bool readCounter(const QJsonObject &object, const QString &key, int &value) {
    value = 0;
    const auto it = object.constFind(key);
    if (it == object.constEnd()) {
        return false;
    }
    if (it->isString()) {
        const QString text = it->toString();
        if (text.isEmpty() || text.size() > 10) {
            return false;
        }
        qint64 number = 0;
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return false;
            }
            number = number * 10 + (c.unicode() - '0');
        }
        if (number > kMaximumCount) {
            return false;
        }
        value = int(number);
        return true;
    }
    if (it->isDouble()) {
        const double number = it->toDouble();
        if (number < 0 || number > kMaximumCount || std::floor(number) != number) {
            return false;
        }
        value = int(number);
        return true;
    }
    return false;
}
} // namespace

Reading parse(const QByteArray &content, QHash<int, int> &tried, QHash<int, int> &successful) {
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(content, &error);
    bool trailingText = false;
    if (error.error == QJsonParseError::GarbageAtEnd && error.offset > 0) {
        // A whole object followed by something else: the object is still the learner's.
        document = QJsonDocument::fromJson(content.left(error.offset));
        trailingText = true;
    }
    const bool isObject = document.isObject();
    const QJsonObject object = document.object();
    bool complete = isObject && !trailingText;
    bool olderFile = true;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const bool mayBeMissing = difficulty >= kFirstFileDifficulties;
        const bool absent = mayBeMissing && !object.contains(triedKey(difficulty)) &&
                            !object.contains(successfulKey(difficulty));
        olderFile = olderFile && (!mayBeMissing || absent);
        int value = 0;
        complete = (readCounter(object, triedKey(difficulty), value) || absent) && complete;
        tried.insert(difficulty, value);
        complete = (readCounter(object, successfulKey(difficulty), value) || absent) && complete;
        successful.insert(difficulty, value);
    }
    if (!isObject) {
        return Reading::Unparsable;
    }
    if (!complete) {
        return Reading::Damaged;
    }
    return olderFile ? Reading::WithoutExpert : Reading::Complete;
}

QByteArray serialize(const QHash<int, int> &tried, const QHash<int, int> &successful) {
    QJsonObject object;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        object.insert(triedKey(difficulty), QString::number(tried.value(difficulty, 0)));
        object.insert(successfulKey(difficulty), QString::number(successful.value(difficulty, 0)));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

int saturatedSum(qint64 a, qint64 b) {
    return int(qBound<qint64>(0, a + b, kMaximumCount));
}

bool write(const QString &path, const QByteArray &content, QString *error) {
    QSaveFile file(path);
    // A writable file in a folder that cannot hold the temporary file (a folder the learner
    // may not write, say a shared one) is written in place: a crash or a full disk during
    // that write may then leave it incomplete, but refusing would lose every save.
    file.setDirectWriteFallback(true);
    const auto fail = [&] {
        if (error) {
            *error = file.errorString();
        }
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return fail();
    }
    // QSaveFile notices a failed write only inside write(); a buffered write that fails on a
    // full disk when commit() flushes would still be renamed over the old file. Flush and
    // sync here, where a failure can still cancel the save.
    if (file.write(content) != content.size() || !file.flush()) {
        return fail();
    }
    if (::fsync(file.handle()) != 0) {
        if (error) {
            *error = QString::fromLocal8Bit(strerror(errno));
        }
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

} // namespace ScoreFile
