// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/EquationRenderer.h"

#include "formula/ElementComponents.h"

#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

namespace {
const QUrl kAddMulSubUrl(QStringLiteral("qrc:/ElementAddMulSub.qml"));
const QUrl kBracketsUrl(QStringLiteral("qrc:/ElementBrackets.qml"));
const QUrl kConstantUrl(QStringLiteral("qrc:/ElementConstant.qml"));
const QUrl kDivUrl(QStringLiteral("qrc:/ElementDiv.qml"));
const QUrl kPowUrl(QStringLiteral("qrc:/ElementPow.qml"));
const QUrl kRootUrl(QStringLiteral("qrc:/ElementRoot.qml"));
const QUrl kVariableUrl(QStringLiteral("qrc:/ElementVariable.qml"));

// Keeps the script engine's collector away from objects the native side relies on.
void keepNative(QObject *object) {
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

QQuickItem *toItem(const QVariant &value) {
    return qobject_cast<QQuickItem *>(value.value<QObject *>());
}

// Takes an element's inner items out of the visual tree while its operands are drawn, and
// puts them back in their order when it goes out of scope. Every element sizes itself to
// its children, so each operand loaded into an attached element would resize every
// enclosing element up to the window, once per node. Detached, a change stops at the
// element; put back, the element and its enclosing ones settle once to the final size.
// The inner items keep their object parent, so the loader's cleanup still owns them.
class DetachedContent {
public:
    explicit DetachedContent(QQuickItem *element) : element(element) {
        if (!element)
            return;
        const QList<QQuickItem *> items = element->childItems();
        for (QQuickItem *child : items) {
            children.append(child);
            child->setParentItem(nullptr);
        }
    }
    ~DetachedContent() {
        if (!element)
            return;
        for (const QPointer<QQuickItem> &child : children) {
            if (child)
                child->setParentItem(element);
        }
    }
    DetachedContent(const DetachedContent &) = delete;
    DetachedContent &operator=(const DetachedContent &) = delete;

private:
    QPointer<QQuickItem> element;
    QList<QPointer<QQuickItem>> children;
};

const char *markProperty(const char *kind, int index) {
    static const char *const correct[] = {"eq0Correct", "eq1Correct", "eq2Correct", "eq3Correct"};
    static const char *const wrong[] = {"eq0Wrong", "eq1Wrong", "eq2Wrong", "eq3Wrong"};
    if (index < 0 || index > 3)
        return nullptr;
    return qstrcmp(kind, "Correct") == 0 ? correct[index] : wrong[index];
}
} // namespace

EquationRenderer::EquationRenderer(QQmlEngine *engine, QQuickItem *stepRepeater,
                                   QQuickItem *choiceOfFour, QQuickItem *solvedRepeater)
    : engine(engine), stepRepeater(stepRepeater), choiceOfFour(choiceOfFour),
      solvedRepeater(solvedRepeater) {
    // The element documents take the font from their context, as in a formula item.
    if (engine)
        engine->rootContext()->setContextProperty(QStringLiteral("formulaFontFamily"),
                                                  ElementComponents::fontFamily());
}

EquationRenderer::~EquationRenderer() {
    // Loaders watch their source component through a guard, so items still on screen
    // survive the components being gone.
    qDeleteAll(components);
    components.clear();
}

void EquationRenderer::showSteps(const QList<QSharedPointer<Equation>> &steps) {
    if (steps.isEmpty() || !stepRepeater)
        return;
    const int n = steps.size();
    setRowCount(n);
    drawnRows.resize(n);
    for (int i = 0; i < n; ++i) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(stepRepeater, "itemAt", Qt::AutoConnection,
                                  Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
        const bool last = i == n - 1;
        if (!last && rowShows(i, row, steps.at(i))) {
            // Kept as drawn; only the newest row carries the hint.
            row->setProperty("showQuestionButton", false);
            continue;
        }
        drawEquation(steps.at(i), row, last);
        drawnRows[i] = DrawnRow{row, loadedItem(row), steps.at(i), highlightGeneration};
    }
}

// A list that keeps its rows takes the count as "rows"; a plain repeater takes it as its
// model, and rebuilds all its rows whenever the count differs from the one it holds.
void EquationRenderer::setRowCount(int n) {
    if (stepRepeater->metaObject()->indexOfProperty("rows") >= 0) {
        stepRepeater->setProperty("rows", n);
    } else {
        stepRepeater->setProperty("model", n);
    }
}

bool EquationRenderer::rowShows(int index, QQuickItem *row,
                                const QSharedPointer<Equation> &equation) const {
    if (!row || index >= drawnRows.size())
        return false;
    const DrawnRow &drawn = drawnRows.at(index);
    return drawn.loader == row && drawn.item && drawn.item == loadedItem(row) &&
           drawn.equation == equation && drawn.highlightGeneration == highlightGeneration;
}

void EquationRenderer::showChoices(const QList<QSharedPointer<Equation>> &candidates) {
    if (!choiceOfFour)
        return;
    static const char *const names[] = {"eq0Loader", "eq1Loader", "eq2Loader", "eq3Loader"};
    QQuickItem *loaders[4];
    for (int i = 0; i < 4; ++i)
        loaders[i] = toItem(choiceOfFour->property(names[i]));
    for (int i = 0; i < 4; ++i) {
        if (i < candidates.size()) {
            drawEquation(candidates.at(i), loaders[i], false);
            if (loaders[i])
                loaders[i]->setProperty("visible", true);
        } else if (loaders[i]) {
            loaders[i]->setProperty("visible", false);
        }
    }
}

void EquationRenderer::markCorrect(int index, bool on) {
    const char *name = markProperty("Correct", index);
    if (!choiceOfFour || !name)
        return;
    choiceOfFour->setProperty(name, on);
    keepNative(choiceOfFour);
}

void EquationRenderer::markWrong(int index, bool on) {
    const char *name = markProperty("Wrong", index);
    if (!choiceOfFour || !name)
        return;
    choiceOfFour->setProperty(name, on);
    keepNative(choiceOfFour);
}

void EquationRenderer::clearMarks() {
    for (int i = 0; i < 4; ++i) {
        markCorrect(i, false);
        markWrong(i, false);
    }
}

void EquationRenderer::setSolvedVisible(bool on) {
    if (solvedRepeater)
        solvedRepeater->setProperty("contentVisible", on);
}

void EquationRenderer::clearHighlights() {
    highlights.clear();
    ++highlightGeneration;
}

void EquationRenderer::setHighlight(const QSharedPointer<Expression> &expression,
                                    const QColor &colour) {
    if (expression.isNull())
        return;
    highlights[expression] = colour;
    ++highlightGeneration;
}

QQmlComponent *EquationRenderer::component(const QUrl &url) {
    const QString key = url.toString();
    QQmlComponent *c = components.value(key);
    if (!c) {
        // The documents are compiled into the resources, so the component is ready at once.
        c = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous);
        keepNative(c);
        components.insert(key, c);
    }
    return c;
}

