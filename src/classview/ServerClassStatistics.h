// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classview/PupilSummary.h"
#include "record/AnswerRecord.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The class table from the class server: the same figures PupilReader reads from each
// pupil's folder, computed by the server in two queries for the whole class. Pupils of the
// class list without answers are rows that have not practised yet.
namespace ServerClassStatistics {
// The rows in the order of the pupils' names as the class folder sorts them. False with
// the server's message in *error when a query failed.
bool read(const QSqlDatabase &db, const QString &className, const QDateTime &now,
          QVector<PupilSummary> *pupils, QString *error);

// One pupil's answers, in the order the pupil gave them. False with the server's message in
// *error when the query failed.
bool readPupil(const QSqlDatabase &db, const QString &className, const QString &pupil,
               QVector<AnswerRecord> *answers, QString *error);

// Writes answers into `history`, an empty SQLite database, as the pupil's own history would
// hold them, so that the Progress page reads them as it reads a history.
bool writeHistory(const QVector<AnswerRecord> &answers, QSqlDatabase &history, QString *error);
} // namespace ServerClassStatistics
