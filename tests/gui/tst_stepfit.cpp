// SPDX-License-Identifier: GPL-3.0-or-later
// Every step of 300 seeded Hard and Expert tasks in the real window, at the sizes a learner's
// screen gives it: each candidate's formula lies inside its button and the window, no button
// reaches into another, and the open step and all its buttons are in sight at once, left of
// the corner buttons. Written over whatever candidates the task offers.

#include "TestSupport.h"

#include "ControllerTestAccess.h"
#include "app/Session.h"
#include "formula/FormulaItem.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {
using Access = ControllerTestAccess;

constexpr int kTasksEach = 150;
constexpr int kHard = 2;
constexpr int kExpert = 3;

QRectF sceneRect(QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The drawn formula, in the window.
QRectF formulaRect(QQuickItem *formula) {
    auto *item = qobject_cast<FormulaItem *>(formula);
    return item ? item->mapRectToScene(item->layoutInItem().rect) : QRectF();
}

// Rounding of scaled positions: a quarter of a pixel.
bool inside(const QRectF &inner, const QRectF &outer) {
    return outer.adjusted(-0.25, -0.25, 0.25, 0.25).contains(inner);
}

QString text(const QRectF &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class tst_StepFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyStepFits_data();
    void everyStepFits();

private:
    // The first broken rule of the step on display, or an empty text.
    QString brokenRule() const;
    QQuickItem *item(const QString &name) const { return TestUi::findItem(m_window, name); }

    std::unique_ptr<ScopedWorkingDir> m_dir;
    std::unique_ptr<Session> m_session;
    Controller *m_controller = nullptr;
    QQuickWindow *m_window = nullptr;
};

void tst_StepFit::initTestCase() {
    QmlWarningGuard::install();
    m_dir = std::make_unique<ScopedWorkingDir>();
    m_session = std::make_unique<Session>();
    m_controller = m_session->controller();
    m_window = m_session->window();
    QVERIFY(m_controller && m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
}

void tst_StepFit::cleanupTestCase() {
    m_session.reset();
    m_dir.reset();
    const QStringList warnings = QmlWarningGuard::warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QString tst_StepFit::brokenRule() const {
    const QRectF window(0, 0, m_window->width(), m_window->height());
    QQuickItem *list = item(QStringLiteral("scrollView"));
    QQuickItem *bar = item(QStringLiteral("bottomRect"));
    // What the list shows: from its top to the bottom bar.
    const QRectF sight(0, sceneRect(list).top(), window.width(), sceneRect(bar).top());
    QRectF corner;
    for (const char *name : {"infoButton", "resetScoreButton", "progressButton"})
        corner = corner.united(sceneRect(item(QLatin1String(name))));

    QList<QRectF> buttons;
    for (int i = 0; i < 4; ++i) {
        QQuickItem *button = item(QStringLiteral("button%1").arg(i));
        if (!button || !button->isVisible())
            continue;
        const QRectF b = sceneRect(button);
        const QRectF f = formulaRect(button->findChild<QQuickItem *>(QStringLiteral("formula")));
        if (f.isEmpty())
            return QStringLiteral("button %1 shows no formula").arg(i);
        if (!inside(f, b))
            return QStringLiteral("formula %1 in button %2 %3").arg(text(f)).arg(i).arg(text(b));
        if (!inside(b, sight))
            return QStringLiteral("button %1 %2 out of sight %3").arg(i).arg(text(b), text(sight));
        for (const QRectF &other : qAsConst(buttons))
            if (b.intersects(other))
                return QStringLiteral("button %1 overlaps another").arg(i);
        buttons.append(b);
    }
    if (buttons.isEmpty())
        return QString();
    // The open step: the newest row with the room of its hint bubble.
    QQuickItem *row = TestUi::stepRow(m_window, Access::stepCount(m_controller) - 1);
    QQuickItem *bubble =
        row ? row->findChild<QQuickItem *>(QStringLiteral("questionButton")) : nullptr;
    if (!row || !bubble)
        return QStringLiteral("no newest row");
    const QRectF r = formulaRect(row->findChild<QQuickItem *>(QStringLiteral("formula")));
    const QRectF withBubble =
        r.united(bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height())));
    if (!inside(r, sight))
        return QStringLiteral("the open step %1 out of sight %2").arg(text(r), text(sight));
    if (!inside(withBubble, window) || withBubble.intersects(corner))
        return QStringLiteral("the open step and its bubble %1 meet the corner buttons %2")
            .arg(text(withBubble), text(corner));
    return QString();
}

void tst_StepFit::everyStepFits_data() {
    QTest::addColumn<QSize>("size");
    // A 1366 x 768 screen, a 1024 x 600 one, and the smallest window.
    QTest::newRow("500x680") << QSize(500, 680);
    QTest::newRow("500x512") << QSize(500, 512);
    QTest::newRow("360x480") << QSize(360, 480);
}

void tst_StepFit::everyStepFits() {
    QFETCH(QSize, size);
    m_window->resize(size);
    QTRY_COMPARE(m_window->size(), size);
    QObject *list = item(QStringLiteral("scrollView"));
    int steps = 0;
    for (const int difficulty : {kHard, kExpert}) {
        m_controller->setDifficulty(difficulty);
        for (int task = 0; task < kTasksEach; ++task) {
            const quint32 seed =
                difficulty == kHard ? quint32(7919 * (task + 1) + 2) : quint32(100000 + task);
            RandomSource::seed(seed);
            m_controller->startANewTask();
            for (int guard = 0; guard < 12 && !Access::solved(m_controller); ++guard) {
                CHECKED(TestUi::settle(m_window));
                // The list's own reveal, without waiting for its timer.
                QVERIFY(QMetaObject::invokeMethod(list, "showAnswers"));
                CHECKED(TestUi::settle(m_window));
                const QString broken = brokenRule();
                QVERIFY2(
                    broken.isEmpty(),
                    qPrintable(QStringLiteral("%1 task %2 step %3: %4: %5")
                                   .arg(difficulty == kHard ? "Hard" : "Expert")
                                   .arg(seed)
                                   .arg(Access::stepCount(m_controller))
                                   .arg(Access::steps(m_controller).last()->toString(), broken)));
                ++steps;
                Access::answerCorrectly(m_controller);
                m_controller->displayOneMoreStep();
            }
        }
    }
    qInfo("%d open steps checked", steps);
}

QTEST_MAIN(tst_StepFit)
#include "tst_stepfit.moc"
