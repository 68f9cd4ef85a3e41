// SPDX-License-Identifier: GPL-3.0-or-later
// The formula item alone: a document that holds nothing but FormulaItems, with the real element
// documents from the resources, in a plain window without the program's font loader.

#include "../model/TreeBuilder.h"
#include "TestSupport.h"
#include "formula/FormulaItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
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

#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <unordered_set>

extern Q_CORE_EXPORT quintptr qtHookData[];

using namespace TreeBuilder;

namespace {
const QChar kDot(0x0095);
// A qrc: address, so that the warning guard also watches these documents.
const QUrl kWindowUrl(QStringLiteral("qrc:/tests/FormulaWindow.qml"));
const QUrl kFormulaUrl(QStringLiteral("qrc:/tests/Formula.qml"));

const char kWindowDocument[] = R"(
import QtQuick 2.9
import QtQuick.Window 2.2
Window {
    visible: true
    width: 900
    height: 1000
    color: "white"
    Column {
        objectName: "column"
        x: 20
        y: 20
        spacing: 20
    }
}
)";
const char kFormulaDocument[] = R"(
import Pelomar 1.0
FormulaItem {}
)";
// A text like the elements' own, for the sizes the test works out by itself.
const char kProbeDocument[] = R"(
import QtQuick 2.9
Text {}
)";

// The element an operand holder of an element holds.
QQuickItem *itemOf(QQuickItem *holder) {
    return holder ? holder->childItems().value(0) : nullptr;
}

QString documentOf(QQuickItem *item) {
    QQmlContext *context = qmlContext(item);
    return context ? context->baseUrl().fileName() : QString();
}

