#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The learner's counters in "score.json": six string-valued members, the steps tried and
// answered correctly for each of the difficulties 0, 1 and 2.
namespace ScoreFile {

extern const char *const fileName;

// The working directory, its native separator and the file name, built anew for every
// access so that a change of directory during the run is followed.
QString path();

// Reads the members in the order tried/successful for 0, 1, 2 and stores each one found
// into the hashes. Stops at the first member that is missing or not a string and
// returns false then; counters stored before that point keep their new values.
bool parse(const QByteArray &content, QHash<int, int> &tried, QHash<int, int> &successful);

// The indented JSON document of the six counters (0 where a hash has no entry).
QByteArray serialize(const QHash<int, int> &tried, const QHash<int, int> &successful);

// Replaces the file as a whole: the content goes to a temporary file beside it that is
// renamed over the old one, so a crash or a full disk never leaves it half written.
bool write(const QString &path, const QByteArray &content);

} // namespace ScoreFile
