// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the score-file reader: any bytes in "score.json" must be handled without
// a crash or a sanitizer report; the reader always yields all eight counters within range,
// and what it yields survives a save and a reload unchanged.
#include "record/ScoreFile.h"

#include <QByteArray>
#include <QHash>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool allValidCounters(const QHash<int, int> &counters) {
    if (counters.size() != ScoreFile::kDifficulties) {
        return false;
    }
    for (auto it = counters.constBegin(); it != counters.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= ScoreFile::kDifficulties || it.value() < 0) {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QHash<int, int> tried;
    QHash<int, int> successful;
    const ScoreFile::Reading reading = ScoreFile::parse(content, tried, successful);

    require(allValidCounters(tried) && allValidCounters(successful));
    if (reading == ScoreFile::Reading::Unparsable) {
        for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
            require(tried.value(difficulty) == 0 && successful.value(difficulty) == 0);
        }
    }

    // What was read is what the next save writes and the next start reads back, complete.
    const QByteArray saved = ScoreFile::serialize(tried, successful);
    QHash<int, int> triedAgain;
    QHash<int, int> successfulAgain;
    require(ScoreFile::parse(saved, triedAgain, successfulAgain) == ScoreFile::Reading::Complete);
    require(triedAgain == tried && successfulAgain == successful);
    require(ScoreFile::serialize(triedAgain, successfulAgain) == saved);
    return 0;
}
