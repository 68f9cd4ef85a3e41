// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program side of the kill test: saves the counters in a loop the way the program does
// (lock, read back, write), each save with values that follow from its number, and reports
// every save that completed on standard output. A kill may leave the lock behind: the next
// saver has to take it over.

#include "record/ScoreFile.h"
#include "record/ScoreStore.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>

#include <unistd.h>

namespace SaveLoop {

// The file that save number n writes: every member follows from n, so a file that mixes two
// saves or lost its end cannot pass for a complete one.
inline void countersOf(int n, QHash<int, int> &tried, QHash<int, int> &successful) {
    tried = {{0, n}, {1, 2 * n + 1}, {2, 3 * n + 2}, {3, 4 * n + 3}};
    successful = {{0, n / 2}, {1, n / 3 + 7}, {2, n / 5 + 11}, {3, n / 7 + 13}};
}

inline QByteArray contentOf(int n) {
    QHash<int, int> tried;
    QHash<int, int> successful;
    countersOf(n, tried, successful);
    return ScoreFile::serialize(tried, successful);
}

// The save number of a file that reads back, -1 for one that does not.
inline int numberOf(const QByteArray &content) {
    QHash<int, int> tried;
    QHash<int, int> successful;
    if (ScoreFile::parse(content, tried, successful) != ScoreFile::Reading::Complete) {
        return -1;
    }
    return tried.value(0);
}

// Continues from the number found in "score.json" of the folder and saves until killed.
// Writes "ready" once the file was read, then each completed number as one line with
// write(2), so nothing is left in a buffer.
inline int run(const QString &folder) {
    if (!QDir::setCurrent(folder)) {
        return 3;
    }
    ScoreStore store;
    QHash<int, int> tried;
    QHash<int, int> successful;
    int n = store.load(tried, successful) ? tried.value(0) : 0;
    // The kill test times its kill from this line, not from the start of the process.
    if (::write(STDOUT_FILENO, "ready\n", 6) != 6) {
        return 4;
    }
    for (;;) {
        ++n;
        countersOf(n, tried, successful);
        if (!store.save(tried, successful)) {
            return 2;
        }
        const QByteArray line = QByteArray::number(n) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), static_cast<size_t>(line.size())) !=
            line.size()) {
            return 4;
        }
    }
}

} // namespace SaveLoop
