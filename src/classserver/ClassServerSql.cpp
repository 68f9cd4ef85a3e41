// SPDX-License-Identifier: GPL-3.0-or-later
#include "classserver/ClassServerSql.h"

// An answer whose uuid is already stored changes nothing; the column order must match the order
// sendBatch binds in.
const char *const kInsertAnswerSql =
    "INSERT INTO pelomar_answers (uuid, class_name, local_id, answered_at, difficulty, equation, "
    "solve_type, mistake, first_answer, seconds, hint_opened, way, line, hint_level) VALUES (?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uuid) DO NOTHING";
