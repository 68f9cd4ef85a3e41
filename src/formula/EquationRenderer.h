// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Constant.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

#include <map>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

// Turns equations into nested QML element items inside the named items of the main
// window. It knows nothing of tasks or scores.
class EquationRenderer {
public:
    EquationRenderer(QQmlEngine *engine, QQuickItem *stepRepeater, QQuickItem *choiceOfFour,
                     QQuickItem *solvedRepeater);
    ~EquationRenderer();

    void showSteps(const QList<QSharedPointer<Equation>> &steps);
    void showChoices(const QList<QSharedPointer<Equation>> &candidates);
    void markCorrect(int index, bool on);
    void markWrong(int index, bool on);
    void clearMarks();
    void setSolvedVisible(bool on);
    void clearHighlights();
    void setHighlight(const QSharedPointer<Expression> &expression, const QColor &colour);

private:
    QQuickItem *loadElement(QQuickItem *loader, const QUrl &url);
    void clearLoader(QQuickItem *loader);
    void setSource(QQuickItem *loader, const QUrl &url);
    QQuickItem *loadedItem(QQuickItem *loader) const;
    QQmlComponent *component(const QUrl &url);
    void drawEquation(const QSharedPointer<Equation> &equation, QQuickItem *loader, bool showHint);
    void drawExpression(const QSharedPointer<Expression> &expression, QQuickItem *loader,
                        OperatorType parentType, bool isLeft);
    QQuickItem *applyBracketRule(QQuickItem *loader, OperatorType type, OperatorType parentType,
                                 bool isLeft);
    QQuickItem *addBrackets(QQuickItem *loader, const QColor &colour);
    void drawConstant(const QSharedPointer<Constant> &constant, QQuickItem *loader);
    void drawVariable(const QSharedPointer<Variable> &variable, QQuickItem *loader);
    void drawBinary(const QSharedPointer<Operator> &op, QQuickItem *loader);
    void drawFraction(const QSharedPointer<Operator> &op, QQuickItem *loader);
    void drawRoot(const QSharedPointer<Operator> &op, QQuickItem *loader);
    void drawPower(const QSharedPointer<Operator> &op, QQuickItem *loader);
    QQuickItem *childLoader(QQuickItem *item, const char *objectName);
    void setRowCount(int n);
    bool rowShows(int index, QQuickItem *row, const QSharedPointer<Equation> &equation) const;

    struct AddressLess {
        bool operator()(const QSharedPointer<Expression> &a,
                        const QSharedPointer<Expression> &b) const {
            return a.data() < b.data();
        }
    };

    QQmlEngine *engine;
    QQuickItem *stepRepeater;
    QQuickItem *choiceOfFour;
    QQuickItem *solvedRepeater;
    std::map<QSharedPointer<Expression>, QColor, AddressLess> highlights;
    // Changes with every change of the highlights, which a drawn row depends on.
    int highlightGeneration = 0;
    // What each step row shows, so that a row whose step did not change is kept as drawn.
    // Steps are never changed once they are in the list, so the same object draws the same.
    struct DrawnRow {
        QPointer<QQuickItem> loader;
        QPointer<QQuickItem> item;
        QSharedPointer<Equation> equation;
        int highlightGeneration = -1;
    };
    QVector<DrawnRow> drawnRows;
    // The documents never change while the program runs: one ready component each.
    QHash<QString, QQmlComponent *> components;
};
