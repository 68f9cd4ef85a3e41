// SPDX-License-Identifier: GPL-3.0-or-later
// The equation renderer against a small stand-in window (RendererFixture.qml) that has
// the named items it writes into, with the real element documents from the resources.

#include "../model/TreeBuilder.h"
#include "TestSupport.h"
#include "formula/EquationRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <mutex>
#include <random>
#include <unordered_set>

// QtCore exports this array as plain integers. It is declared by hand here, so no private Qt
// header is needed, but each entry has to be cast to its hook's signature before it is called.
extern Q_CORE_EXPORT quintptr qtHookData[];

using namespace TreeBuilder;

namespace {
// The same character is looked for in the operator property and in the painted text. It is not the
// "·" (U+00B7) used in the expected strings; describe() turns one into the other.
const QChar kDot(0x0095);

// Reads "item" through the property system, because the Loader class is not public C++ API. A null
// loader, a loader with nothing loaded and an object without that property all give null.
QQuickItem *itemOf(QQuickItem *loader) {
    return loader ? qobject_cast<QQuickItem *>(loader->property("item").value<QObject *>())
                  : nullptr;
}

// An element's root item lives in the context of the document that declares it, so the base URL's
// file name tells which kind of element was loaded. An item created outside QML has no context and
// gives an empty name.
QString documentOf(QQuickItem *item) {
    QQmlContext *context = qmlContext(item);
    return context ? context->baseUrl().fileName() : QString();
}

// The search goes through the whole subtree, where nested elements use the same object names
// again. It relies on findChild handing back the most direct match, so start it at the element
// itself and not at an ancestor. The item must not be null.
QQuickItem *child(QQuickItem *item, const char *name) {
    return item->findChild<QQuickItem *>(QLatin1String(name));
}

// Blue is the normal colour and leaves no trace in the text. An unexpected colour stays visible in
// a failing comparison: green, for example, is written as "!#00ff00".
QString colourNote(const QColor &colour) {
    if (colour == QColor(Qt::blue))
        return QString();
    if (colour == QColor(Qt::red))
        return QStringLiteral("!red");
    return QLatin1Char('!') + colour.name();
}

// What a loader shows, written back as text: [l op r] for the operator element (the
// multiplication sign U+0095 as "·"), {t / b} a fraction, sqrt{r} a root, {b}^{e} a
// power, (c) brackets, a leaf as its text, "!red" after a leaf or bracket that is not
// blue, "-" for an empty loader.
QString describe(QQuickItem *loader) {
    // Recurses through the loaders. For a*(b+c)=d the outermost element is the "=", its left
    // loader holds the product, the product's right loader holds brackets, and those hold the sum,
    // which gives "[[a · ([b + c])] = d]". The relation sign therefore comes out of the same
    // document as plus, minus and times.
    QQuickItem *item = itemOf(loader);
    if (!item)
        return QStringLiteral("-");
    const QString document = documentOf(item);
    if (document == QLatin1String("ElementAddMulSub.qml")) {
        QString op = item->property("operator").toString();
        if (op == QString(kDot))
            op = QStringLiteral("·");
        // All three parts go into one arg() call, which replaces the placeholders at once. Chained
        // calls would search the text already inserted for further place markers.
        return QStringLiteral("[%1 %2 %3]")
            .arg(describe(child(item, "leftLoader")), op, describe(child(item, "rightLoader")));
    }
    if (document == QLatin1String("ElementDiv.qml"))
        return QStringLiteral("{%1 / %2}")
            .arg(describe(child(item, "topLoader")), describe(child(item, "bottomLoader")));
    if (document == QLatin1String("ElementRoot.qml"))
        return QStringLiteral("sqrt{%1}").arg(describe(child(item, "rootLoader")));
    if (document == QLatin1String("ElementPow.qml"))
        return QStringLiteral("{%1}^{%2}")
            .arg(describe(child(item, "bottomLoader")), describe(child(item, "topLoader")));
    if (document == QLatin1String("ElementBrackets.qml"))
        return QStringLiteral("(%1)").arg(describe(child(item, "contentLoader"))) +
               colourNote(item->property("bracketColor").value<QColor>());
    // A constant carries no colour note, so a wrongly coloured constant does not show up in these
    // strings; elementLook() checks that colour on the text item instead.
    if (document == QLatin1String("ElementConstant.qml"))
        return item->property("text").toString();
    if (document == QLatin1String("ElementVariable.qml"))
        return item->property("text").toString() +
               colourNote(item->property("textColor").value<QColor>());
    // An unexpected document is named in the result, so the failing comparison says which one was
    // loaded.
    return QStringLiteral("?") + document;
}

// Every loader in the tree below (and including) the given one.
void collectLoaders(QQuickItem *loader, QSet<QQuickItem *> &out) {
    // The contains() check does more than save time. findChildren() below already returns loaders
    // of all depths, and the recursion reaches the same ones again from each nested element, so
    // without it the deep ones would be walked many times over.
    if (!loader || out.contains(loader))
        return;
    out.insert(loader);
    QQuickItem *item = itemOf(loader);
    if (!item)
        return;
    const auto all = item->findChildren<QQuickItem *>();
    // Loaders are recognised by their property, since their class cannot be named here.
    // indexOfProperty() also looks at inherited properties, so a loader that its document has
    // extended is found as well.
    for (QQuickItem *candidate : all)
        if (candidate->metaObject()->indexOfProperty("sourceComponent") >= 0)
            collectLoaders(candidate, out);
}

// Every QObject made or destroyed in the process passes these hooks of QtCore (the ones
// debugging tools use), so a test can see whether anything piles up.
using ObjectHook = void (*)(QObject *);
// Hooks that were in place before ours. They are called on from objectAdded() and objectRemoved(),
// so a tool that watches the process keeps working; null means there was none.
ObjectHook previousAddHook = nullptr;
ObjectHook previousRemoveHook = nullptr;
// Guards liveSet, because objects are made and destroyed on other threads too, such as a render
// thread.
std::mutex liveMutex;
// Holds addresses only and owns nothing. An object made before installObjectHooks() ran is missing
// here, and erasing it later does nothing.
std::unordered_set<QObject *> liveSet;
// Runs from within the QObject constructor, when the derived class does not exist yet. That is why
// only the pointer is stored here and the casts to concrete types wait until liveDrawingObjects().
void objectAdded(QObject *o) {
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        liveSet.insert(o);
    }
    // Called after the lock is released: an earlier hook that made or destroyed an object itself
    // would come back here and block on the mutex, which is not recursive.
    if (previousAddHook)
        previousAddHook(o);
}
void objectRemoved(QObject *o) {
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        liveSet.erase(o);
    }
    if (previousRemoveHook)
        previousRemoveHook(o);
}
// Counts objects of every kind and thread. flushDeletions() uses it only to see whether a round
// changed anything; comparisons between drawings use the narrower count below.
long liveObjects() {
    std::lock_guard<std::mutex> lock(liveMutex);
    return long(liveSet.size());
}
// The objects a drawing consists of: items, their QML contexts and components. (Canvases
// make their painting helpers only once they have painted, which depends on frames.)
long liveDrawingObjects() {
    // The lock is held for the whole walk. objectRemoved() needs the same lock, so no listed
    // object can finish its destruction on another thread while it is being looked at.
    std::lock_guard<std::mutex> lock(liveMutex);
    long n = 0;
    for (QObject *o : liveSet) {
        // Objects of other threads may be on their way out; ours are not.
        if (o->thread() != QCoreApplication::instance()->thread())
            continue;
        if (qobject_cast<QQuickItem *>(o) || qobject_cast<QQmlContext *>(o) ||
            qobject_cast<QQmlComponent *>(o))
            ++n;
    }
    return n;
}
void installObjectHooks() {
    // Positions in QtCore's hook table. Call this function once only: a second call would save our
    // own functions as the previous hooks, and each would then call itself without end.
    enum { AddQObject = 3, RemoveQObject = 4 };
    previousAddHook = reinterpret_cast<ObjectHook>(qtHookData[AddQObject]);
    previousRemoveHook = reinterpret_cast<ObjectHook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

// Deleting an element deletes its loaders, which schedule their own items in turn: one
// round of deferred deletions per level of nesting.
void flushDeletions() {
    // Stops at the first round that leaves the number of objects unchanged, so the usual cost is
    // the depth of nesting plus one. The limit of 100 only keeps a scene that goes on making and
    // deleting objects from hanging the test.
    for (int round = 0; round < 100; ++round) {
        const long before = liveObjects();
        // processEvents() alone does not carry out deleteLater() calls made at this loop level, so
        // the deferred deletions are asked for by type. The null receiver means all objects of
        // this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (liveObjects() == before)
            break;
    }
}

// Lets positioners lay out and canvases paint: a new canvas asks for its first paint
// through the event queue, and a grab polishes, syncs and renders the scene at once,
// whatever render loop runs.
void settle(QQuickWindow *window) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        window->grabWindow();
    }
    // Replaced items go now, so that later searches through the tree and counts of objects do not
    // meet them.
    flushDeletions();
}