QQuickItem *child(QQuickItem *item, const char *name) {
    return item ? item->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// The top element of the formula's drawing, its only child item.
QQuickItem *drawingOf(QQuickItem *formula) {
    const QList<QQuickItem *> items = formula->childItems();
    return items.size() == 1 ? items.first() : nullptr;
}

QString colourNote(const QColor &colour, const QColor &plain) {
    if (colour == plain)
        return QString();
    if (colour == QColor(Qt::red))
        return QStringLiteral("!red");
    return QLatin1Char('!') + colour.name();
}

QString describe(QQuickItem *element);

// What an operand holder shows; "-" for an empty one.
QString describeHolder(QQuickItem *holder) {
    QQuickItem *item = itemOf(holder);
    return item ? describe(item) : QStringLiteral("-");
}

// A drawing written back as text: [l op r] for the operator element (the multiplication sign
// U+0095 as "·"), {t / b} a fraction, sqrt{r} a root, {b}^{e} a power, (c) brackets, a leaf
// as its text; "!red" or "!#rrggbb" after a part that is not in its plain colour (blue, black
// for numbers).
QString describe(QQuickItem *item) {
    const QString document = documentOf(item);
    const QColor blue(Qt::blue);
    if (document == QLatin1String("ElementAddMulSub.qml")) {
        QString op = item->property("operator").toString();
        if (op == QString(kDot))
            op = QStringLiteral("·");
        op += colourNote(item->property("signColor").value<QColor>(), blue);
        return QStringLiteral("[%1 %2 %3]")
            .arg(describeHolder(child(item, "leftLoader")), op,
                 describeHolder(child(item, "rightLoader")));
    }
    if (document == QLatin1String("ElementDiv.qml"))
        return QStringLiteral("{%1 /%2 %3}")
            .arg(describeHolder(child(item, "topLoader")),
                 colourNote(item->property("barColor").value<QColor>(), blue),
                 describeHolder(child(item, "bottomLoader")));
    if (document == QLatin1String("ElementRoot.qml"))
        return QStringLiteral("sqrt%1{%2}")
            .arg(colourNote(item->property("signColor").value<QColor>(), blue),
                 describeHolder(child(item, "rootLoader")));
    if (document == QLatin1String("ElementPow.qml"))
        return QStringLiteral("{%1}^{%2}")
            .arg(describeHolder(child(item, "bottomLoader")),
                 describeHolder(child(item, "topLoader")));
    if (document == QLatin1String("ElementBrackets.qml"))
        return QStringLiteral("(%1)").arg(describeHolder(child(item, "contentLoader"))) +
               colourNote(item->property("bracketColor").value<QColor>(), blue);
    if (document == QLatin1String("ElementConstant.qml"))
        return item->property("text").toString() +
               colourNote(item->property("textColor").value<QColor>(), QColor(Qt::black));
    if (document == QLatin1String("ElementVariable.qml"))
        return item->property("text").toString() +
               colourNote(item->property("textColor").value<QColor>(), blue);
    return QStringLiteral("?") + document;
}

QString describeFormula(QQuickItem *formula) {
    QQuickItem *drawing = drawingOf(formula);
    return drawing ? describe(drawing) : QStringLiteral("nothing");
}

// Every QObject made or destroyed in the process passes these hooks of QtCore (the ones
// debugging tools use), so a test can see whether anything piles up.
using ObjectHook = void (*)(QObject *);
ObjectHook previousAddHook = nullptr;
ObjectHook previousRemoveHook = nullptr;
std::mutex liveMutex;
std::unordered_set<QObject *> liveSet;
void objectAdded(QObject *o) {
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        liveSet.insert(o);
    }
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
long liveObjects() {
    std::lock_guard<std::mutex> lock(liveMutex);
    return long(liveSet.size());
}
// The objects a drawing consists of: items, their QML contexts and components. (Canvases
// make their painting helpers only once they have painted, which depends on frames.)
long liveDrawingObjects() {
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
// The components alive in the process.
QSet<QQmlComponent *> liveComponents() {
    std::lock_guard<std::mutex> lock(liveMutex);
    QSet<QQmlComponent *> components;
    for (QObject *o : liveSet)
        if (o->thread() == QCoreApplication::instance()->thread())
            if (auto *c = qobject_cast<QQmlComponent *>(o))
                components.insert(c);
    return components;
}
void installObjectHooks() {
    enum { AddQObject = 3, RemoveQObject = 4 };
    previousAddHook = reinterpret_cast<ObjectHook>(qtHookData[AddQObject]);
    previousRemoveHook = reinterpret_cast<ObjectHook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

void flushDeletions() {
    for (int round = 0; round < 100; ++round) {
        const long before = liveObjects();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (liveObjects() == before)
            break;
    }
}

// Lets positioners lay out, canvases paint and replaced drawings go.
void settle(QQuickWindow *window) {
    TestUi::settle(window);
    flushDeletions();
}

// Deleted items leave their QML contexts to the script engine's collector.
void collectAll(QQmlEngine *engine) {
    flushDeletions();
    engine->collectGarbage();
    flushDeletions();
}

// The text item of this very element (not one of a nested element).
QQuickItem *ownText(QQuickItem *element) {
    const auto all = element->findChildren<QQuickItem *>();
    for (QQuickItem *t : all)
        if (QByteArray(t->metaObject()->className()).startsWith("QQuickText") &&
            qmlContext(t) == qmlContext(element))
            return t;
    return nullptr;
}

// Hard-sized random equations: every operator, about four levels deep.
QList<EqPtr> randomEquations(std::mt19937 &rng, int count, Letters &letters) {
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

class tst_FormulaItem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void drawsTheTree_data();
    void drawsTheTree();
    void drawsExpertTrees_data();
    void drawsExpertTrees() { drawsTheTree(); }
    void implicitSizeIsTheDrawingsSize_data();
    void implicitSizeIsTheDrawingsSize();
    void nothingToDrawIsEmpty_data();
    void nothingToDrawIsEmpty();
    void drawsAnewOnlyWhenAPropertyChanges();
    void valuesGivenAtCreationAreDrawnOnce();
    void powerAndRootHugTheirOperands();
    void nodesOfUnknownKindDrawNothing();
    void variableIsRedByObject();
    void highlightColoursItsPart_data();
    void highlightColoursItsPart();
    void elementLook();
    void elementGeometry();
    void manyRedrawsKeepTheTreeAndTheComponentsFlat();
    void itemCanGoWhileItsOldDrawingWaits();
    void screenshotShowsTheFormula();
    void strokesLookTheSameWhenPaintedAgain();

private:
    // A new FormulaItem from the one-line document, at the end of the window's column.
    QQuickItem *newFormula(const QVariantMap &initial = {});
    static void show(QQuickItem *formula, const EqPtr &equation, const VarPtr &variable = {});
    QSizeF expectedSize(const ExprPtr &node, OperatorType parentType, bool isLeft);
    QSizeF expectedSize(const EqPtr &equation);
    QSizeF textSize(const QString &text, bool bold);

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQmlComponent> formulaComponent;
    std::unique_ptr<QQuickItem> probe;
    QQuickItem *column = nullptr;
    QList<QPointer<QQuickItem>> formulas;
};

void tst_FormulaItem::initTestCase() {
    QmlWarningGuard::install();
    installObjectHooks();
    FormulaItem::registerType();
    engine = std::make_unique<QQmlEngine>();
    QQmlComponent windowComponent(engine.get());
    windowComponent.setData(kWindowDocument, kWindowUrl);
    window.reset(qobject_cast<QQuickWindow *>(windowComponent.create()));
    QVERIFY2(window, qPrintable(windowComponent.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), 30000));
    column = window->findChild<QQuickItem *>(QStringLiteral("column"));
    QVERIFY(column);

    formulaComponent = std::make_unique<QQmlComponent>(engine.get());
    formulaComponent->setData(kFormulaDocument, kFormulaUrl);
    QVERIFY2(formulaComponent->isReady(), qPrintable(formulaComponent->errorString()));

    QQmlComponent probeComponent(engine.get());
    probeComponent.setData(kProbeDocument, QUrl(QStringLiteral("qrc:/tests/Probe.qml")));
    probe.reset(qobject_cast<QQuickItem *>(probeComponent.create()));
    QVERIFY2(probe, qPrintable(probeComponent.errorString()));
    // The font of the formulas, known to the font database before the probe uses it.
    const int font =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/Caroni-Regular.ttf"));
    QCOMPARE(QFontDatabase::applicationFontFamilies(font), QStringList{"Caroni"});
}

void tst_FormulaItem::init() {
    QmlWarningGuard::clear();
}

void tst_FormulaItem::cleanup() {
    for (const QPointer<QQuickItem> &formula : qAsConst(formulas))
        delete formula.data();
    formulas.clear();
    flushDeletions();
    const QStringList warnings = QmlWarningGuard::warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_FormulaItem::cleanupTestCase() {
    probe.reset();
    formulaComponent.reset();
    window.reset();
    flushDeletions();
    engine.reset();
}

QQuickItem *tst_FormulaItem::newFormula(const QVariantMap &initial) {
    QObject *object = initial.isEmpty() ? formulaComponent->create()
                                        : formulaComponent->createWithInitialProperties(initial);
    auto *formula = qobject_cast<QQuickItem *>(object);
    if (!formula) {
        qWarning("no formula item: %s", qPrintable(formulaComponent->errorString()));
        delete object;
        return nullptr;
    }
    formula->setParentItem(column);
    formulas.append(formula);
    return formula;
}

void tst_FormulaItem::show(QQuickItem *formula, const EqPtr &equation, const VarPtr &variable) {
    formula->setProperty("variable", QVariant::fromValue(variable));
    formula->setProperty("equation", QVariant::fromValue(equation));
}

// A text of the formulas: the embedded font at 25 pixels, letters bold.
QSizeF tst_FormulaItem::textSize(const QString &text, bool bold) {
    QFont font(QStringLiteral("Caroni"));
    font.setPixelSize(25);
    font.setBold(bold);
    probe->setProperty("font", font);
    probe->setProperty("text", text);
    return {probe->implicitWidth(), probe->implicitHeight()};
}

// The size a node's drawing must have, worked out from the sizes of its texts by the layout
// rules of the elements: operands beside their sign (20 wide) and centred on the taller one,
// numerator over a 9-pixel bar over denominator, the radicand 18 right of and 10 below the
// sign with the bar 4 beyond it, the exponent at 0.6 of its size raised by half its height,
// brackets one content height / 4.5 wide on each side. A text cell is its text and 5 pixels
// on each side.
QSizeF tst_FormulaItem::expectedSize(const ExprPtr &node, OperatorType parentType, bool isLeft) {
    if (node.isNull())
        return {0, 0};
    if (const auto c = node.dynamicCast<Constant>()) {
        const QSizeF t = textSize(QString::number(c->value()), false);
        return {t.width() + 10, t.height()};
    }
    if (const auto v = node.dynamicCast<Variable>()) {
        const QSizeF t = textSize(v->name(), true);
        return {t.width() + 10, t.height()};
    }
    const OpPtr o = node.dynamicCast<Operator>();
    const OperatorType type = o->type();
    QSizeF size;
    switch (type) {
    case OperatorType::ADD:
    case OperatorType::SUB:
    case OperatorType::MUL: {
        const QSizeF l = expectedSize(o->left(), type, true);
        const QSizeF r = expectedSize(o->right(), type, false);
        size = {l.width() + 20 + r.width(), qMax(l.height(), r.height())};
        break;
    }
    case OperatorType::DIV: {
        const QSizeF t = expectedSize(o->left(), type, true);
        const QSizeF b = expectedSize(o->right(), type, false);
        size = {qMax(t.width(), b.width()), t.height() + 9 + b.height()};
        break;
    }
    case OperatorType::SQT: {
        const QSizeF r = expectedSize(o->left(), type, true);
        size = {18 + r.width() + 4, 10 + r.height()};
        break;
    }
    case OperatorType::SQU: {
        const QSizeF e = expectedSize(o->right(), type, false);
        const QSizeF b = expectedSize(o->left(), type, true);
        size = {b.width() + 0.6 * e.width(), 0.3 * e.height() + b.height()};
        break;
    }
    default:
        return {0, 0};
    }
    const bool sum = type == OperatorType::ADD || type == OperatorType::SUB;
    const bool brackets = (parentType == OperatorType::MUL && sum) ||
                          (parentType == OperatorType::SUB && sum && !isLeft) ||
                          (parentType == OperatorType::SQU && isLeft);
    if (brackets)
        size.rwidth() += size.height() / 2.25;
    return size;
}

QSizeF tst_FormulaItem::expectedSize(const EqPtr &equation) {
    const QSizeF l = expectedSize(equation->left(), OperatorType::UNDEFINED, true);
    const QSizeF r = expectedSize(equation->right(), OperatorType::UNDEFINED, true);
    return {l.width() + 20 + r.width(), qMax(l.height(), r.height())};
}

void tst_FormulaItem::drawsTheTree_data() {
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
    QTest::newRow("a-(b+c)") << "a-(b+c)=d"
                             << "[[a - ([b + c])] = d]";
    QTest::newRow("a-(b-c)") << "a-(b-c)=d"
                             << "[[a - ([b - c])] = d]";
    QTest::newRow("a-b*c") << "a-b*c=d"
                           << "[[a - [b · c]] = d]";
    QTest::newRow("(a-b)+c") << "a-b+c=d"
                             << "[[[a - b] + c] = d]";
    QTest::newRow("(a+b)-c") << "(a+b)-c=d"
                             << "[[[a + b] - c] = d]";
    QTest::newRow("a+(b-c)") << "a+(b-c)=d"
                             << "[[a + [b - c]] = d]";
    QTest::newRow("side is a sum") << "a=b+c"
                                   << "[a = [b + c]]";
    QTest::newRow("(a+b)^2") << "(a+b)^2=c"
                             << "[{([a + b])}^{2} = c]";
    QTest::newRow("(a*b)^2") << "(a*b)^2=c"
                             << "[{([a · b])}^{2} = c]";
    QTest::newRow("(a^2)^3") << "(a^2)^3=c"
                             << "[{({a}^{2})}^{3} = c]";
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
    QTest::newRow("root draws only the radicand") << "sqrt(a+b;c)=d"
                                                  << "[sqrt{[a + b]} = d]";
    QTest::newRow("root in a product") << "a*sqrt(b-c)=d"
                                       << "[[a · sqrt{[b - c]}] = d]";
    QTest::newRow("root of a power") << "sqrt((a+b)^2)=c"
                                     << "[sqrt{{([a + b])}^{2}} = c]";
    QTest::newRow("constants") << "2.5*a=3"
                               << "[[2.5 · a] = 3]";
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

void tst_FormulaItem::drawsTheTree() {
    QFETCH(QString, equation);
    QFETCH(QString, drawn);
    Letters local;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, local.equation(equation));
    QCOMPARE(describeFormula(formula), drawn);
}

// The squares and roots of Expert tasks: brackets where a square needs them (around any
// operator as its base), none around a root's radicand, which the sign's bar groups.
void tst_FormulaItem::drawsExpertTrees_data() {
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
    QTest::newRow("square of a root") << "sqrt(a+b)^2=c"
                                      << "[{(sqrt{[a + b]})}^{2} = c]";
    QTest::newRow("nested roots") << "sqrt(sqrt(a)*b+c)=d"
                                  << "[sqrt{[[sqrt{a} · b] + c]} = d]";
    QTest::newRow("root over a root in a fraction") << "x=sqrt((a+b)/sqrt(c*d))"
                                                    << "[x = sqrt{{[a + b] / sqrt{[c · d]}}}]";
    QTest::newRow("square in a denominator") << "(a+b)/(c+d)^2=e"
                                             << "[{[a + b] / {([c + d])}^{2}} = e]";
    QTest::newRow("squares in a product and a difference") << "a*b^2-c^2=d"
                                                           << "[[[a · {b}^{2}] - {c}^{2}] = d]";
    QTest::newRow("square of a product times a sum") << "(a*b)^2*(c+d)=e"
                                                     << "[[{([a · b])}^{2} · ([c + d])] = e]";
}

void tst_FormulaItem::implicitSizeIsTheDrawingsSize_data() {
    QTest::addColumn<QString>("equation");
    QTest::newRow("letters") << "x=a";
    QTest::newRow("number") << "x=25";
    QTest::newRow("sum") << "a+b=c";
    QTest::newRow("operand centred on a fraction") << "a+b/c=d";
    QTest::newRow("fraction in fraction") << "a/(b/c)=(d/e)/f";
    QTest::newRow("fraction in fraction in fraction") << "x=(a/(b/c))/d";
    QTest::newRow("brackets in a product") << "a*(b+c)=d";
    QTest::newRow("brackets around a fraction's sum") << "x*((a+b)/c-d)=e";
    QTest::newRow("root") << "sqrt(a)=b";
    QTest::newRow("root over a fraction") << "sqrt((a+b)/c)=d";
    QTest::newRow("square") << "a^2=b";
    QTest::newRow("square of a sum") << "(a+b)^2=c";
    QTest::newRow("square of a fraction") << "(a/(b+c))^2=d";
    QTest::newRow("red variable") << "x*sqrt(b)=3";
    QTest::newRow("relation") << "a<=b-c";
    QTest::newRow("deep Hard step") << "(a+b)/(c-d*e)=sqrt(f/(g+h))*(i-j^2)";
}

// What the window lays its rows and buttons out by: the implicit size is the size of what is
// drawn, once the positioners inside have placed their children.
void tst_FormulaItem::implicitSizeIsTheDrawingsSize() {
    QFETCH(QString, equation);
    Letters l;
    const EqPtr eq = l.equation(equation);
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, eq, l["x"]);
    settle(window.get());
    const QSizeF expected = expectedSize(eq);
    const QSizeF implicit(formula->implicitWidth(), formula->implicitHeight());
    QVERIFY2(qAbs(implicit.width() - expected.width()) < 1e-6 &&
                 qAbs(implicit.height() - expected.height()) < 1e-6,
             qPrintable(QStringLiteral("%1 x %2, expected %3 x %4")
                            .arg(implicit.width())
                            .arg(implicit.height())
                            .arg(expected.width())
                            .arg(expected.height())));
    // Without a size of its own the item takes it.
    QCOMPARE(QSizeF(formula->width(), formula->height()), implicit);
    QQuickItem *drawing = drawingOf(formula);
    QVERIFY(drawing);
    QCOMPARE(drawing->position(), QPointF(0, 0));
}

void tst_FormulaItem::nothingToDrawIsEmpty_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("undefined") << QVariant();
    QTest::newRow("null equation") << QVariant::fromValue(EqPtr());
    QTest::newRow("not an equation") << QVariant(QStringLiteral("x=a+b"));
}

void tst_FormulaItem::nothingToDrawIsEmpty() {
    QFETCH(QVariant, value);
    Letters l;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, l.equation("x=a/b"));
    settle(window.get());
    QVERIFY(formula->implicitWidth() > 0);
    formula->setProperty("equation", value);
    QVERIFY(formula->childItems().isEmpty());
    QCOMPARE(formula->implicitWidth(), 0.0);
    QCOMPARE(formula->implicitHeight(), 0.0);
    QVERIFY(!formula->property("equation").isValid());
}