void EquationRenderer::clearLoader(QQuickItem *loader) {
    if (QQuickItem *old = loadedItem(loader))
        old->deleteLater();
}

void EquationRenderer::setSource(QQuickItem *loader, const QUrl &url) {
    QQmlComponent *c = component(url);
    // A Loader ignores the component it already holds. With one shared component per
    // document that is the common case, so drop it first: the loader must build a fresh
    // item, the old one is already scheduled for deletion.
    if (loader->property("sourceComponent").value<QQmlComponent *>() == c)
        loader->setProperty("sourceComponent", QVariant::fromValue<QQmlComponent *>(nullptr));
    loader->setProperty("sourceComponent", QVariant::fromValue<QQmlComponent *>(c));
    keepNative(loader);
}

QQuickItem *EquationRenderer::loadedItem(QQuickItem *loader) const {
    if (!loader)
        return nullptr;
    return toItem(loader->property("item"));
}

QQuickItem *EquationRenderer::loadElement(QQuickItem *loader, const QUrl &url) {
    if (!loader)
        return nullptr;
    clearLoader(loader);
    setSource(loader, url);
    QQuickItem *item = loadedItem(loader);
    keepNative(item);
    return item;
}

QQuickItem *EquationRenderer::childLoader(QQuickItem *item, const char *objectName) {
    if (!item)
        return nullptr;
    QQuickItem *loader = item->findChild<QQuickItem *>(QLatin1String(objectName));
    keepNative(loader);
    return loader;
}

void EquationRenderer::drawEquation(const QSharedPointer<Equation> &equation, QQuickItem *loader,
                                    bool showHint) {
    if (!loader || equation.isNull())
        return;
    clearLoader(loader);
    setSource(loader, kAddMulSubUrl);
    if (showHint) {
        loader->setProperty("showQuestionButton", true);
        QMetaObject::invokeMethod(loader, "startTimer", Qt::AutoConnection);
    }
    QQuickItem *item = loadedItem(loader);
    if (!item)
        return;
    keepNative(item);
    item->setProperty("operator", equation->relationString());
    QQuickItem *left = childLoader(item, "leftLoader");
    QQuickItem *right = childLoader(item, "rightLoader");
    const DetachedContent content(item);
    drawExpression(equation->left(), left, OperatorType::UNDEFINED, true);
    drawExpression(equation->right(), right, OperatorType::UNDEFINED, true);
}