// Deleted items leave their QML contexts to the script engine's collector.
void collectAll(QQmlEngine *engine) {
    // The order matters: a context becomes garbage only once its items are gone, so deletions run
    // before the collection. The collector can in turn schedule deletions, which the last call
    // carries out.
    flushDeletions();
    engine->collectGarbage();
    flushDeletions();
}

// The text item of this very element (not one of a nested element).
QQuickItem *ownText(QQuickItem *element) {
    // The class name is compared by its beginning, because a type extended in QML gets a suffix
    // after it. Items declared in one document share a context, so for the product x*sqrt(b) only
    // the sign matches and the texts of x and b do not. Without a match the result is null.
    const auto all = element->findChildren<QQuickItem *>();
    for (QQuickItem *t : all)
        if (QByteArray(t->metaObject()->className()).startsWith("QQuickText") &&
            qmlContext(t) == qmlContext(element))
            return t;
    return nullptr;
}

// Hard-sized random equations: every operator, about four levels deep.
QList<EqPtr> randomEquations(std::mt19937 &rng, int count, Letters &letters) {
    // The generator is taken by reference, so calls that follow each other go on in the same
    // sequence and give different equations. The left side may grow deeper than the right one (4
    // against 2), and all of them draw their variables from the same letters.
    const QVector<OperatorType> types = {OperatorType::ADD, OperatorType::SUB, OperatorType::MUL,
                                         OperatorType::DIV, OperatorType::SQT, OperatorType::SQU};
    QList<EqPtr> list;
    for (int i = 0; i < count; ++i)
        list.append(QSharedPointer<Equation>::create(Equation::RelationType::EQUAL,
                                                     randomTree(rng, 4, letters, types),
                                                     randomTree(rng, 2, letters, types)));
    return list;
}
} // namespace

// Engine and window are built once in initTestCase() and serve all tests, while each test function
// and data row gets a new renderer from init(). What a test leaves in the window is therefore
// still there when the next one starts, although the renderer knows nothing of it.
class tst_Renderer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void drawsTheTree_data();
    void drawsTheTree();
    void drawsExpertTrees_data();
    // Qt Test finds a data table by the name of its slot, so a second table needs a slot of its
    // own. Both tables must have the columns "equation" and "drawn", which the shared body
    // fetches.
    void drawsExpertTrees() { drawsTheTree(); }
    void powerAndRootHugTheirOperands();
    void nodesOfUnknownKindDrawNothing();
    void highlightFollowsTheVariableObject();
    void elementLook();
    void elementGeometry();
    void showStepsKeepsUnchangedRowsAndHintsTheLast();
    void showStepsWithNoStepsChangesNothing();
    void showChoices_data();
    void showChoices();
    void showChoicesSkipsAMissingLoader();
    void marks_data();
    void marks();
    void solvedVisible();
    void missingWindowItemsAreHarmless();
    void manyRedrawsKeepTheTreeAndTheComponentsFlat();
    void rendererCanGoWhileItsItemsAreShown();
    void screenshotShowsTheFormula();

private:
    QList<EqPtr> equations(const QStringList &texts);
    QQuickItem *row(int i) const;
    QQuickItem *answer(int i) const;

    // Members are destroyed in reverse order, so renderer and window go before the engine that
    // their items and components depend on, even if cleanupTestCase() was not reached.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // These three belong to the window and are dangling once it is reset.
    QQuickItem *stepRepeater = nullptr;
    QQuickItem *choiceOfFour = nullptr;
    QQuickItem *solvedRepeater = nullptr;
    std::unique_ptr<EquationRenderer> renderer;
    // Used by equations(), so the same letter means the same variable object across calls and
    // tests. Tests that want variables of their own make a local Letters.
    Letters letters;
};