void tst_FormulaItem::drawsAnewOnlyWhenAPropertyChanges() {
    Letters l;
    const EqPtr first = l.equation("x+a=b");
    const EqPtr second = l.equation("x=b-a");
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    QSignalSpy equationSpy(formula, SIGNAL(equationChanged()));
    QSignalSpy variableSpy(formula, SIGNAL(variableChanged()));
    QSignalSpy highlightSpy(formula, SIGNAL(highlightChanged()));
    QSignalSpy colourSpy(formula, SIGNAL(highlightColorChanged()));
    QSignalSpy widthSpy(formula, SIGNAL(implicitWidthChanged()));

    show(formula, first, l["x"]);
    QPointer<QQuickItem> drawn = drawingOf(formula);
    QVERIFY(drawn);
    QCOMPARE(describeFormula(formula), QStringLiteral("[[x!red + a] = b]"));
    QCOMPARE(equationSpy.count(), 1);
    QCOMPARE(variableSpy.count(), 1);

    // The same values again: the drawing stays, nothing is signalled.
    const int widthChanges = widthSpy.count();
    show(formula, first, l["x"]);
    formula->setProperty("highlight", QVariant());
    formula->setProperty("highlightColor", QColor(Qt::red));
    // A highlight colour without a highlight shows nowhere.
    formula->setProperty("highlightColor", QColor(Qt::green));
    QCOMPARE(drawingOf(formula), drawn.data());
    QCOMPARE(equationSpy.count(), 1);
    QCOMPARE(variableSpy.count(), 1);
    QCOMPARE(highlightSpy.count(), 0);
    QCOMPARE(colourSpy.count(), 1);
    QCOMPARE(widthSpy.count(), widthChanges);

    // A new equation is drawn at once, in place of the old drawing.
    formula->setProperty("equation", QVariant::fromValue(second));
    QCOMPARE(equationSpy.count(), 2);
    QVERIFY(drawingOf(formula) != drawn.data());
    QCOMPARE(describeFormula(formula), QStringLiteral("[x!red = [b - a]]"));
    flushDeletions();
    QVERIFY(drawn.isNull());

    // So is a change of the variable, the highlight and (with a highlight) its colour.
    const auto redrawnBy = [&](const char *property, const QVariant &value) {
        QPointer<QQuickItem> before = drawingOf(formula);
        formula->setProperty(property, value);
        return drawingOf(formula) != before.data();
    };
    QVERIFY(redrawnBy("variable", QVariant::fromValue(l["a"])));
    QCOMPARE(describeFormula(formula), QStringLiteral("[x = [b - a!red]]"));
    QVERIFY(redrawnBy("highlight", QVariant::fromValue(second->right())));
    QCOMPARE(describeFormula(formula), QStringLiteral("[x = [b!#00ff00 -!#00ff00 a!red]]"));
    QVERIFY(redrawnBy("highlightColor", QColor(Qt::magenta)));
    QCOMPARE(describeFormula(formula), QStringLiteral("[x = [b!#ff00ff -!#ff00ff a!red]]"));
    QVERIFY(!redrawnBy("highlight", QVariant::fromValue(second->right())));
    QCOMPARE(variableSpy.count(), 2);
    QCOMPARE(highlightSpy.count(), 1);
    QCOMPARE(colourSpy.count(), 2);
}

