// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Difficulty.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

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
// Expert counters present is damage, as no version writes that. Where the text is no JSON
// object, each counter whose name and value still stand in it is recovered. `lost` (if
// given) receives the names of the counters of a Damaged or Unparsable file that could not
// be read and start at 0.
Reading parse(const QByteArray &content, QHash<int, int> &tried, QHash<int, int> &successful,
              QStringList *lost = nullptr);

// The indented JSON document of the eight counters (0 where a hash has no entry).
QByteArray serialize(const QHash<int, int> &tried, const QHash<int, int> &successful);

// a + b, held within 0 .. kMaximumCount instead of overflowing.
int saturatedSum(qint64 a, qint64 b);

} // namespace ScoreFile