void tst_Renderer::initTestCase() {
    QmlWarningGuard::install();
    // Has to come before the engine and the window are made, or their objects would be missing
    // from the counts.
    installObjectHooks();
    engine = std::make_unique<QQmlEngine>();
    QFile file(QFINDTESTDATA("RendererFixture.qml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QQmlComponent component(engine.get());
    // A qrc: address, so the warning guard also watches the fixture.
    component.setData(file.readAll(), QUrl(QStringLiteral("qrc:/tests/RendererFixture.qml")));
    QObject *root = component.create();
    QVERIFY2(root, qPrintable(component.errorString()));
    // create() leaves the ownership with the caller and the unique_ptr takes it over. If the root
    // is not a window, the cast gives null and the next check fails.
    window.reset(qobject_cast<QQuickWindow *>(root));
    QVERIFY(window);
    // Grabbing and painting need a window that is really on show. The 30 seconds are an upper
    // limit for slow machines; the wait ends as soon as the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), 30000));
    stepRepeater = window->findChild<QQuickItem *>(QStringLiteral("stepRepeater"));
    choiceOfFour = window->findChild<QQuickItem *>(QStringLiteral("choiceOfFour"));
    solvedRepeater = window->findChild<QQuickItem *>(QStringLiteral("solvedRepeater"));
    QVERIFY(stepRepeater && choiceOfFour && solvedRepeater);
}

void tst_Renderer::init() {
    // Throws away what was reported earlier, so that cleanup() judges a test by its own warnings.
    QmlWarningGuard::clear();
    renderer = std::make_unique<EquationRenderer>(engine.get(), stepRepeater, choiceOfFour,
                                                  solvedRepeater);
}

void tst_Renderer::cleanup() {
    // The renderer goes and the deletions run before the warnings are read. A binding that
    // complains while its element is being torn down therefore still fails the test that drew it.
    renderer.reset();
    flushDeletions();
    const QStringList warnings = QmlWarningGuard::warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_Renderer::cleanupTestCase() {
    renderer.reset();
    // The items must be gone while the engine still lives, so the window is deleted and the
    // deferred deletions run before the engine is reset. The renderer is usually null by now, and
    // resetting it again does nothing.
    window.reset();
    flushDeletions();
    engine.reset();
}

QList<EqPtr> tst_Renderer::equations(const QStringList &texts) {
    QList<EqPtr> list;
    for (const QString &text : texts)
        list.append(letters.equation(text));
    return list;
}

QQuickItem *tst_Renderer::row(int i) const {
    // itemAt() is called by name because the Repeater class is private. The pointer stays null if
    // the call fails or there is no such row. The delegate it returns is the loader that holds the
    // drawn equation.
    QQuickItem *loader = nullptr;
    QMetaObject::invokeMethod(stepRepeater, "itemAt", Q_RETURN_ARG(QQuickItem *, loader),
                              Q_ARG(int, i));
    return loader;
}

QQuickItem *tst_Renderer::answer(int i) const {
    return window->findChild<QQuickItem *>(QStringLiteral("answer%1").arg(i));
}

void tst_Renderer::drawsTheTree_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("drawn");

    // Brackets: around a sum or difference in a product, the right operand of a
    // difference, and the base of a power; nowhere else.
    QTest::newRow("a*(b+c)") << "a*(b+c)=d"
                             << "[[a · ([b + c])] = d]";
    QTest::newRow("(a-b)*c") << "(a-b)*c=d"
                             << "[[([a - b]) · c] = d]";
    QTest::newRow("(a-b)*(c+d)") << "(a-b)*(c+d)=e"
                                 << "[[([a - b]) · ([c + d])] = e]";
    QTest::newRow("a+b*c") << "a+b*c=d"
                           << "[[a + [b · c]] = d]";
    // The tree groups to the right here, and dropping the brackets would change the value: 9-(3+2)
    // is 4, while 9-3+2 is 8.
    QTest::newRow("a-(b+c)") << "a-(b+c)=d"
                             << "[[a - ([b + c])] = d]";
    QTest::newRow("a-(b-c)") << "a-(b-c)=d"
                             << "[[a - ([b - c])] = d]";
    QTest::newRow("a-b*c") << "a-b*c=d"
                           << "[[a - [b · c]] = d]";
    // Without brackets in the input the left operand is the difference itself, and reading from
    // left to right already gives that grouping, so nothing is added.
    QTest::newRow("(a-b)+c") << "a-b+c=d"
                             << "[[[a - b] + c] = d]";
    QTest::newRow("(a+b)-c") << "(a+b)-c=d"
                             << "[[[a + b] - c] = d]";
    // The right operand of a sum needs no brackets even though the tree groups it: 5+(3-1) and
    // 5+3-1 are both 7.
    QTest::newRow("a+(b-c)") << "a+(b-c)=d"
                             << "[[a + [b - c]] = d]";
    QTest::newRow("side is a sum") << "a=b+c"
                                   << "[a = [b + c]]";
    QTest::newRow("(a+b)^2") << "(a+b)^2=c"
                             << "[{([a + b])}^{2} = c]";
    QTest::newRow("(a*b)^2") << "(a*b)^2=c"
                             << "[{([a · b])}^{2} = c]";
    // Without brackets this would read as a to the power of 2^3, which is a^8, and not as (a^2)^3,
    // which is a^6.
    QTest::newRow("(a^2)^3") << "(a^2)^3=c"
                             << "[{({a}^{2})}^{3} = c]";
    // The raised position groups the exponent, as the bar does for numerator and denominator in
    // the rows below, so a sum stands there without brackets.
    QTest::newRow("exponent is a sum") << "a^(b+c)=d"
                                       << "[{a}^{[b + c]} = d]";
    QTest::newRow("fraction groups") << "(a+b)/(c-d)=e"
                                     << "[{[a + b] / [c - d]} = e]";
    QTest::newRow("product in a fraction") << "a*(b+c)/d=e"
                                           << "[{[a · ([b + c])] / d} = e]";
    QTest::newRow("a*b/c") << "a*b/c=d"
                           << "[{[a · b] / c} = d]";
    QTest::newRow("fraction times sum") << "a/b*(c+d)=e"
                                        << "[[{a / b} · ([c + d])] = e]";
    // The part after the semicolon is the root's second operand in the tree. It leaves no trace in
    // the drawing, which shows the radicand alone.
    QTest::newRow("root draws only the radicand") << "sqrt(a+b;c)=d"
                                                  << "[sqrt{[a + b]} = d]";
    QTest::newRow("root in a product") << "a*sqrt(b-c)=d"
                                       << "[[a · sqrt{[b - c]}] = d]";
    QTest::newRow("root of a power") << "sqrt((a+b)^2)=c"
                                     << "[sqrt{{([a + b])}^{2}} = c]";
    QTest::newRow("constants") << "2.5*a=3"
                               << "[[2.5 · a] = 3]";
    // Pins down how numbers are written: 0.1 keeps its leading zero, and 1000 gets neither a group
    // separator nor an exponent.
    QTest::newRow("small and big constants") << "0.1+12=1000"
                                             << "[[0.1 + 12] = 1000]";
    QTest::newRow("less") << "a<b"
                          << "[a < b]";
    QTest::newRow("greater or equal") << "a>=b-c"
                                      << "[a >= [b - c]]";
    QTest::newRow("less or equal") << "a<=b"
                                   << "[a <= b]";
    QTest::newRow("greater") << "a>b"
                             << "[a > b]";
}

void tst_Renderer::drawsTheTree() {
    QFETCH(QString, equation);
    QFETCH(QString, drawn);
    // Fresh letters for each row, and no highlight is set, so every variable has to come out blue,
    // that is, without a note.
    Letters local;
    renderer->showSteps({local.equation(equation)});
    QCOMPARE(describe(row(0)), drawn);
}

// The squares and roots of Expert tasks: brackets where a square needs them (around any
// operator as its base), none around a root's radicand, which the sign's bar groups.
void tst_Renderer::drawsExpertTrees_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("root over a fraction") << "sqrt((a+b)/c)=d"
                                          << "[sqrt{{[a + b] / c}} = d]";
    QTest::newRow("square of a sum") << "(a+b)^2=c"
                                     << "[{([a + b])}^{2} = c]";
    QTest::newRow("square of a fraction") << "(a/(b+c))^2=d"
                                          << "[{({a / [b + c]})}^{2} = d]";
    QTest::newRow("root inside a square") << "(sqrt(a)*b)^2=c"
                                          << "[{([sqrt{a} · b])}^{2} = c]";
    // The root sign's bar groups its own radicand but not the exponent that follows, so the root
    // as a base gets brackets while the sum inside it gets none.
    QTest::newRow("square of a root") << "sqrt(a+b)^2=c"
                                      << "[{(sqrt{[a + b]})}^{2} = c]";
    QTest::newRow("nested roots") << "sqrt(sqrt(a)*b+c)=d"
                                  << "[sqrt{[[sqrt{a} · b] + c]} = d]";
    QTest::newRow("root over a root in a fraction") << "x=sqrt((a+b)/sqrt(c*d))"
                                                    << "[x = sqrt{{[a + b] / sqrt{[c · d]}}}]";
    // The product of rules in one row: the sum in the numerator is grouped by the bar, while the
    // sum in the denominator is first the base of a square and so keeps its brackets.
    QTest::newRow("square in a denominator") << "(a+b)/(c+d)^2=e"
                                             << "[{[a + b] / {([c + d])}^{2}} = e]";
    QTest::newRow("squares in a product and a difference") << "a*b^2-c^2=d"
                                                           << "[[[a · {b}^{2}] - {c}^{2}] = d]";
    QTest::newRow("square of a product times a sum") << "(a*b)^2*(c+d)=e"
                                                     << "[[{([a · b])}^{2} · ([c + d])] = e]";
}

// The exponent is small and sits at the upper right corner of its base, its middle level with
// the base's top; the root's sign ends at the foot of its radicand and its bar just beyond it.
void tst_Renderer::powerAndRootHugTheirOperands() {
    Letters l;
    // Two sizes of operand, a tall fraction and a single letter, so the relations below cannot
    // hold by a fixed offset that happens to suit one height.
    renderer->showSteps({l.equation("(a/b)^2=sqrt((c+d)/e)"), l.equation("a^2=sqrt(b)")});
    settle(window.get());
    for (int i = 0; i < 2; ++i) {
        QQuickItem *equation = itemOf(row(i));
        QQuickItem *power = itemOf(child(equation, "leftLoader"));
        QQuickItem *root = itemOf(child(equation, "rightLoader"));
        QCOMPARE(documentOf(power), QStringLiteral("ElementPow.qml"));
        QCOMPARE(documentOf(root), QStringLiteral("ElementRoot.qml"));

        QQuickItem *base = child(power, "bottomLoader");
        QQuickItem *exponent = child(power, "topLoader");
        // Scaling changes only how an item is painted; width() and height() stay unscaled, so the
        // checks multiply by the factor. With a base 40 wide and an exponent 20 wide, 30 high and
        // scaled by 0.6, the base starts at y = 9 and the power is 40 + 12 = 52 wide.
        const qreal scale = exponent->scale();
        QVERIFY(scale > 0.4 && scale < 0.8);
        // Rules out empty loaders, for which the equations below would hold with nothing but
        // zeros.
        QVERIFY(base->height() > 20 && exponent->height() > 20);
        QCOMPARE(exponent->x(), base->width());
        QCOMPARE(exponent->y(), 0.0);
        QCOMPARE(base->y(), exponent->height() * scale / 2);
        QCOMPARE(power->width(), base->width() + exponent->width() * scale);
        QCOMPARE(power->height(), base->y() + base->height());

        QQuickItem *radicand = child(root, "rootLoader");
        QQuickItem *sign = radicand->parentItem();
        QVERIFY(radicand->height() > 20);
        // The sign's item starts at its own origin and ends with the radicand, so the offset
        // inside it counts too: a radicand at x = 18 that is 50 wide makes the sign 72 wide.
        QCOMPARE(sign->height(), radicand->y() + radicand->height());
        QCOMPARE(sign->width(), radicand->x() + radicand->width() + 4);
        QCOMPARE(root->height(), sign->height());
    }
}

void tst_Renderer::nodesOfUnknownKindDrawNothing() {
    Letters l;
    // An operator of no known type draws neither itself nor anything below it, not even
    // the brackets its place would call for; its siblings are drawn as usual.
    const auto equation = QSharedPointer<Equation>::create(
        Equation::RelationType::EQUAL, mul(l["a"], op(99, add(l["b"], l["c"]), l["d"])),
        squ(op(OperatorType::UNDEFINED, l["e"], l["f"]), l["g"]));
    // Traced: the product's right operand has the unknown type 99, so its loader stays empty, and
    // b, c and d are never reached. On the other side the base is empty and has no brackets, while
    // the exponent g is still drawn.
    renderer->showSteps({equation});
    QCOMPARE(describe(row(0)), QStringLiteral("[[a · -] = {-}^{g}]"));

    // A null side as well.
    const auto halfEmpty =
        QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, l["a"], ExprPtr());
    renderer->showSteps({halfEmpty});
    QCOMPARE(describe(row(0)), QStringLiteral("[a = -]"));
}