// Values bound at creation are drawn when the item is complete, once: the item then has a
// single drawing and no earlier one waiting for deletion.
void tst_FormulaItem::valuesGivenAtCreationAreDrawnOnce() {
    Letters l;
    const EqPtr equation = l.equation("x*(a+b)=c");
    QQuickItem *formula =
        newFormula({{QStringLiteral("equation"), QVariant::fromValue(equation)},
                    {QStringLiteral("variable"), QVariant::fromValue(l["x"])},
                    {QStringLiteral("highlight"), QVariant::fromValue(equation->right())},
                    {QStringLiteral("highlightColor"), QColor(Qt::darkGreen)}});
    QVERIFY(formula);
    QCOMPARE(formula->children().size(), 1);
    QCOMPARE(describeFormula(formula), QStringLiteral("[[x!red · ([a + b])] = c!#008000]"));
    settle(window.get());
    const QSizeF expected = expectedSize(equation);
    QCOMPARE(QSizeF(formula->implicitWidth(), formula->implicitHeight()), expected);
}

// The exponent is small and sits at the upper right corner of its base, its middle level with
// the base's top; the root's sign ends at the foot of its radicand and its bar just beyond it.
void tst_FormulaItem::powerAndRootHugTheirOperands() {
    Letters l;
    for (const char *text : {"(a/b)^2=sqrt((c+d)/e)", "a^2=sqrt(b)"}) {
        QQuickItem *formula = newFormula();
        QVERIFY(formula);
        show(formula, l.equation(QLatin1String(text)));
        settle(window.get());
        QQuickItem *equation = drawingOf(formula);
        QQuickItem *power = itemOf(child(equation, "leftLoader"));
        QQuickItem *root = itemOf(child(equation, "rightLoader"));
        QCOMPARE(documentOf(power), QStringLiteral("ElementPow.qml"));
        QCOMPARE(documentOf(root), QStringLiteral("ElementRoot.qml"));

        QQuickItem *base = child(power, "bottomLoader");
        QQuickItem *exponent = child(power, "topLoader");
        const qreal scale = exponent->scale();
        QVERIFY(scale > 0.4 && scale < 0.8);
        QVERIFY(base->height() > 20 && exponent->height() > 20);
        QCOMPARE(exponent->x(), base->width());
        QCOMPARE(exponent->y(), 0.0);
        QCOMPARE(base->y(), exponent->height() * scale / 2);
        QCOMPARE(power->width(), base->width() + exponent->width() * scale);
        QCOMPARE(power->height(), base->y() + base->height());

        QQuickItem *radicand = child(root, "rootLoader");
        QQuickItem *sign = radicand->parentItem();
        QVERIFY(radicand->height() > 20);
        QCOMPARE(sign->height(), radicand->y() + radicand->height());
        QCOMPARE(sign->width(), radicand->x() + radicand->width() + 4);
        QCOMPARE(root->height(), sign->height());
    }
}

