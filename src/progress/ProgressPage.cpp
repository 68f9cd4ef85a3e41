// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressPage.h"

#include "explain/EquationInfo.h"
#include "explain/MovedPart.h"
#include "model/Difficulty.h"
#include "progress/CsvExport.h"
#include "progress/HistoryStatistics.h"
#include "progress/LatestLine.h"
#include "progress/MasteryEntry.h"
#include "progress/MistakeExample.h"
#include "progress/ProgressNames.h"
#include "record/HistoryDatabase.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSqlDatabase>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
int percent(int part, int whole) {
    return whole > 0 ? qRound(100.0 * part / whole) : 0;
}

// Local noon stands for the day: clock changes around midnight cannot push it onto a neighbouring
// date.
QDateTime noon(const QDate &day) {
    return QDateTime(day, QTime(12, 0));
}
} // namespace

// Sets only the switch and the period; the lists stay empty until refresh() runs. The history may
// be null, which makes the page read-only; otherwise it must outlive the page, which keeps the
// bare pointer.
ProgressPage::ProgressPage(HistoryDatabase *history, QObject *parent)
    : QObject(parent), m_history(history) {
    // Before the first answer there is no file, and nothing is created to find that out.
    m_weakSpotPractice = m_history && m_history->weakSpotPractice();
    m_lastDay = noon(QDate::currentDate());
    // Both ends count, hence 1 - days: with 30 days the first day lies 29 days before the last.
    m_firstDay = m_lastDay.addDays(1 - days);
}

// Rebuilds every figure from the database and announces them together at the end. Without an open
// database the same steps run with zeros and empty lists, so nothing from an earlier reading
// remains.
void ProgressPage::refresh() {
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    const QSqlDatabase db = m_history ? m_history->database() : m_readOnly;
    const bool open = db.isValid() && db.isOpen();

    const HistoryStatistics::Totals totals =
        open ? HistoryStatistics::totals(db) : HistoryStatistics::Totals{0, 0, 0, 0};
    m_empty = totals.answers == 0;
    m_totals = {{QStringLiteral("answers"), totals.answers},
                {QStringLiteral("steps"), totals.steps},
                {QStringLiteral("rightFirstTime"), totals.rightFirstTime},
                {QStringLiteral("percent"), percent(totals.rightFirstTime, totals.steps)},
                {QStringLiteral("hintsOpened"), totals.hintsOpened}};

    // Worked out again from now, so that the axis moves on when the page is opened on a later day.
    m_lastDay = noon(now.toLocalTime().date());
    m_firstDay = m_lastDay.addDays(1 - days);
    // The map keeps its keys sorted, so the series come out in the order of the difficulty
    // numbers.
    QMap<int, QVariantList> points;
    // Easy, Medium and Hard have a line even when empty; Expert only once it has points.
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        points.insert(static_cast<int>(difficulty), QVariantList());
    }
    if (open) {
        for (const HistoryStatistics::DailyShare &share :
             HistoryStatistics::dailyShares(db, now, days)) {
            // The index operator creates the entry of a difficulty not inserted above, which is
            // how Expert gets its line. Shares arrive in day order, so the points do too. The
            // percentage stays unrounded: 2 of 3 gives 66.67.
            points[share.difficulty].append(QVariantMap{
                {QStringLiteral("x"), double(noon(share.day).toMSecsSinceEpoch())},
                {QStringLiteral("y"), 100.0 * share.rightFirstTime / qMax(1, share.steps)},
                {QStringLiteral("steps"), share.steps}});
        }
    }
    m_dailySeries.clear();
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        m_dailySeries.append(QVariantMap{{QStringLiteral("difficulty"), it.key()},
                                         {QStringLiteral("points"), it.value()}});
    }

    m_mastery.clear();
    if (open) {
        for (const HistoryStatistics::OperationMastery &row :
             HistoryStatistics::mastery(db, masteryWindow)) {
            const bool expertOnly = row.type == SolveStrategy::SolveType::SQU ||
                                    row.type == SolveStrategy::SolveType::SQT;
            // Only square and square root are left out without steps; the other four operations
            // keep a bar at 0.
            if (expertOnly && row.steps == 0) {
                continue;
            }
            m_mastery.append(MasteryEntry::of(row));
        }
    }

    m_frequentMistakes.clear();
    if (open) {
        for (const HistoryStatistics::MistakeCount &row :
             HistoryStatistics::frequentMistakes(db, now, days, 3)) {
            m_frequentMistakes.append(
                QVariantMap{{QStringLiteral("mistake"), int(row.mistake)},
                            {QStringLiteral("name"), ProgressNames::mistake(row.mistake)},
                            {QStringLiteral("count"), row.count}});
        }
    }

    // Has to come before refreshed(), which also announces the ways.
    refreshWays(db, open);

    // The stored switch is read again, and its own signal is sent only when it differs from the
    // value held.
    const bool weakSpots = m_history && m_history->weakSpotPractice();
    if (weakSpots != m_weakSpotPractice) {
        m_weakSpotPractice = weakSpots;
        emit weakSpotPracticeChanged();
    }
    emit refreshed();
}

// The handle is used only when the page has no history of its own; otherwise refresh() keeps
// reading that one.
void ProgressPage::readFrom(const QSqlDatabase &db) {
    m_readOnly = db;
    refresh();
}

void ProgressPage::setWeakSpotPractice(bool on) {
    // The order of the conditions matters: nothing is written when the value is unchanged or there
    // is no history, and the member changes only after the storing succeeded.
    if (on != m_weakSpotPractice && m_history && m_history->setWeakSpotPractice(on)) {
        m_weakSpotPractice = on;
    }
    // Also when it could not be stored: the switch then goes back to what holds.
    emit weakSpotPracticeChanged();
}