void tst_Renderer::highlightFollowsTheVariableObject() {
    Letters l;
    const EqPtr first = l.equation("x*(a+b)=c-x");
    const EqPtr second = first->clone(); // shares its leaves, the variable x among them
    // The left x is a new object and the right one comes from the letters. Both have the same
    // name, so this row shows whether the highlight goes by identity or by name.
    const EqPtr third =
        QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, variable("x"), l["x"]);
    renderer->setHighlight(l["x"], QColor(Qt::green));
    renderer->setHighlight(l["x"], QColor(Qt::red)); // replaces, does not add
    renderer->showSteps({first, second, third});
    QCOMPARE(describe(row(0)), QStringLiteral("[[x!red · ([a + b])] = [c - x!red]]"));
    QCOMPARE(describe(row(1)), QStringLiteral("[[x!red · ([a + b])] = [c - x!red]]"));
    // Another variable of the same name is another variable.
    QCOMPARE(describe(row(2)), QStringLiteral("[x = x!red]"));

    renderer->showChoices({second});
    QCOMPARE(describe(answer(0)), QStringLiteral("[[x!red · ([a + b])] = [c - x!red]]"));

    // The equations shown next are the same objects as before. The blue result proves that
    // clearing the highlights makes the renderer draw rows anew that it would otherwise keep.
    renderer->clearHighlights();
    renderer->showSteps({first, second});
    QCOMPARE(describe(row(0)), QStringLiteral("[[x · ([a + b])] = [c - x]]"));
    QCOMPARE(describe(row(1)), QStringLiteral("[[x · ([a + b])] = [c - x]]"));
}