void tst_FormulaItem::nodesOfUnknownKindDrawNothing() {
    Letters l;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    // An operator of no known type draws neither itself nor anything below it, not even
    // the brackets its place would call for; its siblings are drawn as usual.
    show(formula,
         QSharedPointer<Equation>::create(
             Equation::RelationType::EQUAL, mul(l["a"], op(99, add(l["b"], l["c"]), l["d"])),
             squ(op(OperatorType::UNDEFINED, l["e"], l["f"]), l["g"])));
    QCOMPARE(describeFormula(formula), QStringLiteral("[[a · -] = {-}^{g}]"));

    // A null side as well.
    show(formula,
         QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, l["a"], ExprPtr()));
    QCOMPARE(describeFormula(formula), QStringLiteral("[a = -]"));
}

// The variable is red wherever that very object stands: in the clones of a task's equation,
// which share their leaves, but not in another variable of the same name.
void tst_FormulaItem::variableIsRedByObject() {
    Letters l;
    const EqPtr first = l.equation("x*(a+b)=c-x");
    const EqPtr second = first->clone();
    const EqPtr third =
        QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, variable("x"), l["x"]);
    const QString red = QStringLiteral("[[x!red · ([a + b])] = [c - x!red]]");
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, first, l["x"]);
    QCOMPARE(describeFormula(formula), red);
    show(formula, second, l["x"]);
    QCOMPARE(describeFormula(formula), red);
    show(formula, third, l["x"]);
    QCOMPARE(describeFormula(formula), QStringLiteral("[x = x!red]"));

    // Not a variable, or none: every letter blue.
    show(formula, first, VarPtr());
    QCOMPARE(describeFormula(formula), QStringLiteral("[[x · ([a + b])] = [c - x]]"));
    formula->setProperty("variable", QVariant::fromValue(first->left()));
    QCOMPARE(describeFormula(formula), QStringLiteral("[[x · ([a + b])] = [c - x]]"));
    QVERIFY(!formula->property("variable").isValid());
}

