// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statements sent to the class server, whose tables scripts/class-server.sh makes.

// A pupil's answer, with positional placeholders in this order: uuid, class_name, local_id,
// answered_at, difficulty, equation, solve_type, mistake, first_answer, seconds, hint_opened,
// way, line, hint_level. The pupil is the server's current_user; an answer sent again is
// stored once.
extern const char *const kInsertAnswerSql;