void tst_Renderer::elementLook() {
    Letters l;
    renderer->setHighlight(l["x"], QColor(Qt::red));
    renderer->showSteps({l.equation("x*sqrt(b)=3")});
    QQuickItem *top = itemOf(row(0));
    QVERIFY(top);
    QQuickItem *product = itemOf(child(top, "leftLoader"));
    QQuickItem *x = itemOf(child(product, "leftLoader"));
    QQuickItem *root = itemOf(child(product, "rightLoader"));
    QQuickItem *b = itemOf(child(root, "rootLoader"));
    QQuickItem *three = itemOf(child(top, "rightLoader"));
    QVERIFY(x && root && b && three);

    const auto text = ownText;
    struct Expected {
        QQuickItem *element;
        QString text;
        bool bold;
        QColor colour;
    };
    const Expected expected[] = {{x, "x", true, QColor(Qt::red)},
                                 {b, "b", true, QColor(Qt::blue)},
                                 {three, "3", false, QColor(Qt::black)}};
    for (const Expected &e : expected) {
        QQuickItem *t = text(e.element);
        QVERIFY(t);
        QCOMPARE(t->property("text").toString(), e.text);
        const QFont font = t->property("font").value<QFont>();
        // family() returns the family that was asked for, so this checks what the element requests
        // and not which font was found on the machine.
        QCOMPARE(font.family(), QStringLiteral("Caroni"));
        QCOMPARE(font.pixelSize(), 25);
        QCOMPARE(font.bold(), e.bold);
        QCOMPARE(t->property("color").value<QColor>(), e.colour);
        // The text cell leaves 5 pixels on each side of the glyphs.
        QCOMPARE(t->width(), t->property("implicitWidth").toReal() + 10);
    }

    // The product's sign is U+0095 in the embedded font, blue.
    QQuickItem *sign = text(product);
    QVERIFY(sign);
    QCOMPARE(sign->property("text").toString(), QString(kDot));
    QCOMPARE(sign->property("font").value<QFont>().family(), QStringLiteral("Caroni"));
    QCOMPARE(sign->property("color").value<QColor>(), QColor(Qt::blue));
    // The sign's cell has a fixed width, whatever the glyph measures; elementGeometry() counts on
    // the same 20 pixels when it adds up the width of a sum.
    QCOMPARE(sign->width(), 20.0);

    // The root's index is always "2".
    QQuickItem *index = text(root);
    QVERIFY(index);
    QCOMPARE(index->property("text").toString(), QStringLiteral("2"));
}

void tst_Renderer::elementGeometry() {
    Letters l;
    renderer->showSteps(
        {l.equation("a+b/c=d"), l.equation("(a+b+c)/d=e"), l.equation("a*(b/c-d)=e")});
    settle(window.get());

    // a + b/c: the row is as high as the fraction, "a" and the sign centred on it.
    {
        QQuickItem *sum = itemOf(child(itemOf(row(0)), "leftLoader"));
        QQuickItem *aLoader = child(sum, "leftLoader");
        QQuickItem *fractionLoader = child(sum, "rightLoader");
        QQuickItem *fraction = itemOf(fractionLoader);
        QVERIFY(fraction);
        QVERIFY(fraction->height() > aLoader->height());
        QCOMPARE(sum->height(), fraction->height());
        // For a fraction 70 high and a letter 30 high the letter starts at y = 20. The height
        // check above makes sure that there is room to centre in, so that zero would not pass.
        QCOMPARE(aLoader->y(), (fraction->height() - aLoader->height()) / 2);
        QCOMPARE(fractionLoader->y(), 0.0);
        QCOMPARE(sum->width(), aLoader->width() + 20 + fractionLoader->width());
        // The fraction: numerator, 9-pixel bar, denominator.
        QQuickItem *top = child(fraction, "topLoader");
        QQuickItem *bottom = child(fraction, "bottomLoader");
        QCOMPARE(fraction->height(), top->height() + 9 + bottom->height());
    }
    // A numerator wider than its denominator stands at x = 0, the denominator centred,
    // the bar as wide as the numerator.
    {
        QQuickItem *fraction = itemOf(child(itemOf(row(1)), "leftLoader"));
        QQuickItem *top = child(fraction, "topLoader");
        QQuickItem *bottom = child(fraction, "bottomLoader");
        QVERIFY(top->width() > bottom->width());
        QCOMPARE(top->x(), 0.0);
        // With a numerator 90 wide and a denominator 30 wide, the denominator starts at x = 30.
        QCOMPARE(bottom->x(), (top->width() - bottom->width()) / 2);
        QCOMPARE(fraction->width(), top->width());
        QQuickItem *bar = nullptr;
        // Nested elements may hold canvases of their own, so the bar is picked by type and by
        // having the same parent as the numerator's loader.
        for (QQuickItem *c : fraction->findChildren<QQuickItem *>())
            if (QByteArray(c->metaObject()->className()).startsWith("QQuickCanvasItem") &&
                c->parentItem() == top->parentItem())
                bar = c;
        QVERIFY(bar);
        QCOMPARE(bar->width(), top->width());
    }
    // Brackets are as high as their content and one content height / 2.25 wider.
    {
        QQuickItem *product = itemOf(child(itemOf(row(2)), "leftLoader"));
        QQuickItem *brackets = itemOf(child(product, "rightLoader"));
        QCOMPARE(documentOf(brackets), QStringLiteral("ElementBrackets.qml"));
        QQuickItem *content = child(brackets, "contentLoader");
        const qreal h = content->height();
        QVERIFY(h > 30);
        QCOMPARE(brackets->height(), h);
        // For content 45 high the extra width is 20 and the content starts at x = 10, which leaves
        // an equal strip of 10 on each side for the two bracket signs.
        QCOMPARE(brackets->width(), content->width() + h / 2.25);
        QCOMPARE(content->x(), h / 4.5);
        // The content is the whole difference, not a zero-sized stand-in.
        QCOMPARE(content->width(), itemOf(content)->width());
        QVERIFY(content->width() > 50);
    }
}

