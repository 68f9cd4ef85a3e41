// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in its three levels and the explanation with its lines, in the real window at a
// small and a wide size in every language: what they draw, where the dialog stands, and that
// the end of the longest text can be scrolled to with the scroll bar in sight. Pictures of
// them go to screenshots/ beside the executable.

#include "TestSupport.h"

#include "app/Session.h"
#include "explain/EquationInfo.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <memory>

using Access = ControllerTestAccess;

namespace {

// Every row-driven test runs once for each entry here at each of two sizes. Apart from "en", for
// which prepare() loads nothing, a code is put into the catalogue's file name, so a new entry
// needs a catalogue of that name or prepare() fails.
const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("pt")};

// Scene coordinates let items with different parents be compared with each other and with the
// window's size.
QRectF sceneRect(const QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The visual descendants of `root` whose object name is `name`, in tree order.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name) {
    // `pending` works as a stack: an item's children go in front of what is still waiting. For a
    // root with children A and B, where A holds A1, the visit goes root, A, A1, B. The tests rely
    // on this order when they take formulas by index. The root itself is found too if it bears the
    // name.
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            found.append(item);
        pending = item->childItems() + pending;
    }
    return found;
}

// Searches level by level, so the view's own bar is found before one nested deeper in its content.
// The class is matched by its name because QQuickScrollBar is declared in a private Qt header.
// Null when there is no vertical bar.
QQuickItem *verticalScrollBar(QQuickItem *scrollView) {
    QList<QQuickItem *> pending{scrollView};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item != scrollView && item->inherits("QQuickScrollBar") &&
            item->property("orientation").toInt() == Qt::Vertical)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

} // namespace

// Each data row runs its own Session: init() makes the working folder, the test function calls
// prepare() because only there the row's language and size are known, and cleanup() takes
// everything down again, also after a failed check.
class tst_HelpDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hintInThreeLevels_data();
    void hintInThreeLevels();
    void explanationShowsTheLines_data();
    void explanationShowsTheLines();
    void aboutDialogScrollsToItsEnd_data();
    void aboutDialogScrollsToItsEnd();

private:
    void sizesAndLanguages();
    void prepare(const QString &language, const QSize &size);
    // Looks the item up anew at each call, so it works only between prepare() and cleanup().
    QQuickItem *item(const QString &name) const { return TestUi::findItem(m_window, name); }
    QObject *infoDialog() const;
    // The scroll view scrolled to its end shows the end of its content, and says by a scroll
    // bar in sight that there is more when there is.
    void endIsReachable(QQuickItem *scrollView, QQuickItem *lastItem);
    void shot(const QString &name);

    std::unique_ptr<ScopedWorkingDir> m_workDir;
    std::unique_ptr<Session> m_session;
    // Stays null in English rows.
    std::unique_ptr<QTranslator> m_translator;
    // The window and the controller are borrowed from m_session and are of use only while it
    // lives.
    QQuickWindow *m_window = nullptr;
    Controller *m_controller = nullptr;
    // Starts each picture's file name, such as "de-360x480-", so that rows do not overwrite each
    // other's pictures.
    QString m_shotPrefix;
};

void tst_HelpDialogs::initTestCase() {
    QmlWarningGuard::install();
}

void tst_HelpDialogs::init() {
    m_workDir = std::make_unique<ScopedWorkingDir>();
}

// The borrowed pointers are cleared before their session goes, and the session goes before the
// translator and the working folder it ran with. The warnings are read last, so those raised while
// the window is taken down still count for this row.
void tst_HelpDialogs::cleanup() {
    m_window = nullptr;
    m_controller = nullptr;
    m_session.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_workDir.reset();
    const QStringList warnings = QmlWarningGuard::warnings();
    // Cleared before the check, because a failing QVERIFY2 returns at once and would leave the
    // warnings to the next row.
    QmlWarningGuard::clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Two sizes times six languages make 12 rows, named like "de 360x480".
void tst_HelpDialogs::sizesAndLanguages() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(360, 480), QSize(1024, 600)}) {
        for (const QString &language : kLanguages) {
            QTest::addRow("%s %dx%d", qPrintable(language), size.width(), size.height())
                << language << size;
        }
    }
}

