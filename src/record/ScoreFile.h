// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Difficulty.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The learner's counters in "score.json": string-valued members, the steps tried and
// answered correctly for each of the difficulties 0 to 3. Files from before difficulty 3
// (Expert) existed hold only the six members of the difficulties 0, 1 and 2.
namespace ScoreFile {

extern const char *const fileName;
constexpr int kDifficulties = static_cast<int>(Difficulty::Expert) + 1;
// The difficulties every score file holds; the later ones may be missing from an older file.
constexpr int kFirstFileDifficulties = static_cast<int>(Difficulty::Expert);
constexpr int kMaximumCount = 2147483647;

enum class Reading {
    Complete,      // all eight counters valid
    WithoutExpert, // the six counters of an older file valid, the two Expert ones absent
    Damaged,       // a JSON object, but a counter is missing or invalid (it reads as 0)
    Unparsable,    // no JSON object at all
};

// Reads leniently: a counter may be a decimal string (as written) or a JSON integer, from 0
// to kMaximumCount. Text after the object is ignored (the file is then Damaged). Always
// stores all eight counters, 0 for each that is missing or invalid. Only one of the two
// Expert counters present is damage, as no version writes that.
Reading parse(const QByteArray &content, QHash<int, int> &tried, QHash<int, int> &successful);

// The indented JSON document of the eight counters (0 where a hash has no entry).
QByteArray serialize(const QHash<int, int> &tried, const QHash<int, int> &successful);

// a + b, held within 0 .. kMaximumCount instead of overflowing.
int saturatedSum(qint64 a, qint64 b);

// Replaces the file as a whole: the content goes to a temporary file beside it that is
// renamed over the old one, so a crash or a full disk never leaves it half written. Where
// the folder cannot hold a temporary file but the file itself is writable, it is written in
// place. On failure, `error` (if given) receives the toolkit's description.
bool write(const QString &path, const QByteArray &content, QString *error = nullptr);

} // namespace ScoreFile
