// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryCsv.h"

#include "model/MistakeTable.h"
#include "record/AnswerRecord.h"

#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace HistoryCsv {
namespace {

// Indexed by the stored difficulty, so the order of the names is part of the format.
const char *const difficultyNames[] = {"Easy", "Medium", "Hard", "Expert"};
// Indexed by the solve type; 0 is a step with no operation to undo.
const char *const operationNames[] = {"",         "addition", "subtraction", "multiplication",
                                      "division", "square",   "square root"};

// A value outside the table is written as its number, 7 as "7", rather than lost.
QString difficultyName(int difficulty) {
    if (difficulty >= 0 && difficulty < int(std::size(difficultyNames))) {
        return QString::fromLatin1(difficultyNames[difficulty]);
    }
    return QString::number(difficulty);
}

QString operationName(int solveType) {
    if (solveType >= 0 && solveType < int(std::size(operationNames))) {
        return QString::fromLatin1(operationNames[solveType]);
    }
    return QString::number(solveType);
}

QString mistakeName(int mistake) {
    if (mistake == 0) {
        return QStringLiteral("none");
    }
    // A written line that is wrong in a way no mistake kind describes is stored below zero.
    if (mistake < 0) {
        return QStringLiteral("unknown");
    }
    // A kind the table does not hold falls back to its number.
    const MistakeTable::Row *row = MistakeTable::find(static_cast<MistakeType>(mistake));
    return row ? QString::fromLatin1(row->name) : QString::number(mistake);
}

QString yesNo(int value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Any stored value other than Written reads as "chosen".
QString wayName(int way) {
    return way == int(AnswerRecord::Way::Written) ? QStringLiteral("written")
                                                  : QStringLiteral("chosen");
}

// The program's formula font draws its multiplication dot for U+0095, a control character
// anywhere else.
QString readableEquation(QString equation) {
    return equation.replace(QChar(0x95), QChar(0xB7));
}

} // namespace

// The count is compared in bytes, not characters: "·" is one character but two bytes in UTF-8. A
// device that takes part of the text counts as failed.
bool put(QIODevice &out, const QString &text, QString *error) {
    const QByteArray bytes = text.toUtf8();
    if (out.write(bytes) == bytes.size()) {
        return true;
    }
    if (error) {
        *error = out.errorString();
    }
    return false;
}

// The order must match the values that write() lists for each record; a column added here needs
// its value at the same place there.
QStringList header() {
    return {QStringLiteral("time (UTC)"),
            QStringLiteral("difficulty"),
            QStringLiteral("equation"),
            QStringLiteral("operation"),
            QStringLiteral("mistake"),
            QStringLiteral("first answer"),
            QStringLiteral("seconds"),
            QStringLiteral("hint opened"),
            QStringLiteral("way"),
            QStringLiteral("line"),
            QStringLiteral("mistake in words")};
}

QString field(const QString &value) {
    const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!quoted) {
        return value;
    }
    QString escaped = value;
    // Doubled before the outer quotes are added, which must stay single: a"b becomes "a""b".
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The first character alone decides: "-a = b" becomes "'-a = b", while "a = -b" is left as it is.
QString asText(const QString &value) {
    // The signs that start a formula in the common spreadsheets (tab and CR as well: some
    // sheets drop them and read on).
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!value.isEmpty() && formulaStarts.contains(value.at(0))) {
        return QLatin1Char('\'') + value;
    }
    return value;
}

QString record(const QStringList &fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &value : fields) {
        // asText comes first, so that the apostrophe lands inside the quotes: =A1,B1 becomes
        // "'=A1,B1". The other way round, the opening quote would hide the formula sign from it.
        quoted.append(field(asText(value)));
    }
    return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

// On failure, what was already written stays in `out`; the caller has to discard a partial file.
bool write(const QSqlDatabase &db, QIODevice &out, QString *error,
           const MistakeNamer &nameMistake) {
    if (!put(out, record(header()), error)) {
        return false;
    }
    if (!db.isValid() || !db.isOpen()) {
        return true;
    }
    QSqlQuery query(db);
    // The rows are read once, in order, so Qt need not cache a long history in memory.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT answered_at, difficulty, equation, solve_type, mistake, first_answer, "
            "seconds, hint_opened, way, line FROM answers ORDER BY id"))) {
        if (error) {
            *error = query.lastError().text();
        }
        return false;
    }
    // Records are gathered into blocks: a write per answer costs more than the formatting.
    QString block;
    while (query.next()) {
        // The values are taken by their position in the SELECT, so its columns and these indexes
        // change together. Seconds have three decimals and a point in any locale: 2.5 is "2.500".
        // The namer is asked for negative mistakes too, but not for 0, the right answer.
        block += record(
            {query.value(0).toString(), difficultyName(query.value(1).toInt()),
             readableEquation(query.value(2).toString()), operationName(query.value(3).toInt()),
             mistakeName(query.value(4).toInt()), yesNo(query.value(5).toInt()),
             QString::number(query.value(6).toDouble(), 'f', 3), yesNo(query.value(7).toInt()),
             wayName(query.value(8).toInt()), readableEquation(query.value(9).toString()),
             nameMistake && query.value(4).toInt() != 0 ? nameMistake(query.value(4).toInt())
                                                        : QString()});
        // Tested after a whole record is added, so a block may pass the limit by part of a record,
        // but no record is split between two blocks.
        if (block.size() > 64 * 1024) {
            if (!put(out, block, error)) {
                return false;
            }
            block.clear();
        }
    }
    // next() gives false at the end and on an error alike; without this check a history cut short
    // by a read error would pass as complete.
    if (query.lastError().isValid()) {
        if (error) {
            *error = query.lastError().text();
        }
        return false;
    }
    // The last block, which never reached the limit, is still to be written.
    return put(out, block, error);
}

} // namespace HistoryCsv