// A failing QVERIFY returns from this function only, not from the test that called it, so callers
// wrap the call in CHECKED.
void tst_HelpDialogs::prepare(const QString &language, const QSize &size) {
    if (language != QLatin1String("en")) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(QStringLiteral(":/translations/pelomar_%1.qm").arg(language)));
        // Installing does not hand over ownership, so m_translator must keep the object alive
        // until cleanup() removes it.
        QCoreApplication::installTranslator(m_translator.get());
    }
    // Made after the catalogue is in place, as at a start in that language.
    m_session = std::make_unique<Session>();
    QVERIFY(m_session->hasWindow());
    m_window = m_session->window();
    m_controller = m_session->controller();
    QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window, 30000));
    m_shotPrefix = QStringLiteral("%1-%2x%3-").arg(language).arg(size.width()).arg(size.height());
    m_window->resize(size);
    // A task of the medium size with a wrong candidate, two steps in, so the step list has
    // rows above the current one.
    RandomSource::seed(11);
    m_controller->setDifficulty(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        m_controller->startANewTask();
        // A negative index means that no wrong candidate is on offer, and such a task is dropped
        // for a new one.
        if (Access::wrongButton(m_controller) < 0)
            continue;
        Access::answerCorrectly(m_controller);
        // The second step is asked for directly, as nothing in this loop waits for one to arrive.
        m_controller->displayOneMoreStep();
        if (!Access::solved(m_controller) && Access::wrongButton(m_controller) >= 0)
            break;
    }
    // The loop can also run out after 200 tasks without a fitting one, so the outcome is checked
    // once more. With two steps, the current one has index 1, which hintInThreeLevels() uses to
    // find its row.
    QVERIFY(Access::wrongButton(m_controller) >= 0);
    QCOMPARE(Access::stepCount(m_controller), 2);
    CHECKED(TestUi::settle(m_window));
}

// The hint and the explanation share this one dialog. It is handled as a QObject because a Qt
// Quick popup is not itself an item.
QObject *tst_HelpDialogs::infoDialog() const {
    return m_window->findChild<QObject *>(QStringLiteral("equationInfoDialog"));
}

void tst_HelpDialogs::endIsReachable(QQuickItem *scrollView, QQuickItem *lastItem) {
    QVERIFY(scrollView && lastItem);
    QObject *flick = scrollView->property("contentItem").value<QObject *>();
    QVERIFY(flick);
    // The furthest the content can scroll: 900 high in a view of 400 gives 500, while 300 in the
    // same view gives -100, which means that it fits.
    const qreal overflow = flick->property("contentHeight").toReal() - scrollView->height();
    QQuickItem *bar = verticalScrollBar(scrollView);
    QVERIFY(bar);
    // A pixel or less counts as rounding, and the content then needs no visible bar.
    if (overflow > 1) {
        // Always on, not only while it is being scrolled.
        QCOMPARE(bar->property("policy").toInt(), 2);
        QVERIFY(bar->isVisible());
        QVERIFY(bar->height() > 0);
    }
    // Flickable does not clamp a contentY set from code, so content that fits must be held at 0
    // here instead of being pushed down by a negative value.
    flick->setProperty("contentY", qMax<qreal>(0, overflow));
    CHECKED(TestUi::settle(m_window));
    // Both places are read only after scrolling has settled, since scrolling moves the last item
    // within the scene.
    const QRectF view = sceneRect(scrollView);
    const QRectF last = sceneRect(lastItem);
    // With a view from 100 to 400, an end at 400.5 passes, 402 is still cut off below, and 90 has
    // been scrolled out above.
    QVERIFY2(last.bottom() <= view.bottom() + 1 && last.bottom() > view.top(),
             qPrintable(QStringLiteral("the end at %1, the view %2 to %3")
                            .arg(last.bottom())
                            .arg(view.top())
                            .arg(view.bottom())));
    // Nothing of the text is out of sight to the side.
    QVERIFY(last.right() <= view.right() + 1);
}

void tst_HelpDialogs::shot(const QString &name) {
    // After the dialog's enter transition.
    QTest::qWait(400);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    QVERIFY(TestUi::saveScreenshot(m_window, folder + QLatin1Char('/') + m_shotPrefix + name));
}

void tst_HelpDialogs::hintInThreeLevels_data() {
    sizesAndLanguages();
}