void tst_Renderer::showStepsKeepsUnchangedRowsAndHintsTheLast() {
    const QList<EqPtr> steps = equations({"a+x=b", "x=b-a", "x=c"});
    renderer->showSteps(steps.mid(0, 1));
    renderer->showSteps(steps.mid(0, 2));
    // Guarded pointers become null when the item is deleted. After a flush they tell a kept item
    // from a new one, where a raw pointer could match a new item at the same address.
    QPointer<QQuickItem> first = itemOf(row(0));
    QPointer<QQuickItem> second = itemOf(row(1));

    // One step more: the rows of the earlier steps stay as drawn, the hint moves on.
    renderer->showSteps(steps);
    QCOMPARE(stepRepeater->property("count").toInt(), 3);
    QCOMPARE(describe(row(0)), QStringLiteral("[[a + x] = b]"));
    QCOMPARE(describe(row(1)), QStringLiteral("[x = [b - a]]"));
    QCOMPARE(describe(row(2)), QStringLiteral("[x = c]"));
    // Runs before the comparison, so that an item which was replaced and only waits for its
    // deletion does not pass as kept.
    flushDeletions();
    QCOMPARE(itemOf(row(0)), first.data());
    QCOMPARE(itemOf(row(1)), second.data());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(row(i)->property("showQuestionButton").toBool(), i == 2);
    QCOMPARE(row(2)->property("startTimerCalls").toInt(), 1);
    QImage kept = window->grabWindow();

    // Drawn anew: the newest row always (its hint timer starts again), an earlier row when
    // its step or the highlights changed. The pixels are those of the kept rows.
    QPointer<QQuickItem> newest = itemOf(row(2));
    renderer->showSteps(steps);
    QVERIFY(itemOf(row(2)) != newest.data());
    // The count has gone from 1 to 2 on the same row, so the row's loader itself survives a redraw
    // and only its content is exchanged.
    QCOMPARE(row(2)->property("startTimerCalls").toInt(), 2);
    QCOMPARE(itemOf(row(1)), second.data());
    renderer->showSteps(equations({"a+x=b", "x=b-c", "x=c"}));
    QVERIFY(itemOf(row(1)) != second.data());
    QCOMPARE(describe(row(1)), QStringLiteral("[x = [b - c]]"));
    renderer->clearHighlights();
    renderer->showSteps(steps);
    flushDeletions();
    // After the flush this shows that the old item was deleted, not just taken out of its loader.
    QVERIFY(first.isNull());
    QCOMPARE(describe(row(1)), QStringLiteral("[x = [b - a]]"));
    settle(window.get());
    // Two images are equal only if their formats match, so both are brought to one format without
    // alpha before they are compared.
    kept = kept.convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(fresh.size(), kept.size());
    QCOMPARE(fresh, kept);

    // A shorter list takes the rows away from the end.
    renderer->showSteps(steps.mid(0, 1));
    QCOMPARE(stepRepeater->property("count").toInt(), 1);
    QVERIFY(row(0)->property("showQuestionButton").toBool());
}

void tst_Renderer::showStepsWithNoStepsChangesNothing() {
    renderer->showSteps(equations({"a=b", "c=d"}));
    QQuickItem *first = itemOf(row(0));
    QQuickItem *second = itemOf(row(1));
    // An empty list of steps leaves the rows as they are. This differs from showChoices(), where
    // an empty list hides all four answers.
    renderer->showSteps({});
    QCOMPARE(stepRepeater->property("count").toInt(), 2);
    QCOMPARE(itemOf(row(0)), first);
    QCOMPARE(itemOf(row(1)), second);
    QCOMPARE(describe(row(1)), QStringLiteral("[c = d]"));
}

void tst_Renderer::showChoices_data() {
    QTest::addColumn<int>("count");
    for (int n : {4, 2, 1, 0})
        QTest::addRow("%d candidates", n) << n;
}

void tst_Renderer::showChoices() {
    QFETCH(int, count);
    // Start from a full set, so hiding is seen.
    const QList<EqPtr> all = equations({"x=a+b", "x=a-b", "x=a*b", "x=a/b"});
    const QStringList drawn = {"[x = [a + b]]", "[x = [a - b]]", "[x = [a · b]]", "[x = {a / b}]"};
    renderer->showChoices(all);
    // Draws over the full set. With a count of 2, answers 0 and 1 must show their equations, and
    // answers 2 and 3 must be hidden and also emptied, so that no old candidate lives on unseen.
    renderer->showChoices(all.mid(0, count));
    for (int i = 0; i < 4; ++i) {
        QQuickItem *loader = answer(i);
        QCOMPARE(loader->isVisible(), i < count);
        if (i < count) {
            QCOMPARE(describe(loader), drawn.at(i));
        } else {
            QVERIFY(!itemOf(loader));
            QVERIFY(loader->property("sourceComponent").value<QQmlComponent *>() == nullptr);
        }
    }
    // The candidates never get a hint switch.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!answer(i)->property("showQuestionButton").isValid());
}

void tst_Renderer::showChoicesSkipsAMissingLoader() {
    choiceOfFour->setProperty("answerLoaderIsMissing", true);
    renderer->showChoices(equations({"x=a", "x=b", "x=c", "x=d"}));
    QCOMPARE(describe(answer(2)), QStringLiteral("[x = c]"));
    QVERIFY(answer(2)->isVisible());
    renderer->showChoices(equations({"x=a"}));
    QVERIFY(!answer(2)->isVisible());
    // The window outlives this test, so the switch has to be put back for those that follow.
    choiceOfFour->setProperty("answerLoaderIsMissing", false);
}