void tst_FormulaItem::highlightColoursItsPart_data() {
    QTest::addColumn<QString>("equation");
    // The node to highlight, by its place: l and r for the sides, then 0 and 1 for the
    // operands on the way down.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("a letter") << "x=a+b"
                              << "r0"
                              << "[x!red = [a!#008000 + b]]";
    QTest::newRow("a number") << "x=2*a"
                              << "r0"
                              << "[x!red = [2!#008000 · a]]";
    QTest::newRow("a sum with its brackets") << "x=a*(b+c)"
                                             << "r1"
                                             << "[x!red = [a · ([b!#008000 +!#008000 "
                                                "c!#008000])!#008000]]";
    QTest::newRow("a fraction, the variable staying red")
        << "x/(a-b)=c"
        << "l"
        << "[{x!red /!#008000 [a!#008000 -!#008000 b!#008000]} = c]";
    QTest::newRow("a root") << "sqrt(a)=x"
                            << "l"
                            << "[sqrt!#008000{a!#008000} = x!red]";
    QTest::newRow("a power's base") << "(a+b)^2=x"
                                    << "l0"
                                    << "[{([a!#008000 +!#008000 b!#008000])!#008000}^{2} = x!red]";
    QTest::newRow("a whole side") << "x=a-b"
                                  << "r"
                                  << "[x!red = [a!#008000 -!#008000 b!#008000]]";
}

void tst_FormulaItem::highlightColoursItsPart() {
    QFETCH(QString, equation);
    QFETCH(QString, path);
    QFETCH(QString, drawn);
    Letters l;
    const EqPtr eq = l.equation(equation);
    ExprPtr node = path.startsWith(QLatin1Char('l')) ? eq->left() : eq->right();
    for (const QChar step : path.mid(1))
        node = step == QLatin1Char('0') ? asOperator(node)->left() : asOperator(node)->right();
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    formula->setProperty("highlightColor", QColor(Qt::darkGreen));
    formula->setProperty("highlight", QVariant::fromValue(node));
    show(formula, eq, l["x"]);
    QCOMPARE(describeFormula(formula), drawn);
}

void tst_FormulaItem::elementLook() {
    Letters l;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, l.equation("x*sqrt(b)=3"), l["x"]);
    QQuickItem *top = drawingOf(formula);
    QVERIFY(top);
    QQuickItem *product = itemOf(child(top, "leftLoader"));
    QQuickItem *x = itemOf(child(product, "leftLoader"));
    QQuickItem *root = itemOf(child(product, "rightLoader"));
    QQuickItem *b = itemOf(child(root, "rootLoader"));
    QQuickItem *three = itemOf(child(top, "rightLoader"));
    QVERIFY(x && root && b && three);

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
        QQuickItem *t = ownText(e.element);
        QVERIFY(t);
        QCOMPARE(t->property("text").toString(), e.text);
        // The embedded font, though this document loads no font of its own.
        const QFont font = t->property("font").value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Caroni"));
        QCOMPARE(font.pixelSize(), 25);
        QCOMPARE(font.bold(), e.bold);
        QCOMPARE(t->property("color").value<QColor>(), e.colour);
        // The text cell leaves 5 pixels on each side of the glyphs.
        QCOMPARE(t->width(), t->property("implicitWidth").toReal() + 10);
    }

    // The product's sign is U+0095 in the embedded font, blue.
    QQuickItem *sign = ownText(product);
    QVERIFY(sign);
    QCOMPARE(sign->property("text").toString(), QString(kDot));
    QCOMPARE(sign->property("font").value<QFont>().family(), QStringLiteral("Caroni"));
    QCOMPARE(sign->property("color").value<QColor>(), QColor(Qt::blue));
    QCOMPARE(sign->width(), 20.0);

    // The root's index is always "2".
    QQuickItem *index = ownText(root);
    QVERIFY(index);
    QCOMPARE(index->property("text").toString(), QStringLiteral("2"));
}