void tst_HelpDialogs::hintInThreeLevels() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    CHECKED(prepare(language, size));
    // Both counts are taken before the dialog opens, as the base for the later checks: the second
    // level must add nothing, the third one tried step.
    const int tried = m_controller->triedSteps();
    const int successful = m_controller->successfulSteps();
    // The step and its right answer are kept now because the third level lets the task move on,
    // after which the last step and the correct button would be different ones.
    const QSharedPointer<Equation> step = Access::steps(m_controller).last();
    const QSharedPointer<Equation> correct =
        m_controller->choiceModel()->candidate(Access::correctButton(m_controller));

    // The call goes by name and returns false if the window has no such function, so a renamed one
    // fails here.
    QVERIFY(QMetaObject::invokeMethod(m_window, "openHint"));
    QObject *dialog = infoDialog();
    QTRY_VERIFY(dialog->property("opened").toBool());
    CHECKED(TestUi::settle(m_window));
    QCOMPARE(dialog->property("hintLevel").toInt(), 1);
    // The dialog stands below the current step, which stays in sight.
    QQuickItem *newestRow = TestUi::stepRow(m_window, 1);
    QVERIFY(newestRow);
    QQuickItem *newest = newestRow->findChild<QQuickItem *>(QStringLiteral("formula"));
    QVERIFY(newest);
    // The popup has no scene rectangle of its own. The parent of its content item is the item that
    // spans the whole dialog, padding included.
    auto *popupItem = dialog->property("contentItem").value<QQuickItem *>()->parentItem();
    QVERIFY(popupItem);
    const QRectF row = sceneRect(newest);
    const QRectF box = sceneRect(popupItem);
    // Not overlapping is not enough: a row from -40 to -5 would clear the dialog too, but lies
    // above the window's top edge.
    QVERIFY2(!row.intersects(box) && row.bottom() > 0,
             qPrintable(QStringLiteral("row %1..%2, dialog from %3")
                            .arg(row.top())
                            .arg(row.bottom())
                            .arg(box.top())));
    // The window must not have grown to make room, otherwise the bounds checked next would say
    // nothing about the row's size.
    QCOMPARE(m_window->size(), size);
    QVERIFY2(box.bottom() <= size.height() && box.right() <= size.width() && box.left() >= 0,
             qPrintable(QStringLiteral("dialog %1,%2 %3x%4")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
    shot(QStringLiteral("hint-1.png"));

    TestUi::clickItem(item(QStringLiteral("moreHelpButton")));
    QTRY_COMPARE(dialog->property("hintLevel").toInt(), 2);
    QQuickItem *sentence = item(QStringLiteral("hintSentence"));
    QVERIFY(sentence && sentence->isVisible());
    QCOMPARE(sentence->property("text").toString(), m_controller->hintSentence());
    // Two empty strings would have passed the comparison above.
    QVERIFY(!sentence->property("text").toString().isEmpty());
    CHECKED(TestUi::settle(m_window));
    shot(QStringLiteral("hint-2.png"));
    // More help is no answer.
    QCOMPARE(m_controller->triedSteps(), tried);

    TestUi::clickItem(item(QStringLiteral("showStepButton")));
    QTRY_COMPARE(dialog->property("hintLevel").toInt(), 3);
    CHECKED(TestUi::settle(m_window));
    QQuickItem *below = item(QStringLiteral("linesBelow"));
    QVERIFY(below && below->isVisible());
    const QList<QQuickItem *> formulas = itemsNamed(below, QStringLiteral("lineFormula"));
    QCOMPARE(formulas.size(), 2);
    // Shared pointers compare by address, so the lines must show the very objects noted at the
    // start, not merely equal-looking equations.
    QCOMPARE(formulas.at(0)->property("equation").value<QSharedPointer<Equation>>(), step);
    QCOMPARE(formulas.at(1)->property("equation").value<QSharedPointer<Equation>>(), correct);
    QVERIFY(formulas.at(1)->width() > 0 && formulas.at(1)->isVisible());
    // The shown step counts as tried, not as right.
    QCOMPARE(m_controller->triedSteps(), tried + 1);
    QCOMPARE(m_controller->successfulSteps(), successful);
    CHECKED(endIsReachable(item(QStringLiteral("scrollViewEquationInfo")), below));
    shot(QStringLiteral("hint-3.png"));
    // The next step follows behind the dialog, as after a right answer.
    QTRY_COMPARE(Access::stepCount(m_controller), 3);
}

void tst_HelpDialogs::explanationShowsTheLines_data() {
    sizesAndLanguages();
}

void tst_HelpDialogs::explanationShowsTheLines() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    CHECKED(prepare(language, size));
    const int wrong = Access::wrongButton(m_controller);
    QQuickItem *button = item(QStringLiteral("button%1").arg(wrong));
    QVERIFY(button);
    // The dialog is expected after two clicks on the same wrong button, the first of which gives
    // the wrong answer.
    TestUi::clickItem(button);
    TestUi::clickItem(button);
    QObject *dialog = infoDialog();
    QTRY_VERIFY(dialog->property("opened").toBool());
    CHECKED(TestUi::settle(m_window));

    auto *popupItem = dialog->property("contentItem").value<QQuickItem *>()->parentItem();
    const QRectF box = sceneRect(popupItem);
    QVERIFY2(box.bottom() <= size.height() && box.top() >= 0,
             qPrintable(QStringLiteral("dialog %1,%2 %3x%4")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
    // For each line the map holds the equation under its key and the part to highlight under the
    // key with "Part" added, such as "chosen" and "chosenPart". One "colour" serves all three
    // lines.
    const QVariantMap help = m_controller->mistakeLines(wrong);
    QQuickItem *above = item(QStringLiteral("linesAbove"));
    QVERIFY(above && above->isVisible());
    const QList<QQuickItem *> formulas = itemsNamed(above, QStringLiteral("lineFormula"));
    QCOMPARE(formulas.size(), 3);
    const char *keys[] = {"step", "chosen", "correct"};
    for (int i = 0; i < 3; ++i) {
        const QString key = QLatin1String(keys[i]);
        QCOMPARE(formulas.at(i)->property("equation").value<QSharedPointer<Equation>>(),
                 help.value(key).value<QSharedPointer<Equation>>());
        // A key that is absent yields a null pointer, so a line without a part to highlight must
        // have a null highlight as well.
        QCOMPARE(formulas.at(i)->property("highlight").value<QSharedPointer<Expression>>(),
                 help.value(key + QStringLiteral("Part")).value<QSharedPointer<Expression>>());
        QCOMPARE(formulas.at(i)->property("highlightColor").value<QColor>(),
                 help.value(QStringLiteral("colour")).value<QColor>());
    }
    // The checks in the loop compare the dialog with the controller's map only; this one ties the
    // middle line to the candidate that was clicked.
    QCOMPARE(formulas.at(1)->property("equation").value<QSharedPointer<Equation>>(),
             m_controller->choiceModel()->candidate(wrong));
    shot(QStringLiteral("explanation.png"));

    // The longest explanation of this language, with its lines, can be read to its end.
    QString longest;
    for (int kind = 1; kind <= 40; ++kind) {
        const QString text = EquationInfo::mistakeText(
            static_cast<MistakeType>(kind), QStringLiteral("x"), QStringLiteral("(a + b)"));
        // Length is counted in characters of the row's own language, so rows may settle on
        // different kinds. Of equally long texts the first is kept.
        if (text.size() > longest.size())
            longest = text;
    }
    // Set straight on the dialog, so no task has to be found that leads to this very mistake.
    dialog->setProperty("content", longest);
    CHECKED(TestUi::settle(m_window));
    CHECKED(endIsReachable(item(QStringLiteral("scrollViewEquationInfo")),
                           item(QStringLiteral("equationInfoText"))));
    shot(QStringLiteral("explanation-longest-end.png"));
    // Escape closes it, as it closes every dialog.
    QTest::keyClick(m_window, Qt::Key_Escape);
    // A popup stays visible while its exit transition runs, hence the wait.
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

void tst_HelpDialogs::aboutDialogScrollsToItsEnd_data() {
    sizesAndLanguages();
}

void tst_HelpDialogs::aboutDialogScrollsToItsEnd() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    CHECKED(prepare(language, size));
    QObject *about = m_window->findChild<QObject *>(QStringLiteral("aboutDialog"));
    QVERIFY(about);
    QMetaObject::invokeMethod(about, "open");
    QTRY_VERIFY(about->property("opened").toBool());
    QQuickItem *scroll = nullptr;
    // The lookup is repeated inside the macro until the view turns up, and `scroll` keeps the
    // result of the last try.
    QTRY_VERIFY((scroll = item(QStringLiteral("scrollViewDialog"))));
    CHECKED(TestUi::settle(m_window));
    const QList<QQuickItem *> texts = itemsNamed(scroll, QStringLiteral("aboutFontText"));
    // Exactly one match is required, since its end is taken for the end of the whole dialog text.
    QCOMPARE(texts.size(), 1);
    CHECKED(endIsReachable(scroll, texts.first()));
    shot(QStringLiteral("about-end.png"));
}

// Supplies main(). The moc output is included below it because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(tst_HelpDialogs)
#include "tst_helpdialogs.moc"