void tst_Renderer::marks_data() {
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("correct %d", i) << true << i << QStringLiteral("eq%1Correct").arg(i);
        QTest::addRow("wrong %d", i) << false << i << QStringLiteral("eq%1Wrong").arg(i);
    }
    // An index just outside 0 to 3 must mark nothing. The empty property name stands for that in
    // marks().
    QTest::newRow("correct -1") << true << -1 << QString();
    QTest::newRow("correct 4") << true << 4 << QString();
    QTest::newRow("wrong -1") << false << -1 << QString();
    QTest::newRow("wrong 4") << false << 4 << QString();
}

void tst_Renderer::marks() {
    QFETCH(bool, correct);
    QFETCH(int, index);
    QFETCH(QString, property);
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names << QStringLiteral("eq%1Correct").arg(i) << QStringLiteral("eq%1Wrong").arg(i);
    // Lists every mark that is on, so a mark set on a neighbour or of the opposite kind fails the
    // comparison too.
    const auto marked = [&] {
        QStringList on;
        for (const QString &name : names)
            if (choiceOfFour->property(qPrintable(name)).toBool())
                on << name;
        return on;
    };

    renderer->clearMarks();
    if (correct)
        renderer->markCorrect(index, true);
    else
        renderer->markWrong(index, true);
    QCOMPARE(marked(), property.isEmpty() ? QStringList() : QStringList{property});
    if (!property.isEmpty()) {
        if (correct)
            renderer->markCorrect(index, false);
        else
            renderer->markWrong(index, false);
        QCOMPARE(marked(), QStringList());
    }

    // clearMarks leaves all eight false, whatever they were.
    for (const QString &name : names)
        choiceOfFour->setProperty(qPrintable(name), true);
    renderer->clearMarks();
    QCOMPARE(marked(), QStringList());
}

void tst_Renderer::solvedVisible() {
    QSignalSpy spy(solvedRepeater, SIGNAL(contentVisibleChanged()));
    renderer->setSolvedVisible(true);
    QCOMPARE(solvedRepeater->property("contentVisible").toBool(), true);
    renderer->setSolvedVisible(false);
    QCOMPARE(solvedRepeater->property("contentVisible").toBool(), false);
    // Two signals means that both calls changed the value, which also requires it to be false at
    // the start.
    QCOMPARE(spy.count(), 2);
}

void tst_Renderer::missingWindowItemsAreHarmless() {
    EquationRenderer blind(engine.get(), nullptr, nullptr, nullptr);
    const QList<EqPtr> list = equations({"a=b", "x=c"});
    blind.showSteps(list);
    blind.showChoices(list);
    blind.markCorrect(0, true);
    blind.markWrong(1, true);
    blind.clearMarks();
    blind.setSolvedVisible(true);
    blind.setHighlight(letters["x"], QColor(Qt::red));
    blind.clearHighlights();
    // A null variable must be accepted as well.
    blind.setHighlight(ExprPtr(), QColor(Qt::red));
    // Nothing in the window was touched.
    QCOMPARE(solvedRepeater->property("contentVisible").toBool(), false);
    QCOMPARE(choiceOfFour->property("eq0Correct").toBool(), false);
}

void tst_Renderer::manyRedrawsKeepTheTreeAndTheComponentsFlat() {
    std::mt19937 rng(7);
    Letters l;
    const QList<EqPtr> steps = randomEquations(rng, 6, l);
    const QList<EqPtr> candidates = randomEquations(rng, 4, l);
    // One variable is highlighted, so the redraws also go through the coloured case.
    renderer->setHighlight(l.all().first(), QColor(Qt::red));

    // The raw set removes duplicates and gives the number of components. The guarded pointers
    // beside it tell at the end whether a component was deleted on the way.
    QSet<QQmlComponent *> seen;
    QList<QPointer<QQmlComponent>> alive;
    const auto noteComponents = [&] {
        QSet<QQuickItem *> loaders;
        for (int i = 0; i < steps.size(); ++i)
            collectLoaders(row(i), loaders);
        for (int i = 0; i < 4; ++i)
            collectLoaders(answer(i), loaders);
        for (QQuickItem *loader : loaders) {
            auto *c = loader->property("sourceComponent").value<QQmlComponent *>();
            if (c && !seen.contains(c)) {
                seen.insert(c);
                alive.append(c);
            }
        }
        return loaders.size();
    };

    const auto redraw = [&] {
        renderer->showSteps(steps);
        renderer->showChoices(candidates);
    };
    redraw();
    settle(window.get());
    const QString firstDrawing = describe(row(5));
    const int loadersPerDrawing = noteComponents();
    collectAll(engine.get());
    // The baseline is taken after painting and collecting, because helpers made on the first paint
    // and contexts not yet collected would otherwise count as growth or hide it.
    const long objectsAfterFirst = liveDrawingObjects();

    for (int round = 0; round < 300; ++round) {
        redraw();
        if (round % 50 == 0)
            noteComponents();
        // Flushing after every third round lets the leftovers of up to three redraws pile up, so
        // items that wait for deletion are drawn over as well.
        if (round % 3 == 0)
            flushDeletions(); // and sometimes several redraws before the deletions run
        if (round % 100 == 99) {
            collectAll(engine.get());
            qInfo("after %d redraws: %ld live items, contexts and components", round + 1,
                  liveDrawingObjects());
        }
    }
    settle(window.get());
    collectAll(engine.get());
    QCOMPARE(noteComponents(), loadersPerDrawing);
    // An exact comparison: one object left behind per redraw would already add 300.
    QCOMPARE(liveDrawingObjects(), objectsAfterFirst);
    QCOMPARE(describe(row(5)), firstDrawing);
    // One component per document, none taken over or deleted by a loader.
    QVERIFY2(seen.size() <= 7, qPrintable(QString::number(seen.size())));
    for (const QPointer<QQmlComponent> &c : alive) {
        QVERIFY(!c.isNull());
        QCOMPARE(c->parent(), nullptr);
        // A component without a parent could otherwise be claimed by the script engine and
        // collected while loaders still use it. Explicit C++ ownership rules that out.
        QCOMPARE(QQmlEngine::objectOwnership(c), QQmlEngine::CppOwnership);
    }
    qInfo("%d loaders per redraw of 6 steps and 4 candidates, %ld live objects, %d components",
          loadersPerDrawing, objectsAfterFirst, int(seen.size()));

    // The script collector leaves everything alone.
    collectAll(engine.get());
    QCOMPARE(describe(row(5)), firstDrawing);
    QCOMPARE(liveDrawingObjects(), objectsAfterFirst);
}

