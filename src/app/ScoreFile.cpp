#include "app/ScoreFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <unistd.h>

namespace ScoreFile {

const char *const fileName = "score.json";

namespace {
constexpr int kDifficulties = 3;

QString triedKey(int difficulty) {
    return QStringLiteral("triedSteps%1").arg(difficulty);
}

QString successfulKey(int difficulty) {
    return QStringLiteral("successfulSteps%1").arg(difficulty);
}

// A string member's value as a base-10 number; anything but digits gives 0.
bool readCounter(const QJsonObject &object, const QString &key, int &value) {
    const auto it = object.constFind(key);
    if (it == object.constEnd() || !it->isString()) {
        return false;
    }
    value = it->toString().toInt(nullptr, 10);
    return true;
}
} // namespace

QString path() {
    return QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator() +
           QString::fromLatin1(fileName);
}

bool parse(const QByteArray &content, QHash<int, int> &tried, QHash<int, int> &successful) {
    // A document that does not parse, or is no object, reads as an empty object.
    const QJsonObject object = QJsonDocument::fromJson(content).object();
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        int value = 0;
        if (!readCounter(object, triedKey(difficulty), value)) {
            return false;
        }
        tried.insert(difficulty, value);
        if (!readCounter(object, successfulKey(difficulty), value)) {
            return false;
        }
        successful.insert(difficulty, value);
    }
    return true;
}

QByteArray serialize(const QHash<int, int> &tried, const QHash<int, int> &successful) {
    QJsonObject object;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        object.insert(triedKey(difficulty), QString::number(tried.value(difficulty, 0)));
        object.insert(successfulKey(difficulty), QString::number(successful.value(difficulty, 0)));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool write(const QString &path, const QByteArray &content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // QSaveFile notices a failed write only inside write(); a buffered write that fails on a
    // full disk when commit() flushes would still be renamed over the old file. Flush and
    // sync here, where a failure can still cancel the save.
    if (file.write(content) != content.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ScoreFile
