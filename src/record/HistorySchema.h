// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// The tables of "pelomar-history.sqlite" and how a file of an older version is brought up to
// date. The version is the file's PRAGMA user_version; 0 is a new, empty file.
namespace HistorySchema {
constexpr int kCurrentVersion = 3;
// PRAGMA application_id of every pelomar history: the bytes "PELO". Histories made before it
// was written carry 0 and are stamped when they are next written.
constexpr quint32 kApplicationId = 0x50454C4F;

enum class Owner {
    Ours,    // stamped as a pelomar history, or unstamped with nothing but our tables
    Foreign, // another program's: never to be changed
};
// Whose the open file is; false, with `error` set, when that cannot be read.
bool owner(const QSqlDatabase &db, Owner &owner, QSqlError *error);

// The file's version; -1, with `error` set, when it cannot be read.
int version(const QSqlDatabase &db, QSqlError *error);

// Brings the file from whatever version it has to kCurrentVersion in one transaction, so a
// failed or interrupted migration leaves it as it was. Another window may have migrated it
// meanwhile: the version is read again inside the transaction. False with `error` set when
// a step failed, or when the file is newer than this program (nothing is changed then).
// The file is stamped with kApplicationId in the same transaction.
bool migrate(QSqlDatabase &db, QSqlError *error);
} // namespace HistorySchema
