// Fuzz target for the score-file reader: any bytes in "score.json" must be handled without
// a crash or a sanitizer report, and whatever parse accepts must survive a save and a
// reload unchanged.
#include "app/ScoreFile.h"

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

bool onlyDifficulties(const QHash<int, int> &counters) {
    for (auto it = counters.constBegin(); it != counters.constEnd(); ++it) {
        if (it.key() < 0 || it.key() > 2) {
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
    const bool ok = ScoreFile::parse(content, tried, successful);

    // Reading stores only the three difficulties, tried before successful for each.
    require(onlyDifficulties(tried) && onlyDifficulties(successful));
    require(successful.size() <= tried.size() && tried.size() <= successful.size() + 1);
    require(!ok || (tried.size() == 3 && successful.size() == 3));

    // What was stored is what the next save writes and the next start reads back.
    const QByteArray saved = ScoreFile::serialize(tried, successful);
    QHash<int, int> triedAgain;
    QHash<int, int> successfulAgain;
    require(ScoreFile::parse(saved, triedAgain, successfulAgain));
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        require(triedAgain.value(difficulty) == tried.value(difficulty, 0));
        require(successfulAgain.value(difficulty) == successful.value(difficulty, 0));
    }
    require(ScoreFile::serialize(triedAgain, successfulAgain) == saved);
    return 0;
}