void tst_Renderer::rendererCanGoWhileItsItemsAreShown() {
    Letters l;
    renderer->showSteps({l.equation("a*(b+c)=d/e")});
    renderer->showChoices({l.equation("a=d/e/(b+c)")});
    QPointer<QQmlComponent> used = row(0)->property("sourceComponent").value<QQmlComponent *>();
    QVERIFY(used);
    renderer.reset();
    // The components belong to the renderer and go with it at once, while the items made from them
    // live on in their loaders.
    QVERIFY(used.isNull());
    flushDeletions();
    // What was drawn stays drawn and the window keeps rendering.
    QCOMPARE(describe(row(0)), QStringLiteral("[[a · ([b + c])] = {d / e}]"));
    QVERIFY(!window->grabWindow().isNull());

    // A new renderer draws over the old items.
    renderer = std::make_unique<EquationRenderer>(engine.get(), stepRepeater, choiceOfFour,
                                                  solvedRepeater);
    renderer->showSteps({l.equation("a=b")});
    renderer->showChoices({l.equation("a=b-c")});
    flushDeletions();
    QCOMPARE(describe(row(0)), QStringLiteral("[a = b]"));
    QCOMPARE(describe(answer(0)), QStringLiteral("[a = [b - c]]"));
}

void tst_Renderer::screenshotShowsTheFormula() {
    Letters l;
    const VarPtr x = l["x"];
    renderer->setHighlight(x, QColor(Qt::red));
    renderer->showSteps({l.equation("a*(x+b)=c-(d-e)"), l.equation("(x+b)/c=sqrt(d*e)"),
                         l.equation("(a+x)^2=b/(c+d)*e"), l.equation("x=2.5*a+3")});
    renderer->showChoices({l.equation("x=a+b"), l.equation("x=(a-b)/(c*d)")});
    settle(window.get());
    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tst_renderer.png"));
    QVERIFY(TestUi::saveScreenshot(window.get(), path));
    qInfo("screenshot: %s", qPrintable(path));

    // Items are measured in logical pixels and the grabbed image in device pixels. At a ratio of 2
    // an item at x = 10 starts in image column 20.
    const qreal dpr = image.devicePixelRatio();
    const auto countPixels = [&](QQuickItem *item, auto predicate) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        int n = 0;
        for (int y = int(r.top() * dpr); y < int(r.bottom() * dpr); ++y)
            for (int px = int(r.left() * dpr); px < int(r.right() * dpr); ++px)
                if (predicate(QColor(image.pixel(px, y))))
                    ++n;
        return n;
    };
    const auto red = [](const QColor &c) {
        // Strict on purpose: only strokes close to full red count. A red edge blended half with
        // white has 128 for green and blue and is left out.
        return c.red() > 180 && c.green() < 90 && c.blue() < 90;
    };
    // Thin antialiased strokes come out light blue.
    const auto blue = [](const QColor &c) {
        // Looser than the red test: blue blended half with white is (128, 128, 255) and still
        // counts, while white, grey and black fail because no channel stands out.
        return c.blue() > 150 && c.blue() > c.red() + 50 && c.blue() > c.green() + 50;
    };

    // The unknown is painted red, the letters around it blue.
    QQuickItem *product = itemOf(child(itemOf(row(0)), "leftLoader"));
    QQuickItem *brackets = itemOf(child(product, "rightLoader"));
    QQuickItem *sum = itemOf(child(brackets, "contentLoader"));
    QQuickItem *xItem = itemOf(child(sum, "leftLoader"));
    QVERIFY(countPixels(xItem, red) > 20);
    QCOMPARE(countPixels(itemOf(child(sum, "rightLoader")), red), 0);
    QVERIFY(countPixels(itemOf(child(sum, "rightLoader")), blue) > 20);
    // The brackets are painted to the left of their content.
    QQuickItem *content = child(brackets, "contentLoader");
    // The area of the brackets includes their content, so the blue of the letters inside is
    // subtracted and what remains comes from the bracket strokes.
    const int bracketPixels = countPixels(brackets, blue) - countPixels(content, blue);
    QVERIFY2(bracketPixels > 20, qPrintable(QString::number(bracketPixels)));
    // The fraction bar: a blue line across the fraction, between numerator and denominator.
    QQuickItem *fraction = itemOf(child(itemOf(row(1)), "leftLoader"));
    QQuickItem *top = child(fraction, "topLoader");
    // The bar is 9 pixels high and follows the numerator, so its middle lies 4.5 pixels below the
    // numerator's bottom edge.
    const int barY = int((fraction->mapToScene(QPointF(0, top->height() + 4.5)).y()) * dpr);
    int barPixels = 0;
    const QRectF fr = fraction->mapRectToScene(QRectF(0, 0, fraction->width(), fraction->height()));
    for (int px = int(fr.left() * dpr); px < int(fr.right() * dpr); ++px)
        for (int y = barY - 1; y <= barY + 1; ++y)
            if (blue(QColor(image.pixel(px, y)))) {
                ++barPixels;
                // Each column counts once, however many of its three rows are blue, so the sum can
                // be compared with the fraction's width. The three rows allow for rounding to
                // whole pixels.
                break;
            }
    // A tenth of the width may be missing, which leaves room for faint ends of the line.
    QVERIFY2(barPixels >= int(fraction->width() * dpr * 0.9),
             qPrintable(QStringLiteral("%1 of %2").arg(barPixels).arg(fraction->width())));
    // The multiplication sign shows something (the font's dot), not an empty box or gap.
    QQuickItem *sign = nullptr;
    // Searches the whole product, nested elements included. That is enough here because a*(x+b)
    // holds a single multiplication sign.
    for (QQuickItem *c : product->findChildren<QQuickItem *>())
        if (c->property("text").toString() == QString(kDot))
            sign = c;
    QVERIFY(sign);
    const int dotPixels = countPixels(sign, blue);
    // The lower limit catches a missing glyph and the upper one a filled or framed box. Both count
    // device pixels, so they depend on the ratio of the screen.
    QVERIFY2(dotPixels > 3 && dotPixels < 120, qPrintable(QString::number(dotPixels)));
}

// Makes the application object and runs the slots. The class is declared in a source file, so the
// generated moc code has to be included below it.
QTEST_MAIN(tst_Renderer)
#include "tst_renderer.moc"