namespace {
// A URL that is not a local file is passed on as its text, for CsvExport::inspect to judge.
QString chosenPath(const QUrl &file) {
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}
} // namespace

// An empty problem text means success. It is stored before the signal, so a handler of
// exportFinished reads the result of this export, and a success clears an earlier problem.
bool ProgressPage::exportCsv(const QUrl &file) {
    QString problem;
    const auto mistakeName = [](int mistake) {
        return ProgressNames::mistake(static_cast<MistakeType>(mistake));
    };
    CsvExport::write(m_history ? m_history->database() : m_readOnly,
                     CsvExport::inspect(chosenPath(file)), &problem, mistakeName);
    m_exportProblem = problem;
    emit exportFinished();
    return problem.isEmpty();
}

QVariantMap ProgressPage::exportTarget(const QUrl &file) const {
    const CsvExport::Target target = CsvExport::inspect(chosenPath(file));
    return {{QStringLiteral("linkLeadsTo"), QDir::toNativeSeparators(target.linkLeadsTo)},
            {QStringLiteral("replacesExisting"), target.replacesExisting},
            {QStringLiteral("problem"), target.problem}};
}

// Builds the example anew; since the list of steps is fixed, it is the same one mistakeExample()
// shows.
QString ProgressPage::mistakeExplanation(int mistake) const {
    const auto type = static_cast<MistakeType>(mistake);
    const MistakeExample example = MistakeExample::build(type);
    if (example.isNull())
        return EquationInfo::mistakeText(type, QStringLiteral("x"));
    const MovedPart::Parts parts = MovedPart::find(*example.step, *example.wrong, example.variable);
    // The part as it stands in the step is preferred; the one in the wrong line serves when the
    // step has none.
    return EquationInfo::mistakeText(type, example.variable->name(),
                                     MovedPart::html(parts.inStep ? parts.inStep : parts.inLine));
}

QVariantMap ProgressPage::mistakeExample(int mistake) const {
    const auto type = static_cast<MistakeType>(mistake);
    QVariantMap lines;
    // Looked up only in the page's own history, so a read-only page leaves both texts empty.
    const LatestLine latest =
        m_history ? LatestLine::find(m_history->database(), type) : LatestLine();
    lines.insert(QStringLiteral("ownStep"), latest.step);
    lines.insert(QStringLiteral("ownLine"), latest.line);
    const MistakeExample example = MistakeExample::build(type);
    // The map then holds only ownStep and ownLine; the formula keys are absent.
    if (example.isNull())
        return lines;
    // A missing part becomes an invalid QVariant, not one that wraps a null pointer.
    const auto held = [](const QSharedPointer<Expression> &node) {
        return node.isNull() ? QVariant() : QVariant::fromValue(node);
    };
    const MovedPart::Parts wrong = MovedPart::find(*example.step, *example.wrong, example.variable);
    // Both lines are compared with the same step, but stepPart is taken from the comparison with
    // the wrong line.
    const MovedPart::Parts right = MovedPart::find(*example.step, *example.right, example.variable);
    lines.insert(QStringLiteral("variable"), QVariant::fromValue(example.variable));
    lines.insert(QStringLiteral("step"), QVariant::fromValue(example.step));
    lines.insert(QStringLiteral("stepPart"), held(wrong.inStep));
    lines.insert(QStringLiteral("chosen"), QVariant::fromValue(example.wrong));
    lines.insert(QStringLiteral("chosenPart"), held(wrong.inLine));
    lines.insert(QStringLiteral("correct"), QVariant::fromValue(example.right));
    lines.insert(QStringLiteral("correctPart"), held(right.inLine));
    lines.insert(QStringLiteral("colour"), QColor(QLatin1String(MovedPart::kColour)));
    return lines;
}

QString ProgressPage::suggestedExportName() const {
    // Follows the moment set by setNow(), as refresh() does.
    const QDate today = (m_now.isValid() ? m_now : QDateTime::currentDateTime()).date();
    return QStringLiteral("pelomar-history-") + today.toString(Qt::ISODate) +
           QStringLiteral(".csv");
}

QString ProgressPage::percentText(int percent) const {
    //: A share in per cent: a space (no-break) before the sign where the language writes one
    return tr("%1%").arg(QLocale().toString(percent));
}

void ProgressPage::releaseFreedMemory() {
#ifdef __GLIBC__
    // An opening frees most of what it made (the lists, the rows made again, the chart's
    // drawing), but glibc keeps freed pages in its arenas, on the render thread's too, so
    // every opening would leave the program larger.
    malloc_trim(0);
#endif
}

// Takes the name from the inspected path, so the message names the file as the export resolves it.
QString ProgressPage::displayName(const QUrl &file) const {
    return QFileInfo(CsvExport::inspect(chosenPath(file)).path).fileName();
}

void ProgressPage::refreshWays(const QSqlDatabase &db, bool open) {
    const HistoryStatistics::Ways ways =
        open ? HistoryStatistics::ways(db) : HistoryStatistics::Ways{0, 0, 0, 0};
    // The share is taken of all steps, the percentages of each way's own: 6 chosen and 4 written
    // steps, 3 of the written right, give a writtenShare of 40 and a writtenPercent of 75.
    const int steps = ways.chosenSteps + ways.writtenSteps;
    m_ways = {
        {QStringLiteral("writtenSteps"), ways.writtenSteps},
        {QStringLiteral("writtenShare"), percent(ways.writtenSteps, steps)},
        {QStringLiteral("writtenPercent"), percent(ways.writtenRightFirstTime, ways.writtenSteps)},
        {QStringLiteral("chosenSteps"), ways.chosenSteps},
        {QStringLiteral("chosenPercent"), percent(ways.chosenRightFirstTime, ways.chosenSteps)}};
}
