// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ClassExport.h"

#include "classview/ReadOnlyHistory.h"
#include "model/MistakeTable.h"
#include "progress/ProgressNames.h"
#include "record/HistoryCsv.h"
#include "record/HistoryDatabase.h"

#include <QBuffer>
#include <QIODevice>

namespace {
using Type = SolveStrategy::SolveType;
// The header and the rows of writeTable() both run through this array, which keeps each share
// under its own column; the names in the "mastered" column follow the same order.
const Type kOperations[] = {Type::ADD, Type::SUB, Type::MUL, Type::DIV, Type::SQU, Type::SQT};

// The operation names of the answers' CSV.
QString operationName(Type type) {
    switch (type) {
    case Type::ADD:
        return QStringLiteral("addition");
    case Type::SUB:
        return QStringLiteral("subtraction");
    case Type::MUL:
        return QStringLiteral("multiplication");
    case Type::DIV:
        return QStringLiteral("division");
    case Type::SQU:
        return QStringLiteral("square");
    case Type::SQT:
        return QStringLiteral("square root");
    // An operation without a name here still gets a distinct value, its number, instead of an
    // empty cell.
    default:
        return QString::number(int(type));
    }
}

// No mistake gives an empty cell, a mistake in the table its fixed name, and one the table does
// not know its number.
QString mistakeName(MistakeType mistake) {
    if (mistake == MistakeType::UNDEFINED_MISTAKE) {
        return QString();
    }
    const MistakeTable::Row *row = MistakeTable::find(mistake);
    return row ? QString::fromLatin1(row->name) : QString::number(int(mistake));
}

// Negative stands for not known and becomes an empty cell, while 0 is a real count and is written
// as "0".
QString known(int value) {
    return value < 0 ? QString() : QString::number(value);
}

// The records of one CSV text with their line ends; a line break inside quotes is no end.
QStringList records(const QString &csv) {
    QStringList list;
    bool quoted = false;
    int start = 0;
    for (int i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        // A doubled quote inside a field flips the state twice and so leaves it as it was. For
        // a,"x\ny"\nb\n the result is two records, a,"x\ny"\n and b\n.
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('\n')) {
            list.append(csv.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    // A last record without a line end is kept too; an empty text gives an empty list.
    if (start < csv.size()) {
        list.append(csv.mid(start));
    }
    return list;
}
} // namespace

bool ClassExport::writeTable(const QVector<PupilSummary> &pupils, QIODevice &out, QString *error) {
    QStringList header{QStringLiteral("pupil"), QStringLiteral("answers last 7 days"),
                       QStringLiteral("answers in all"),
                       QStringLiteral("first try last 7 days (%)")};
    for (const Type type : kOperations) {
        header.append(operationName(type) + QStringLiteral(" (%)"));
    }
    header += QStringList{
        QStringLiteral("mastered"), QStringLiteral("most frequent mistake (30 days)"),
        QStringLiteral("times"), QStringLiteral("last active"), QStringLiteral("problem")};
    QString text = HistoryCsv::record(header);
    for (const PupilSummary &pupil : pupils) {
        // The fields must keep the order and number of the header above, since nothing but the
        // position ties a value to its column.
        QStringList fields{pupil.name, known(pupil.answersThisWeek), known(pupil.answersInAll),
                           known(pupil.weekShare())};
        QStringList mastered;
        for (const Type type : kOperations) {
            QString share;
            for (const HistoryStatistics::OperationMastery &row : pupil.mastery) {
                // Without steps the share stays empty, which also avoids a division by zero. The
                // percentage is cut, not rounded: 2 of 3 gives 200 / 3 = 66. The qint64 keeps the
                // product from overflowing an int.
                if (row.type == type && row.steps > 0) {
                    share = QString::number(qint64(100) * row.rightFirstTime / row.steps);
                    if (row.mastered) {
                        mastered.append(operationName(type));
                    }
                }
            }
            fields.append(share);
        }
        fields += QStringList{
            mastered.join(QLatin1Char(' ')), mistakeName(pupil.mistake),
            pupil.mistakeCount > 0 ? QString::number(pupil.mistakeCount) : QString(),
            pupil.lastActive.isValid() ? pupil.lastActive.toString(Qt::ISODate) : QString(),
            pupil.reason};
        text += HistoryCsv::record(fields);
    }
    return HistoryCsv::put(out, text, error);
}

bool ClassExport::writeAllAnswers(const QVector<PupilSummary> &pupils, QIODevice &out, int *skipped,
                                  QString *error, const std::atomic<bool> *stop) {
    if (skipped) {
        *skipped = 0;
    }
    if (!HistoryCsv::put(
            out, HistoryCsv::record(QStringList{QStringLiteral("pupil")} + HistoryCsv::header()),
            error)) {
        return false;
    }
    for (const PupilSummary &pupil : pupils) {
        // Checked once per pupil, so a pupil already begun is finished first. *error is left
        // untouched here, unlike after a failed write, and the rows already written stay in `out`.
        if (stop && stop->load()) {
            return false;
        }
        ReadOnlyHistory history(pupil.folder + QLatin1Char('/') +
                                QString::fromLatin1(HistoryDatabase::kFileName));
        if (!history.open()) {
            if (skipped) {
                ++*skipped;
            }
            continue;
        }
        // A pupil without a history is passed over without counting as skipped; that count is for
        // histories that failed to open or to be read.
        if (!history.exists() || history.version() == 0) {
            continue;
        }
        // The pupil's CSV is gathered in memory first, so a history that fails halfway leaves no
        // partial rows in `out`.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Hides the function of the same name above: the answers take their mistake names from
        // ProgressNames, the class table takes them from MistakeTable.
        const auto mistakeName = [](int mistake) {
            return ProgressNames::mistake(static_cast<MistakeType>(mistake));
        };
        if (!HistoryCsv::write(history.database(), buffer, nullptr, mistakeName)) {
            if (skipped) {
                ++*skipped;
            }
            continue;
        }
        const QStringList lines = records(QString::fromUtf8(buffer.data()));
        const QString prefix = HistoryCsv::field(pupil.name) + QLatin1Char(',');
        QString block;
        // The first record is the header, written once above.
        for (int i = 1; i < lines.size(); ++i) {
            // Each record brings its own line end, so putting the name in front is enough, even
            // when a field runs over several lines.
            block += prefix + lines.at(i);
        }
        if (!HistoryCsv::put(out, block, error)) {
            return false;
        }
    }
    return true;
}
