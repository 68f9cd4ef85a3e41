// SPDX-License-Identifier: GPL-3.0-or-later
// The formula item alone, in a plain window: what it lays out (the tree, the brackets, the
// colours), where it places the parts (axes, bars, boxes inside boxes) and what it paints.

#include "../model/TreeBuilder.h"
#include "TestSupport.h"
#include "formula/FormulaItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace TreeBuilder;
using Kind = FormulaBox::Kind;

namespace {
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

// Half a thousandth of a pixel: what is placed on one line lies on it exactly.
constexpr qreal kExact = 0.0005;

QString colourNote(const QColor &colour, const QColor &plain) {
    if (colour == plain)
        return QString();
    if (colour == QColor(Qt::red))
        return QStringLiteral("!red");
    return QLatin1Char('!') + colour.name();
}

// The signs as the tests write them.
QString plainSign(const QString &drawn) {
    if (drawn == QString(QChar(0x2212)))
        return QStringLiteral("-");
    if (drawn == QString(QChar(0x2265)))
        return QStringLiteral(">=");
    if (drawn == QString(QChar(0x2264)))
        return QStringLiteral("<=");
    if (drawn == QString(QChar(0x0095)))
        return QStringLiteral("·");
    return drawn;
}

// A layout written back as text: [l op r] a row, {t / b} a fraction, sqrt{r} a root, {b}^{e}
// a power, (c) brackets, a leaf as its text, "-" a part that draws nothing; "!red" or
// "!#rrggbb" after a part that is not in its plain colour (blue, black for numbers).
QString describe(const FormulaBox &box) {
    const QColor blue(Qt::blue);
    switch (box.kind) {
    case Kind::Row:
        if (box.children.size() != 3)
            return QStringLiteral("-");
        return QStringLiteral("[%1 %2 %3]")
            .arg(describe(box.children[0]),
                 plainSign(box.children[1].text) + colourNote(box.children[1].colour, blue),
                 describe(box.children[2]));
    case Kind::Fraction:
        return QStringLiteral("{%1 /%2 %3}")
            .arg(describe(box.children[0]), colourNote(box.colour, blue),
                 describe(box.children[1]));
    case Kind::Root:
        return QStringLiteral("sqrt%1{%2}")
            .arg(colourNote(box.colour, blue), describe(box.children[0]));
    case Kind::Power:
        return QStringLiteral("{%1}^{%2}")
            .arg(describe(box.children[0]), describe(box.children[1]));
    case Kind::Brackets:
        return QStringLiteral("(%1)").arg(describe(box.children[0])) + colourNote(box.colour, blue);
    case Kind::Number:
        return box.text + colourNote(box.colour, QColor(Qt::black));
    case Kind::Letter:
    case Kind::Sign:
        return box.text + colourNote(box.colour, blue);
    }
    return QStringLiteral("?");
}

FormulaBox layoutOf(QQuickItem *formula) {
    auto *item = qobject_cast<FormulaItem *>(formula);
    return item ? item->layoutInItem() : FormulaBox();
}

QString describeFormula(QQuickItem *formula) {
    const FormulaBox box = layoutOf(formula);
    return box.children.empty() ? QStringLiteral("nothing") : describe(box);
}

bool inside(const QRectF &inner, const QRectF &outer) {
    return inner.left() >= outer.left() - kExact && inner.top() >= outer.top() - kExact &&
           inner.right() <= outer.right() + kExact && inner.bottom() <= outer.bottom() + kExact;
}

QString rectText(const QRectF &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isEmptyPart(const FormulaBox &box) {
    return box.kind == Kind::Row && box.children.empty();
}

// Every rule of the box layout, for the box and all inside it; the first broken one, or an
// empty text.
QString brokenRule(const FormulaBox &box) {
    for (const FormulaBox &child : box.children) {
        if (isEmptyPart(child))
            continue;
        if (!inside(child.rect, box.rect))
            return QStringLiteral("%1 sticks out of %2").arg(describe(child), describe(box)) +
                   QStringLiteral(": %1 in %2").arg(rectText(child.rect), rectText(box.rect));
        const QString inner = brokenRule(child);
        if (!inner.isEmpty())
            return inner;
    }
    switch (box.kind) {
    case Kind::Row:
        // Operands and sign on the row's axis.
        for (const FormulaBox &child : box.children)
            if (!isEmptyPart(child) && qAbs(child.axis - box.axis) > kExact)
                return QStringLiteral("%1 is off the axis of %2 by %3")
                    .arg(describe(child), describe(box))
                    .arg(child.axis - box.axis);
        break;
    case Kind::Fraction: {
        // Numerator above the bar, denominator below, both centred on it.
        const FormulaBox &top = box.children[0];
        const FormulaBox &bottom = box.children[1];
        if (!(top.rect.bottom() < box.axis - 1) || !(bottom.rect.top() > box.axis + 1))
            return QStringLiteral("%1 does not clear its bar").arg(describe(box));
        if (qAbs(top.rect.center().x() - box.rect.center().x()) > kExact ||
            qAbs(bottom.rect.center().x() - box.rect.center().x()) > kExact)
            return QStringLiteral("%1 is not centred").arg(describe(box));
        break;
    }
    case Kind::Root: {
        // The sign covers its radicand with room above and to the left.
        const FormulaBox &radicand = box.children[0];
        if (!(radicand.rect.top() > box.rect.top() + 2) ||
            !(radicand.rect.left() > box.rect.left() + 8))
            return QStringLiteral("%1 does not cover its radicand").arg(describe(box));
        break;
    }
    case Kind::Power: {
        // Smaller, touching the base's box at its upper right, raised beside its top.
        const FormulaBox &base = box.children[0];
        const FormulaBox &exponent = box.children[1];
        if (qAbs(exponent.rect.left() - base.rect.right()) > kExact)
            return QStringLiteral("%1: the exponent does not touch its base").arg(describe(box));
        if (!(exponent.rect.top() < base.rect.top() && exponent.rect.bottom() > base.rect.top()))
            return QStringLiteral("%1: the exponent is not at the upper right").arg(describe(box));
        if (exponent.level != base.level + 1)
            return QStringLiteral("%1: the exponent is not smaller").arg(describe(box));
        break;
    }
    case Kind::Brackets: {
        // As far above the axis as below it, and beyond the content.
        if (qAbs((box.axis - box.rect.top()) - (box.rect.bottom() - box.axis)) > kExact)
            return QStringLiteral("%1 is not symmetric about its axis").arg(describe(box));
        const QRectF content = box.children[0].rect;
        if (!(content.top() > box.rect.top() && content.bottom() < box.rect.bottom()))
            return QStringLiteral("%1 does not enclose its content").arg(describe(box));
        break;
    }
    default:
        break;
    }
    return QString();
}

void collect(const FormulaBox &box, Kind kind, QList<FormulaBox> &found) {
    box.visit([&](const FormulaBox &part) {
        if (part.kind == kind)
            found.append(part);
    });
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
    void geometry_data();
    void geometry();
    void fitScaleShrinksTheWholeFormula();
    void nothingToDrawIsEmpty_data();
    void nothingToDrawIsEmpty();
    void drawsAnewOnlyWhenAPropertyChanges();
    void valuesGivenAtCreationAreTaken();
    void nodesOfUnknownKindDrawNothing();
    void variableIsRedByObject();
    void highlightColoursItsPart_data();
    void highlightColoursItsPart();
    void screenshotShowsTheFormula();
    void looksTheSameWhenPaintedAgain();

private:
    // A new FormulaItem from the one-line document, at the end of the window's column.
    QQuickItem *newFormula(const QVariantMap &initial = {});
    static void show(QQuickItem *formula, const EqPtr &equation, const VarPtr &variable = {});

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQmlComponent> formulaComponent;
    QQuickItem *column = nullptr;
    QList<QPointer<QQuickItem>> formulas;
};

void tst_FormulaItem::initTestCase() {
    QmlWarningGuard::install();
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
}

void tst_FormulaItem::init() {
    QmlWarningGuard::clear();
}

void tst_FormulaItem::cleanup() {
    for (const QPointer<QQuickItem> &formula : qAsConst(formulas))
        delete formula.data();
    formulas.clear();
    const QStringList warnings = QmlWarningGuard::warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_FormulaItem::cleanupTestCase() {
    formulaComponent.reset();
    window.reset();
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

void tst_FormulaItem::geometry_data() {
    QTest::addColumn<QString>("equation");
    QTest::newRow("letters") << "x=a";
    QTest::newRow("a sum beside a fraction") << "a+b/c=d";
    QTest::newRow("sum over a number") << "a=(e-f+c/d)/b";
    QTest::newRow("fraction in fraction") << "a/(b/c)=(d/e)/f";
    QTest::newRow("fraction in fraction in fraction") << "x=(a/(b/c))/d";
    QTest::newRow("brackets around a fraction") << "x*(a/b+c)=d";
    QTest::newRow("brackets around a fraction's sum") << "x*((a+b)/c-d)=e";
    QTest::newRow("root over a fraction") << "sqrt((a+b)/c)=d";
    QTest::newRow("root over a fraction over a sum") << "d=sqrt((e+f)/(g*h))/(a+b)-c";
    QTest::newRow("square of a sum") << "(a+b)^2=c";
    QTest::newRow("square in a denominator") << "(a+b)/(c+d)^2=e";
    QTest::newRow("square of a fraction") << "(a/(b+c))^2=d";
    QTest::newRow("nested roots") << "sqrt(sqrt(a)*b+c)=d";
    QTest::newRow("root over a root in a fraction") << "x=sqrt((a+b)/sqrt(c*d))";
    QTest::newRow("exponent of an exponent") << "(a^2)^3=b";
    QTest::newRow("relation") << "a<=b-c";
    QTest::newRow("deep Hard step") << "(a+b)/(c-d*e)=sqrt(f/(g+h))*(i-j^2)";
}

// What a reader goes by: every operand of a row on one axis, the bar of a fraction on the
// axis of the row it stands in, each part inside the part it belongs to, the whole inside the
// item, at full size and at the smallest fit.
void tst_FormulaItem::geometry() {
    QFETCH(QString, equation);
    Letters l;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, l.equation(equation), l["x"]);
    for (const qreal scale : {1.0, 0.6}) {
        formula->setProperty("fitScale", scale);
        const FormulaBox box = layoutOf(formula);
        QVERIFY(!box.children.empty());
        const QString broken = brokenRule(box);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // The item is as large as the formula and all of it.
        const QRectF item(0, 0, formula->implicitWidth(), formula->implicitHeight());
        QVERIFY2(inside(box.rect, item), qPrintable(rectText(box.rect) + " in " + rectText(item)));
        QVERIFY(box.rect.width() > item.width() - 4 * scale &&
                box.rect.height() > item.height() - 4 * scale);
        QCOMPARE(formula->property("axis").toReal(), box.axis);
        // A fraction that is a side of the equation or an operand of a sum there has its bar on
        // the equation's axis.
        for (const FormulaBox &side : {box.children[0], box.children[2]}) {
            const FormulaBox *part = &side;
            while (part->kind == Kind::Row && part->children.size() == 3)
                part = &part->children[0];
            if (part->kind == Kind::Fraction)
                QVERIFY(qAbs(part->axis - box.axis) <= kExact);
        }
        // Brackets grow with what they hold: at least as tall as their content.
        QList<FormulaBox> brackets;
        collect(box, Kind::Brackets, brackets);
        for (const FormulaBox &b : qAsConst(brackets))
            QVERIFY(b.rect.height() > b.children[0].rect.height());
    }
}

// Drawn smaller, everything shrinks alike: the size, the axis, the pixel size.
void tst_FormulaItem::fitScaleShrinksTheWholeFormula() {
    Letters l;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, l.equation("a=(e-f+c/d)/b"));
    const QSizeF full(formula->implicitWidth(), formula->implicitHeight());
    const qreal axis = formula->property("axis").toReal();
    QCOMPARE(formula->property("naturalWidth").toReal(), full.width());
    QCOMPARE(formula->property("fontPixelSize").toReal(), 25.0);
    QSignalSpy axisSpy(formula, SIGNAL(axisChanged()));
    formula->setProperty("fitScale", 0.6);
    QCOMPARE(axisSpy.count(), 1);
    QVERIFY(qAbs(formula->implicitWidth() - 0.6 * full.width()) < 1e-9);
    QVERIFY(qAbs(formula->implicitHeight() - 0.6 * full.height()) < 1e-9);
    QVERIFY(qAbs(formula->property("axis").toReal() - 0.6 * axis) < 1e-9);
    QCOMPARE(formula->property("naturalWidth").toReal(), full.width());
    QVERIFY(qAbs(formula->property("fontPixelSize").toReal() - 15) < 1e-9);
    // No other scale but a positive one.
    formula->setProperty("fitScale", 0);
    QVERIFY(qAbs(formula->property("fitScale").toReal() - 0.6) < 1e-9);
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
    QVERIFY(formula->implicitWidth() > 0);
    formula->setProperty("equation", value);
    QCOMPARE(describeFormula(formula), QStringLiteral("nothing"));
    QCOMPARE(formula->implicitWidth(), 0.0);
    QCOMPARE(formula->implicitHeight(), 0.0);
    QCOMPARE(formula->property("naturalWidth").toReal(), 0.0);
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
    QCOMPARE(describeFormula(formula), QStringLiteral("[[x!red + a] = b]"));
    QCOMPARE(equationSpy.count(), 1);
    QCOMPARE(variableSpy.count(), 1);

    // The same values again: nothing is signalled.
    const int widthChanges = widthSpy.count();
    show(formula, first, l["x"]);
    formula->setProperty("highlight", QVariant());
    formula->setProperty("highlightColor", QColor(Qt::red));
    // A highlight colour without a highlight shows nowhere.
    formula->setProperty("highlightColor", QColor(Qt::green));
    QCOMPARE(describeFormula(formula), QStringLiteral("[[x!red + a] = b]"));
    QCOMPARE(equationSpy.count(), 1);
    QCOMPARE(variableSpy.count(), 1);
    QCOMPARE(highlightSpy.count(), 0);
    QCOMPARE(colourSpy.count(), 1);
    QCOMPARE(widthSpy.count(), widthChanges);

    // A new equation is laid out at once.
    formula->setProperty("equation", QVariant::fromValue(second));
    QCOMPARE(equationSpy.count(), 2);
    QCOMPARE(describeFormula(formula), QStringLiteral("[x!red = [b - a]]"));

    // So is a change of the variable, the highlight and (with a highlight) its colour.
    formula->setProperty("variable", QVariant::fromValue(l["a"]));
    QCOMPARE(describeFormula(formula), QStringLiteral("[x = [b - a!red]]"));
    formula->setProperty("highlight", QVariant::fromValue(second->right()));
    QCOMPARE(describeFormula(formula), QStringLiteral("[x = [b!#00ff00 -!#00ff00 a!red]]"));
    formula->setProperty("highlightColor", QColor(Qt::magenta));
    QCOMPARE(describeFormula(formula), QStringLiteral("[x = [b!#ff00ff -!#ff00ff a!red]]"));
    formula->setProperty("highlight", QVariant::fromValue(second->right()));
    QCOMPARE(variableSpy.count(), 2);
    QCOMPARE(highlightSpy.count(), 1);
    QCOMPARE(colourSpy.count(), 2);
}

// Values bound at creation are laid out when the item is complete.
void tst_FormulaItem::valuesGivenAtCreationAreTaken() {
    Letters l;
    const EqPtr equation = l.equation("x*(a+b)=c");
    QQuickItem *formula =
        newFormula({{QStringLiteral("equation"), QVariant::fromValue(equation)},
                    {QStringLiteral("variable"), QVariant::fromValue(l["x"])},
                    {QStringLiteral("highlight"), QVariant::fromValue(equation->right())},
                    {QStringLiteral("highlightColor"), QColor(Qt::darkGreen)},
                    {QStringLiteral("fitScale"), 0.8}});
    QVERIFY(formula);
    QCOMPARE(describeFormula(formula), QStringLiteral("[[x!red · ([a + b])] = c!#008000]"));
    QVERIFY(formula->implicitWidth() > 0);
    QVERIFY(qAbs(formula->implicitWidth() - 0.8 * formula->property("naturalWidth").toReal()) <
            1e-9);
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
    QVERIFY(brokenRule(layoutOf(formula)).isEmpty());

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

// What is painted where the layout says: the red unknown, blue letters, brackets beside their
// content, a sharp bar across the fraction on its axis, the dot of the product, and a root
// without an index.
void tst_FormulaItem::screenshotShowsTheFormula() {
    Letters l;
    const VarPtr x = l["x"];
    QList<QQuickItem *> rows;
    for (const char *text : {"a*(x+b)=c-(d-e)", "(x+b)/c=sqrt(d*e)", "(a+x)^2=b/(c+d)*e",
                             "x=2.5*a+3", "a=(e-f+c/d)/b", "d=sqrt((e+f)/(g*h))/(a+b)-c"}) {
        QQuickItem *formula = newFormula();
        QVERIFY(formula);
        show(formula, l.equation(QLatin1String(text)), x);
        rows.append(formula);
    }
    TestUi::settle(window.get());
    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("tst_formulaitem.png"));
    QVERIFY(TestUi::saveScreenshot(window.get(), path));
    qInfo("screenshot: %s", qPrintable(path));

    const qreal dpr = image.devicePixelRatio();
    const auto countPixels = [&](QQuickItem *formula, const QRectF &area, auto predicate) {
        const QRectF r = formula->mapRectToScene(area);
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
    const auto find = [](const FormulaBox &box, Kind kind, int nth = 0) {
        QList<FormulaBox> found;
        collect(box, kind, found);
        return found.value(nth);
    };

    // a·(x + b): the unknown red, the other letters blue, brackets painted beside the sum.
    const FormulaBox first = layoutOf(rows[0]);
    const FormulaBox brackets = find(first, Kind::Brackets);
    const FormulaBox sum = brackets.children.at(0);
    QVERIFY(countPixels(rows[0], sum.children[0].rect, red) > 20);
    QCOMPARE(countPixels(rows[0], sum.children[2].rect, red), 0);
    QVERIFY(countPixels(rows[0], sum.children[2].rect, blue) > 20);
    const QRectF leftBracket(brackets.rect.left(), brackets.rect.top(),
                             sum.rect.left() - brackets.rect.left(), brackets.rect.height());
    QVERIFY(countPixels(rows[0], leftBracket, blue) > 20);
    // The product's dot shows something, not an empty box or gap.
    const FormulaBox dot = first.children[0].children[1];
    QCOMPARE(dot.text, QString(QChar(0x0095)));
    const int dotPixels = countPixels(rows[0], dot.rect, blue);
    QVERIFY2(dotPixels > 3 && dotPixels < 120, qPrintable(QString::number(dotPixels)));

    // (x + b)/c: a blue bar across the fraction, on the equation's axis.
    const FormulaBox fraction = layoutOf(rows[1]).children[0];
    const QRectF barLine(fraction.rect.left(), fraction.axis - 1.5, fraction.rect.width(), 3);
    int barColumns = 0;
    const QRectF bar = rows[1]->mapRectToScene(barLine);
    for (int px = int(bar.left() * dpr); px < int(bar.right() * dpr); ++px)
        for (int y = int(bar.top() * dpr); y <= int(bar.bottom() * dpr); ++y)
            if (blue(QColor(image.pixel(px, y)))) {
                ++barColumns;
                break;
            }
    QVERIFY2(barColumns >= int(fraction.rect.width() * dpr * 0.9),
             qPrintable(QStringLiteral("%1 of %2").arg(barColumns).arg(fraction.rect.width())));

    // √(d·e): nothing painted above the sign's left part, where an index would stand.
    const FormulaBox root = layoutOf(rows[1]).children[2];
    const QRectF indexCorner(root.rect.left(), root.rect.top(),
                             (root.children[0].rect.left() - root.rect.left()) / 2,
                             root.rect.height() / 3);
    QCOMPARE(countPixels(rows[1], indexCorner, blue), 0);
}

// A painting over the last one must not darken the strokes: the look may not depend on how
// often the item was painted.
void tst_FormulaItem::looksTheSameWhenPaintedAgain() {
    Letters l;
    QQuickItem *formula = newFormula();
    QVERIFY(formula);
    show(formula, l.equation(QLatin1String("a*(x+b)=sqrt(c-d)/(e+f)")), l["x"]);
    TestUi::settle(window.get());
    const QImage once = window->grabWindow();
    QVERIFY(!once.isNull());
    for (int paint = 0; paint < 3; ++paint) {
        formula->update();
        TestUi::settle(window.get());
    }
    const QImage again = window->grabWindow();
    QCOMPARE(again, once);
}

QTEST_MAIN(tst_FormulaItem)
#include "tst_formulaitem.moc"
