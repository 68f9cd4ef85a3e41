#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a class on a PostgreSQL class server, in the current database: the answers' and
# the class list's tables, their indexes, the teacher's role, which reads the class, and one
# role per pupil, named as the pupil, which may only add its own answers. Running it again
# changes nothing; pupils left out of the list later keep their roles and answers.
# Passwords are not set here (see the README: psql's \password).
#
#   class-server.sh --class NAME --teacher ROLE --pupils FILE [psql options...]
#
# FILE holds one pupil's name a line, in UTF-8; empty lines are skipped. The connection comes
# from the PG* environment variables or the psql options given after the others. Run it as
# a role that may create roles (the database's owner with CREATEROLE, or postgres).
set -euo pipefail

usage() {
    echo "usage: $0 --class NAME --teacher ROLE --pupils FILE [psql options...]" >&2
    exit 2
}

class=
teacher=
pupils_file=
psql_options=()
while (($# > 0)); do
    case "$1" in
    --class) (($# >= 2)) || usage; class=$2; shift 2 ;;
    --teacher) (($# >= 2)) || usage; teacher=$2; shift 2 ;;
    --pupils) (($# >= 2)) || usage; pupils_file=$2; shift 2 ;;
    --help) usage ;;
    *) psql_options+=("$1"); shift ;;
    esac
done
[[ -n "$class" && -n "$teacher" && -n "$pupils_file" ]] || usage
if [[ ! -r "$pupils_file" || ! -f "$pupils_file" ]]; then
    echo "$0: cannot read the list of pupils: $pupils_file" >&2
    exit 1
fi
if ! iconv -f UTF-8 -t UTF-8 "$pupils_file" >/dev/null 2>&1; then
    echo "$0: the list of pupils is not UTF-8: $pupils_file" >&2
    exit 1
fi
# The names reach the server as one psql variable; the SQL below never has them in its text.
pupils=$(tr -d '\r' <"$pupils_file")

psql -X -q --no-psqlrc -v ON_ERROR_STOP=1 --single-transaction \
    -v "class=$class" -v "teacher=$teacher" -v "pupils=$pupils" \
    "${psql_options[@]}" -f - <<'SQL'
SET client_encoding = 'UTF8';
SET client_min_messages = warning;
-- The names as settings of this session, for the block below, which cannot read psql's
-- variables.
SELECT set_config('pelomar.class', :'class', true) AS class,
       set_config('pelomar.teacher', :'teacher', true) AS teacher,
       set_config('pelomar.pupils', :'pupils', true) AS pupils
\gset setup_

CREATE TABLE IF NOT EXISTS pelomar_answers (
    uuid uuid PRIMARY KEY,
    class_name text NOT NULL,
    pupil text NOT NULL DEFAULT current_user,
    local_id bigint NOT NULL,
    answered_at timestamptz NOT NULL,
    difficulty integer NOT NULL,
    equation text NOT NULL,
    solve_type integer NOT NULL,
    mistake integer NOT NULL,
    first_answer boolean NOT NULL,
    seconds double precision NOT NULL,
    hint_opened boolean NOT NULL,
    way integer NOT NULL,
    line text NOT NULL,
    hint_level integer NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now()
);
-- The class view's statistics read these indexes alone: each pupil's answers by time, their
-- mistakes by time, and their newest steps of an operation. (The teachers' policy below reads
-- its class list once per query, not once per row.)
CREATE INDEX IF NOT EXISTS pelomar_answers_by_time
    ON pelomar_answers (class_name, pupil, answered_at) INCLUDE (first_answer, mistake);
CREATE INDEX IF NOT EXISTS pelomar_answers_mistakes
    ON pelomar_answers (class_name, pupil, answered_at) INCLUDE (mistake) WHERE mistake > 0;
CREATE INDEX IF NOT EXISTS pelomar_answers_by_operation
    ON pelomar_answers (class_name, pupil, solve_type, local_id) INCLUDE (mistake, hint_level)
    WHERE first_answer;

CREATE TABLE IF NOT EXISTS pelomar_pupils (
    class_name text NOT NULL,
    pupil text NOT NULL,
    PRIMARY KEY (class_name, pupil)
);
CREATE TABLE IF NOT EXISTS pelomar_teachers (
    class_name text NOT NULL,
    teacher text NOT NULL,
    PRIMARY KEY (class_name, teacher)
);

-- Each pupil's count of answers and newest answer, kept by the server as answers come and go,
-- so that the class view need not count a long history at every refresh. Made from the
-- answers already there when it is new.
DO $totals$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_tables WHERE schemaname = current_schema()
                   AND tablename = 'pelomar_pupil_totals') THEN
        CREATE TABLE pelomar_pupil_totals (
            class_name text NOT NULL,
            pupil text NOT NULL,
            answers bigint NOT NULL,
            last_answered_at timestamptz,
            PRIMARY KEY (class_name, pupil)
        );
        LOCK TABLE pelomar_answers IN SHARE MODE;
        INSERT INTO pelomar_pupil_totals
            SELECT class_name, pupil, count(*), max(answered_at) FROM pelomar_answers
            GROUP BY class_name, pupil;
    END IF;
END
$totals$;
-- The pupils' inserts run these as the tables' owner: a pupil's role cannot write the totals.
CREATE OR REPLACE FUNCTION pelomar_count_added() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $count$
BEGIN
    EXECUTE format($sql$
        INSERT INTO %1$I.pelomar_pupil_totals AS t
        SELECT class_name, pupil, count(*), max(answered_at) FROM added
        GROUP BY class_name, pupil
        ON CONFLICT (class_name, pupil) DO UPDATE
        SET answers = t.answers + excluded.answers,
            last_answered_at = greatest(t.last_answered_at, excluded.last_answered_at)
        $sql$, TG_TABLE_SCHEMA);
    RETURN NULL;
END
$count$;
CREATE OR REPLACE FUNCTION pelomar_count_removed() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $count$
BEGIN
    IF TG_OP = 'TRUNCATE' THEN
        EXECUTE format('DELETE FROM %I.pelomar_pupil_totals', TG_TABLE_SCHEMA);
        RETURN NULL;
    END IF;
    EXECUTE format($sql$
        UPDATE %1$I.pelomar_pupil_totals AS t
        SET answers = t.answers - r.answers,
            last_answered_at = (SELECT max(a.answered_at) FROM %1$I.pelomar_answers a
                                WHERE a.class_name = t.class_name AND a.pupil = t.pupil)
        FROM (SELECT class_name, pupil, count(*) AS answers FROM removed
              GROUP BY class_name, pupil) r
        WHERE t.class_name = r.class_name AND t.pupil = r.pupil
        $sql$, TG_TABLE_SCHEMA);
    RETURN NULL;
END
$count$;
REVOKE ALL ON FUNCTION pelomar_count_added(), pelomar_count_removed() FROM PUBLIC;
CREATE OR REPLACE TRIGGER pelomar_answers_added AFTER INSERT ON pelomar_answers
    REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION pelomar_count_added();
CREATE OR REPLACE TRIGGER pelomar_answers_removed AFTER DELETE ON pelomar_answers
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION pelomar_count_removed();
CREATE OR REPLACE TRIGGER pelomar_answers_emptied AFTER TRUNCATE ON pelomar_answers
    FOR EACH STATEMENT EXECUTE FUNCTION pelomar_count_removed();

-- Makes `name_` a login role in `group_`. A role that is there already is taken only when it
-- holds no administrative right and is not of the other group, so that the list of pupils
-- cannot make an administrator a pupil or a teacher a pupil.
CREATE FUNCTION pg_temp.pelomar_login_role(name_ text, group_ text, other_group text)
RETURNS void LANGUAGE plpgsql AS $role$
DECLARE
    found_ pg_roles%ROWTYPE;
BEGIN
    IF octet_length(name_) > 63 THEN
        RAISE EXCEPTION 'the name % is longer than the 63 bytes of a role name', quote_literal(name_);
    END IF;
    SELECT * INTO found_ FROM pg_roles WHERE rolname = name_;
    IF FOUND THEN
        IF found_.rolsuper OR found_.rolcreaterole OR found_.rolcreatedb
           OR found_.rolreplication OR found_.rolbypassrls THEN
            RAISE EXCEPTION 'the role % exists already with administrative rights', quote_ident(name_);
        END IF;
        IF name_ IN ('pelomar_pupil', 'pelomar_teacher')
           OR pg_has_role(name_, other_group, 'MEMBER') THEN
            RAISE EXCEPTION 'the role % is already of %', quote_ident(name_), other_group;
        END IF;
        IF NOT found_.rolcanlogin THEN
            EXECUTE format('ALTER ROLE %I LOGIN', name_);
        END IF;
    ELSE
        EXECUTE format('CREATE ROLE %I LOGIN', name_);
    END IF;
    IF NOT pg_has_role(name_, group_, 'MEMBER') THEN
        EXECUTE format('GRANT %I TO %I', group_, name_);
    END IF;
END
$role$;

DO $setup$
DECLARE
    class_name_ text := current_setting('pelomar.class');
    teacher_ text := current_setting('pelomar.teacher');
    pupil_ text;
    group_ text;
BEGIN
    IF class_name_ = '' THEN
        RAISE EXCEPTION 'the class name is empty';
    END IF;

    -- The two groups whose privileges and policies every pupil and teacher takes.
    FOREACH group_ IN ARRAY ARRAY['pelomar_pupil', 'pelomar_teacher'] LOOP
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = group_) THEN
            EXECUTE format('CREATE ROLE %I NOLOGIN', group_);
        END IF;
    END LOOP;

    -- Privileges are named column by column: a pupil cannot write another's name or the
    -- time of receipt, and reads no more than the ids of its own answers, which
    -- ON CONFLICT (uuid) needs.
    REVOKE ALL ON pelomar_answers, pelomar_pupils, pelomar_teachers, pelomar_pupil_totals
        FROM PUBLIC;
    GRANT INSERT (uuid, class_name, local_id, answered_at, difficulty, equation, solve_type,
                  mistake, first_answer, seconds, hint_opened, way, line, hint_level)
        ON pelomar_answers TO pelomar_pupil;
    GRANT SELECT (uuid) ON pelomar_answers TO pelomar_pupil;
    GRANT SELECT ON pelomar_pupils TO pelomar_pupil;
    GRANT SELECT ON pelomar_answers, pelomar_pupils, pelomar_teachers, pelomar_pupil_totals
        TO pelomar_teacher;

    ALTER TABLE pelomar_answers ENABLE ROW LEVEL SECURITY;
    ALTER TABLE pelomar_pupils ENABLE ROW LEVEL SECURITY;
    ALTER TABLE pelomar_teachers ENABLE ROW LEVEL SECURITY;
    ALTER TABLE pelomar_pupil_totals ENABLE ROW LEVEL SECURITY;
    IF NOT EXISTS (SELECT FROM pg_policies WHERE tablename = 'pelomar_answers'
                   AND policyname = 'pupils add their own answers') THEN
        CREATE POLICY "pupils add their own answers" ON pelomar_answers
            FOR INSERT TO pelomar_pupil
            WITH CHECK (pupil = current_user AND EXISTS (
                SELECT FROM pelomar_pupils p
                WHERE p.class_name = pelomar_answers.class_name AND p.pupil = current_user));
    END IF;
    -- An insert that reads (ON CONFLICT) must also pass the SELECT policies with its new row.
    IF NOT EXISTS (SELECT FROM pg_policies WHERE tablename = 'pelomar_answers'
                   AND policyname = 'pupils see their own answers') THEN
        CREATE POLICY "pupils see their own answers" ON pelomar_answers
            FOR SELECT TO pelomar_pupil USING (pupil = current_user);
    END IF;
    IF NOT EXISTS (SELECT FROM pg_policies WHERE tablename = 'pelomar_answers'
                   AND policyname = 'teachers read their classes') THEN
        CREATE POLICY "teachers read their classes" ON pelomar_answers
            FOR SELECT TO pelomar_teacher
            USING (class_name IN (
                SELECT t.class_name FROM pelomar_teachers t WHERE t.teacher = current_user));
    END IF;
    IF NOT EXISTS (SELECT FROM pg_policies WHERE tablename = 'pelomar_pupils'
                   AND policyname = 'pupils see their own classes') THEN
        CREATE POLICY "pupils see their own classes" ON pelomar_pupils
            FOR SELECT TO pelomar_pupil USING (pupil = current_user);
    END IF;
    IF NOT EXISTS (SELECT FROM pg_policies WHERE tablename = 'pelomar_pupils'
                   AND policyname = 'teachers see their classes') THEN
        CREATE POLICY "teachers see their classes" ON pelomar_pupils
            FOR SELECT TO pelomar_teacher
            USING (class_name IN (
                SELECT t.class_name FROM pelomar_teachers t WHERE t.teacher = current_user));
    END IF;
    IF NOT EXISTS (SELECT FROM pg_policies WHERE tablename = 'pelomar_pupil_totals'
                   AND policyname = 'teachers see their classes') THEN
        CREATE POLICY "teachers see their classes" ON pelomar_pupil_totals
            FOR SELECT TO pelomar_teacher
            USING (class_name IN (
                SELECT t.class_name FROM pelomar_teachers t WHERE t.teacher = current_user));
    END IF;
    IF NOT EXISTS (SELECT FROM pg_policies WHERE tablename = 'pelomar_teachers'
                   AND policyname = 'teachers see their own classes') THEN
        CREATE POLICY "teachers see their own classes" ON pelomar_teachers
            FOR SELECT TO pelomar_teacher USING (teacher = current_user);
    END IF;

    PERFORM pg_temp.pelomar_login_role(teacher_, 'pelomar_teacher', 'pelomar_pupil');
    INSERT INTO pelomar_teachers VALUES (class_name_, teacher_) ON CONFLICT DO NOTHING;
    FOREACH pupil_ IN ARRAY string_to_array(current_setting('pelomar.pupils'), E'\n') LOOP
        CONTINUE WHEN pupil_ = '';
        PERFORM pg_temp.pelomar_login_role(pupil_, 'pelomar_pupil', 'pelomar_teacher');
        INSERT INTO pelomar_pupils VALUES (class_name_, pupil_) ON CONFLICT DO NOTHING;
    END LOOP;
END
$setup$;
-- The planner's figures for the small tables at once, not when autovacuum comes round.
ANALYZE pelomar_pupils, pelomar_teachers, pelomar_pupil_totals;
SQL