void tst_FormulaItem::elementGeometry() {
    Letters l;
    QList<QQuickItem *> rows;
    for (const char *text : {"a+b/c=d", "(a+b+c)/d=e", "a*(b/c-d)=e"}) {
        QQuickItem *formula = newFormula();
        QVERIFY(formula);
        show(formula, l.equation(QLatin1String(text)));
        rows.append(drawingOf(formula));
    }
    settle(window.get());

    // a + b/c: the row is as high as the fraction, "a" and the sign centred on it.
    {
        QQuickItem *sum = itemOf(child(rows[0], "leftLoader"));
        QQuickItem *aHolder = child(sum, "leftLoader");
        QQuickItem *fractionHolder = child(sum, "rightLoader");
        QQuickItem *fraction = itemOf(fractionHolder);
        QVERIFY(fraction);
        QVERIFY(fraction->height() > aHolder->height());
        QCOMPARE(sum->height(), fraction->height());
        QCOMPARE(aHolder->y(), (fraction->height() - aHolder->height()) / 2);
        QCOMPARE(fractionHolder->y(), 0.0);
        QCOMPARE(sum->width(), aHolder->width() + 20 + fractionHolder->width());
        // The fraction: numerator, 9-pixel bar, denominator.
        QQuickItem *top = child(fraction, "topLoader");
        QQuickItem *bottom = child(fraction, "bottomLoader");
        QCOMPARE(fraction->height(), top->height() + 9 + bottom->height());
    }
    // A numerator wider than its denominator stands at x = 0, the denominator centred,
    // the bar as wide as the numerator.
    {
        QQuickItem *fraction = itemOf(child(rows[1], "leftLoader"));
        QQuickItem *top = child(fraction, "topLoader");
        QQuickItem *bottom = child(fraction, "bottomLoader");
        QVERIFY(top->width() > bottom->width());
        QCOMPARE(top->x(), 0.0);
        QCOMPARE(bottom->x(), (top->width() - bottom->width()) / 2);
        QCOMPARE(fraction->width(), top->width());
        QQuickItem *bar = nullptr;
        for (QQuickItem *c : fraction->findChildren<QQuickItem *>())
            if (QByteArray(c->metaObject()->className()).startsWith("QQuickCanvasItem") &&
                c->parentItem() == top->parentItem())
                bar = c;
        QVERIFY(bar);
        QCOMPARE(bar->width(), top->width());
    }
    // Brackets are as high as their content and one content height / 2.25 wider.
    {
        QQuickItem *product = itemOf(child(rows[2], "leftLoader"));
        QQuickItem *brackets = itemOf(child(product, "rightLoader"));
        QCOMPARE(documentOf(brackets), QStringLiteral("ElementBrackets.qml"));
        QQuickItem *content = child(brackets, "contentLoader");
        const qreal h = content->height();
        QVERIFY(h > 30);
        QCOMPARE(brackets->height(), h);
        QCOMPARE(brackets->width(), content->width() + h / 2.25);
        QCOMPARE(content->x(), h / 4.5);
        // The content is the whole difference, not a zero-sized stand-in.
        QCOMPARE(content->width(), itemOf(content)->width());
        QVERIFY(content->width() > 50);
    }
}

// Thousands of steps are drawn in a long session: every drawing goes once it is replaced, and
// all formulas of an engine share one component per element document.
void tst_FormulaItem::manyRedrawsKeepTheTreeAndTheComponentsFlat() {
    std::mt19937 rng(7);
    Letters l;
    const QList<EqPtr> first = randomEquations(rng, 10, l);
    const QList<EqPtr> second = randomEquations(rng, 10, l);
    QList<QQuickItem *> items;
    for (int i = 0; i < first.size(); ++i) {
        items.append(newFormula());
        QVERIFY(items.last());
    }
    const auto drawAll = [&](const QList<EqPtr> &equations) {
        for (int i = 0; i < items.size(); ++i)
            show(items[i], equations[i], l.all().first());
    };
    drawAll(first);
    drawAll(second);
    settle(window.get());
    collectAll(engine.get());
    // Counted before the drawing is described: that makes the QML context objects of its
    // elements, which exist only when asked for.
    const long objectsAfterFirst = liveDrawingObjects();
    const QString firstDrawing = describeFormula(items.last());
    const QSet<QQmlComponent *> components = liveComponents();

    for (int round = 0; round < 300; ++round) {
        drawAll(round % 2 ? second : first);
        if (round % 3 == 0)
            flushDeletions(); // and sometimes several redraws before the deletions run
        if (round % 100 == 99) {
            collectAll(engine.get());
            qInfo("after %d redraws of %d formulas: %ld live items, contexts and components",
                  round + 1, int(items.size()), liveDrawingObjects());
        }
    }
    settle(window.get());
    collectAll(engine.get());
    QCOMPARE(liveDrawingObjects(), objectsAfterFirst);
    QCOMPARE(describeFormula(items.last()), firstDrawing);
    QCOMPARE(liveComponents(), components);
    qInfo("%ld live objects, %d components", objectsAfterFirst, int(components.size()));
}