void EquationRenderer::drawExpression(const QSharedPointer<Expression> &expression,
                                      QQuickItem *loader, OperatorType parentType, bool isLeft) {
    if (expression.isNull() || !loader)
        return;
    if (const auto constant = expression.dynamicCast<Constant>()) {
        drawConstant(constant, loader);
        return;
    }
    if (const auto variable = expression.dynamicCast<Variable>()) {
        drawVariable(variable, loader);
        return;
    }
    const auto op = expression.dynamicCast<Operator>();
    if (op.isNull())
        return;
    const OperatorType type = op->type();
    switch (type) {
    case OperatorType::ADD:
    case OperatorType::SUB:
    case OperatorType::MUL:
    case OperatorType::DIV:
    case OperatorType::SQT:
    case OperatorType::SQU:
        break;
    default:
        // Nothing of an unknown node is drawn, not even its brackets.
        return;
    }
    QQuickItem *target = applyBracketRule(loader, type, parentType, isLeft);
    const DetachedContent brackets(target != loader ? loadedItem(loader) : nullptr);
    switch (type) {
    case OperatorType::ADD:
    case OperatorType::SUB:
    case OperatorType::MUL:
        drawBinary(op, target);
        break;
    case OperatorType::DIV:
        drawFraction(op, target);
        break;
    case OperatorType::SQT:
        drawRoot(op, target);
        break;
    case OperatorType::SQU:
        drawPower(op, target);
        break;
    default:
        break;
    }
}

QQuickItem *EquationRenderer::applyBracketRule(QQuickItem *loader, OperatorType type,
                                               OperatorType parentType, bool isLeft) {
    const bool sum = type == OperatorType::ADD || type == OperatorType::SUB;
    bool brackets = false;
    if (parentType == OperatorType::MUL)
        brackets = sum;
    else if (parentType == OperatorType::SUB)
        brackets = sum && !isLeft;
    else if (parentType == OperatorType::SQU)
        brackets = isLeft;
    return brackets ? addBrackets(loader, QColor(Qt::blue)) : loader;
}

QQuickItem *EquationRenderer::addBrackets(QQuickItem *loader, const QColor &colour) {
    QQuickItem *item = loadElement(loader, kBracketsUrl);
    if (!item)
        return nullptr;
    item->setProperty("bracketColor", colour);
    return childLoader(item, "contentLoader");
}

void EquationRenderer::drawConstant(const QSharedPointer<Constant> &constant, QQuickItem *loader) {
    QQuickItem *item = loadElement(loader, kConstantUrl);
    if (!item)
        return;
    // Handed over as a number: the text shows the shortest form that reads back the same.
    item->setProperty("text", constant->value());
}

void EquationRenderer::drawVariable(const QSharedPointer<Variable> &variable, QQuickItem *loader) {
    QQuickItem *item = loadElement(loader, kVariableUrl);
    if (!item)
        return;
    item->setProperty("text", variable->name());
    QColor colour(Qt::blue);
    const auto found = highlights.find(variable);
    if (found != highlights.end())
        colour = found->second;
    item->setProperty("textColor", colour);
}

void EquationRenderer::drawBinary(const QSharedPointer<Operator> &op, QQuickItem *loader) {
    QQuickItem *item = loadElement(loader, kAddMulSubUrl);
    if (!item)
        return;
    item->setProperty("operator", op->symbol());
    QQuickItem *left = childLoader(item, "leftLoader");
    QQuickItem *right = childLoader(item, "rightLoader");
    const DetachedContent content(item);
    drawExpression(op->left(), left, op->type(), true);
    drawExpression(op->right(), right, op->type(), false);
}

void EquationRenderer::drawFraction(const QSharedPointer<Operator> &op, QQuickItem *loader) {
    QQuickItem *item = loadElement(loader, kDivUrl);
    if (!item)
        return;
    QQuickItem *top = childLoader(item, "topLoader");
    QQuickItem *bottom = childLoader(item, "bottomLoader");
    const DetachedContent content(item);
    drawExpression(op->left(), top, OperatorType::DIV, true);
    drawExpression(op->right(), bottom, OperatorType::DIV, false);
}

void EquationRenderer::drawRoot(const QSharedPointer<Operator> &op, QQuickItem *loader) {
    QQuickItem *item = loadElement(loader, kRootUrl);
    if (!item)
        return;
    // Only square roots occur; the degree (right operand) is shown by the document's "2".
    QQuickItem *radicand = childLoader(item, "rootLoader");
    const DetachedContent content(item);
    drawExpression(op->left(), radicand, OperatorType::SQT, true);
}

void EquationRenderer::drawPower(const QSharedPointer<Operator> &op, QQuickItem *loader) {
    QQuickItem *item = loadElement(loader, kPowUrl);
    if (!item)
        return;
    QQuickItem *top = childLoader(item, "topLoader");
    QQuickItem *bottom = childLoader(item, "bottomLoader");
    const DetachedContent content(item);
    drawExpression(op->right(), top, OperatorType::SQU, false);
    drawExpression(op->left(), bottom, OperatorType::SQU, true);
}
