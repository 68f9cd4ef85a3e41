// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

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

namespace {
// Each counter whose name and value still stand in a text that is no JSON document any more
// (a comma missing or left over, a file cut short): "triedSteps0": "17" or "triedSteps0": 17.
// A number that goes on as a fraction or an exponent is not a counter.
// Whether any was found.
bool recover(const QByteArray &content, QHash<int, int> &tried, QHash<int, int> &successful,
             QStringList *lost) {
    static const QRegularExpression counter(QStringLiteral(
        R"re("(triedSteps|successfulSteps)(\d)"\s*:\s*(?:"(\d{1,10})"|(\d{1,10})(?![\d.eE+-])))re"));
    const QString text = QString::fromUtf8(content);
    QSet<QString> found;
    auto match = counter.globalMatch(text);
    while (match.hasNext()) {
        const QRegularExpressionMatch m = match.next();
        const int difficulty = m.captured(2).toInt();
        const QString digits = m.captured(3).isEmpty() ? m.captured(4) : m.captured(3);
        const qint64 value = digits.toLongLong();
        if (difficulty >= kDifficulties || value > kMaximumCount) {
            continue;
        }
        const bool isTried = m.captured(1) == QLatin1String("triedSteps");
        (isTried ? tried : successful).insert(difficulty, int(value));
        found.insert(m.captured(1) + m.captured(2));
    }
    if (!lost || found.isEmpty()) {
        return !found.isEmpty();
    }
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const QString keys[] = {triedKey(difficulty), successfulKey(difficulty)};
        // The Expert counters of an older file were never there to lose.
        const bool mayBeMissing = difficulty >= kFirstFileDifficulties && !text.contains(keys[0]) &&
                                  !text.contains(keys[1]);
        for (const QString &key : keys) {
            if (!found.contains(key) && !mayBeMissing) {
                lost->append(key);
            }
        }
    }
    return true;
}
} // namespace

Reading parse(const QByteArray &content, QHash<int, int> &tried, QHash<int, int> &successful,
              QStringList *lost) {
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
        const QString keys[] = {triedKey(difficulty), successfulKey(difficulty)};
        QHash<int, int> *counters[] = {&tried, &successful};
        for (int i = 0; i < 2; ++i) {
            int value = 0;
            const bool read = readCounter(object, keys[i], value) || absent;
            if (!read && isObject && lost) {
                lost->append(keys[i]);
            }
            complete = read && complete;
            counters[i]->insert(difficulty, value);
        }
    }
    if (!isObject) {
        // With a counter recovered it is still a score file, damaged.
        return recover(content, tried, successful, lost) ? Reading::Damaged : Reading::Unparsable;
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

} // namespace ScoreFile
