// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QSqlDatabase;

// The answer history as CSV for a teacher's spreadsheet: UTF-8 without a byte order mark, a
// header row, fields quoted where they hold a comma, a quote or a line break (quotes doubled),
// CRLF after every record. The columns are fixed English names and language-independent
// values, so a sheet or script made for one learner's file reads every other learner's:
//   time (UTC)    2026-12-31T15:37:01.123Z
//   difficulty    Easy, Medium, Hard, Expert (the number for any other)
//   equation      the step as the learner saw it, "·" for the multiplication dot
//   operation     addition, subtraction, multiplication, division, square, square root
//   mistake       the mistake kind of the chosen answer (ADD_INVERSE, ...), "none" when right,
//                 "unknown" for a written line that is wrong in a way no kind describes
//   first answer  yes / no
//   seconds       since the answers were shown, three decimals
//   hint opened   yes / no
//   way           chosen (one of the candidates) / written (the learner typed the line)
//   line          the line the learner gave, as drawn or as typed; empty in older answers
//   mistake in words  the mistake's name in the learner's language; empty when right
// A value that a spreadsheet would take for a formula (one that starts with =, +, -, @, a
// tab or a carriage return, such as a typed line "-a = b") is written with a leading
// apostrophe, so the sheet shows it as text and never computes it.
namespace HistoryCsv {

// The mistake kind's stored number to its name in the learner's language.
using MistakeNamer = std::function<QString(int mistake)>;

QStringList header();
// Writes the text as UTF-8; false, with `error` set when given, when the device took less.
bool put(QIODevice &out, const QString &text, QString *error);
// One field, quoted when it must be.
QString field(const QString &value);
// A value as a spreadsheet must show it: an apostrophe before a leading formula sign.
QString asText(const QString &value);
// One record with its line end; every value passes asText, then field.
QString record(const QStringList &fields);
// Writes the header and every answer, oldest first. An invalid database (no history yet)
// gives the header alone. False when the query or a write failed; `error` says why.
// Without a namer the column of mistakes in words stays empty.
bool write(const QSqlDatabase &db, QIODevice &out, QString *error = nullptr,
           const MistakeNamer &nameMistake = {});

} // namespace HistoryCsv
