// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/FormulaBox.h"
#include "model/Equation.h"
#include "model/Expression.h"
#include "model/Variable.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QSharedPointer>
#include <QVariant>

// Draws one equation as a formula: fraction bars, brackets, roots and powers, the letters
// in blue and the variable to solve for in red. Any document shows any equation by binding
// `equation`; the item lays the formula out in C++ (FormulaLayout) and takes its real size as
// its implicit size, so whatever holds it can be exactly as large as the formula.
//
// Drawn with QPainter into one image per formula, uploaded as the texture of one scene-graph
// node: glyphs reach the scene graph only through textures in the public API, so the texts
// need one anyway, and painting the few bars, brackets and root signs into the same image
// keeps a formula one node with one upload instead of dozens of items or geometry nodes. The
// image is dropped once uploaded (a QQuickPaintedItem would keep a copy of every formula in
// memory), and painted anew only when a property or the size shown changes.
//
// The image is painted on the GUI thread in a queued call once the change that needs it is
// done: the window asks for its frame a few milliseconds after the first change (the
// platform gathers changes that long), and the GUI thread is idle meanwhile, whereas the
// frame's synchronisation, where updatePaintNode runs, holds it up. Painting there is left
// for an image that was not ready in time.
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
    // The size drawn at, as a fraction of the full size (1 by default): a document that has
    // less room than naturalWidth sets it.
    Q_PROPERTY(qreal fitScale READ fitScale WRITE setFitScale NOTIFY fitScaleChanged)
    // The scale of the items the formula sits in (1 by default): the texture is painted at
    // the size it is shown at, so that a formula in a scaled list stays sharp.
    Q_PROPERTY(qreal renderScale READ renderScale WRITE setRenderScale NOTIFY renderScaleChanged)
    // The formula's size at full size, whatever fitScale is.
    Q_PROPERTY(qreal naturalWidth READ naturalWidth NOTIFY naturalSizeChanged)
    Q_PROPERTY(qreal naturalHeight READ naturalHeight NOTIFY naturalSizeChanged)
    // The height of the main row's math axis below the item's top, as drawn.
    Q_PROPERTY(qreal axis READ axis NOTIFY axisChanged)
    // The pixel size of the formula's letters and signs as drawn.
    Q_PROPERTY(qreal fontPixelSize READ fontPixelSize NOTIFY fitScaleChanged)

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
    qreal fitScale() const { return m_fitScale; }
    void setFitScale(qreal value);
    qreal renderScale() const { return m_renderScale; }
    void setRenderScale(qreal value);
    qreal naturalWidth() const { return m_naturalSize.width(); }
    qreal naturalHeight() const { return m_naturalSize.height(); }
    qreal axis() const;
    qreal fontPixelSize() const;

    // The laid-out formula in the item's own coordinates, as drawn; a box without parts when
    // there is nothing to draw. For tests and tools that check the geometry.
    FormulaBox layoutInItem() const;

signals:
    void equationChanged();
    void variableChanged();
    void highlightChanged();
    void highlightColorChanged();
    void fitScaleChanged();
    void renderScaleChanged();
    void naturalSizeChanged();
    void axisChanged();

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    // Lays the formula out anew at once, so that the item has its implicit size when the
    // setter returns, and asks for a new painting.
    void relayout();
    void takeSize();
    void repaint();
    // Queues paintAhead() once, for an item that is shown.
    void queuePainting();
    void paintAhead();
    // The formula as shown now, at the window's pixel density.
    QImage paint() const;

    QSharedPointer<Equation> m_equation;
    QSharedPointer<Variable> m_variable;
    QSharedPointer<Expression> m_highlight;
    QColor m_highlightColor;
    qreal m_fitScale = 1;
    qreal m_renderScale = 1;
    qreal m_axis = 0;
    // The node's texture is out of date.
    bool m_dirty = true;
    bool m_paintingQueued = false;
    // Painted ahead for the next frame; empty once handed over.
    QImage m_picture;
    bool m_hasFormula = false;
    FormulaBox m_box;
    QSizeF m_naturalSize;
};
