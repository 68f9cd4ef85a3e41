// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/Expression.h"
#include "model/Variable.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSharedPointer>
#include <QVariant>

// Draws one equation as a formula: fraction bars, brackets, roots and powers, the letters
// in blue and the variable to solve for in red. Any document shows any equation by binding
// `equation`; the item builds and lays out its own children and takes their size as its
// implicit size. It draws anew only when one of its properties changes, so a row whose
// equation stays the same stays as it is drawn.
//
// QML: `import Pelomar 1.0` and `FormulaItem { equation: model.equation; variable: ... }`.
class FormulaItem : public QQuickItem {
    Q_OBJECT
    // A QSharedPointer<Equation> in a QVariant, as the play models hand it out; anything else
    // (undefined, null) draws nothing and gives an implicit size of 0 x 0.
    Q_PROPERTY(QVariant equation READ equation WRITE setEquation NOTIFY equationChanged)
    // A QSharedPointer<Variable>: that very object of the equation is drawn in red.
    Q_PROPERTY(QVariant variable READ variable WRITE setVariable NOTIFY variableChanged)
    // A QSharedPointer<Expression> of the equation drawn in `highlightColor` (its letters,
    // numbers, signs, bars and brackets, with all nodes below it; the variable stays red); none
    // by default. Nodes are told by object, never by their text.
    Q_PROPERTY(QVariant highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)
    // Red unless set.
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                   highlightColorChanged)

public:
    explicit FormulaItem(QQuickItem *parent = nullptr);
    ~FormulaItem() override;

    // Registers the item for QML as "FormulaItem" in the module "Pelomar" 1.0, and the shared
    // pointer types it takes with the meta-type system. Call before a document is loaded.
    static void registerType();

    QVariant equation() const;
    void setEquation(const QVariant &value);
    QVariant variable() const;
    void setVariable(const QVariant &value);
    QVariant highlight() const;
    void setHighlight(const QVariant &value);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &value);

signals:
    void equationChanged();
    void variableChanged();
    void highlightChanged();
    void highlightColorChanged();

protected:
    void componentComplete() override;

private:
    // Throws the old drawing away and builds the new one at once, so that the item has its
    // children and its implicit size when the setter returns.
    void redraw();
    void takeDrawingSize();

    QSharedPointer<Equation> m_equation;
    QSharedPointer<Variable> m_variable;
    QSharedPointer<Expression> m_highlight;
    QColor m_highlightColor;
    // The top element of the current drawing, a child of this item.
    QPointer<QQuickItem> m_drawing;
};