// The item may go while a drawing it replaced still waits for deletion, and before the
// engine: nothing is deleted twice or used afterwards (run under AddressSanitizer).
void tst_FormulaItem::itemCanGoWhileItsOldDrawingWaits() {
    Letters l;
    QPointer<QQuickItem> formula = newFormula();
    QVERIFY(formula);
    show(formula, l.equation("a*(b+c)=d/e"));
    QPointer<QQuickItem> old = drawingOf(formula);
    show(formula, l.equation("a=d/e/(b+c)"));
    QVERIFY(old);
    delete formula.data();
    QVERIFY(old.isNull());
    flushDeletions();
    QVERIFY(!window->grabWindow().isNull());

    // A formula made in C++ draws through the engine of the document it is put in.
    auto *made = new FormulaItem(column);
    formulas.append(made);
    show(made, l.equation("a=b-c"));
    QCOMPARE(describeFormula(made), QStringLiteral("[a = [b - c]]"));
}

void tst_FormulaItem::screenshotShowsTheFormula() {
    Letters l;
    const VarPtr x = l["x"];
    QList<QQuickItem *> rows;
    for (const char *text :
         {"a*(x+b)=c-(d-e)", "(x+b)/c=sqrt(d*e)", "(a+x)^2=b/(c+d)*e", "x=2.5*a+3"}) {
        QQuickItem *formula = newFormula();
        QVERIFY(formula);
        show(formula, l.equation(QLatin1String(text)), x);
        rows.append(drawingOf(formula));
    }
    settle(window.get());
    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("tst_formulaitem.png"));
    QVERIFY(TestUi::saveScreenshot(window.get(), path));
    qInfo("screenshot: %s", qPrintable(path));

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
        return c.red() > 180 && c.green() < 90 && c.blue() < 90;
    };
    // Thin antialiased strokes come out light blue.
    const auto blue = [](const QColor &c) {
        return c.blue() > 150 && c.blue() > c.red() + 50 && c.blue() > c.green() + 50;
    };

    // The unknown is painted red, the letters around it blue.
    QQuickItem *product = itemOf(child(rows[0], "leftLoader"));
    QQuickItem *brackets = itemOf(child(product, "rightLoader"));
    QQuickItem *sum = itemOf(child(brackets, "contentLoader"));
    QQuickItem *xItem = itemOf(child(sum, "leftLoader"));
    QVERIFY(countPixels(xItem, red) > 20);
    QCOMPARE(countPixels(itemOf(child(sum, "rightLoader")), red), 0);
    QVERIFY(countPixels(itemOf(child(sum, "rightLoader")), blue) > 20);
    // The brackets are painted to the left of their content.
    QQuickItem *content = child(brackets, "contentLoader");
    const int bracketPixels = countPixels(brackets, blue) - countPixels(content, blue);
    QVERIFY2(bracketPixels > 20, qPrintable(QString::number(bracketPixels)));
    // The fraction bar: a blue line across the fraction, between numerator and denominator.
    QQuickItem *fraction = itemOf(child(rows[1], "leftLoader"));
    QQuickItem *top = child(fraction, "topLoader");
    const int barY = int((fraction->mapToScene(QPointF(0, top->height() + 4.5)).y()) * dpr);
    int barPixels = 0;
    const QRectF fr = fraction->mapRectToScene(QRectF(0, 0, fraction->width(), fraction->height()));
    for (int px = int(fr.left() * dpr); px < int(fr.right() * dpr); ++px)
        for (int y = barY - 1; y <= barY + 1; ++y)
            if (blue(QColor(image.pixel(px, y)))) {
                ++barPixels;
                break;
            }
    QVERIFY2(barPixels >= int(fraction->width() * dpr * 0.9),
             qPrintable(QStringLiteral("%1 of %2").arg(barPixels).arg(fraction->width())));
    // The multiplication sign shows something (the font's dot), not an empty box or gap.
    QQuickItem *sign = nullptr;
    for (QQuickItem *c : product->findChildren<QQuickItem *>())
        if (c->property("text").toString() == QString(kDot))
            sign = c;
    QVERIFY(sign);
    const int dotPixels = countPixels(sign, blue);
    QVERIFY2(dotPixels > 3 && dotPixels < 120, qPrintable(QString::number(dotPixels)));
}

// Brackets, roots and fraction bars are canvases that paint again at every size change; a
// paint over the last one would darken their strokes, so the look would depend on how often
// the layout settled.
void tst_FormulaItem::strokesLookTheSameWhenPaintedAgain() {
    Letters l;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, l.equation(QLatin1String("a*(x+b)=sqrt(c-d)/(e+f)")), l["x"]);
    settle(window.get());
    const QImage once = window->grabWindow();
    QVERIFY(!once.isNull());

    int canvases = 0;
    for (QQuickItem *item : formula->findChildren<QQuickItem *>()) {
        if (!item->inherits("QQuickCanvasItem"))
            continue;
        ++canvases;
        for (int paint = 0; paint < 3; ++paint) {
            QVERIFY(QMetaObject::invokeMethod(item, "requestPaint"));
            settle(window.get());
        }
    }
    // The brackets, the root and the fraction bar.
    QVERIFY2(canvases == 3, qPrintable(QString::number(canvases)));
    const QImage again = window->grabWindow();
    QCOMPARE(again.size(), once.size());
    int differing = 0;
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x)
            differing += once.pixel(x, y) != again.pixel(x, y) ? 1 : 0;
    QCOMPARE(differing, 0);
}

QTEST_MAIN(tst_FormulaItem)
#include "tst_formulaitem.moc"
