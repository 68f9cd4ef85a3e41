// SPDX-License-Identifier: GPL-3.0-or-later
// The formula item: its properties, a layout made anew whenever one of them changes, and its
// painting.
#include "formula/FormulaItem.h"

#include "formula/FormulaLayout.h"
#include "formula/FormulaMetrics.h"
#include "formula/FormulaPainting.h"
#include "model/Constant.h"
#include "model/Operator.h"

#include <QImage>
#include <QMetaType>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QtQml>

#include <cmath>

namespace {
// Room around the formula for the soft edges of its strokes, in formula units.
constexpr qreal kMargin = 1.5;

// Matches only the exact pointer type. A null pointer of that type still counts as a match, so the
// search in nodeIn ends there with a null node.
template <typename Node> bool take(const QVariant &value, QSharedPointer<Expression> &node) {
    if (value.userType() != qMetaTypeId<QSharedPointer<Node>>())
        return false;
    node = value.value<QSharedPointer<Node>>();
    return true;
}

// The node a QVariant holds, whichever of the node types' shared pointers it is. The nodes
// without a meta-object of their own share the meta-type of QSharedPointer<Expression>, so
// that one is asked before theirs.
QSharedPointer<Expression> nodeIn(const QVariant &value) {
    QSharedPointer<Expression> node;
    // The || chain stops at the first type that matches; a value of none of these types leaves the
    // node null, which the setters take as "none".
    take<Expression>(value, node) || take<Operator>(value, node) || take<Variable>(value, node) ||
        take<Constant>(value, node);
    return node;
}

// A null pointer is handed out as an invalid QVariant, which QML sees as undefined.
template <typename T> QVariant held(const QSharedPointer<T> &pointer) {
    return pointer.isNull() ? QVariant() : QVariant::fromValue(pointer);
}

// Children hold coordinates from the formula's corner, not from their parent, so every level gets
// the same scale and offset. With scale 0.5 and offset 0.75, a box at x 10 and 20 wide comes to x
// 5.75 and is 10 wide.
void scaleBox(FormulaBox &box, qreal scale, qreal offset) {
    box.rect =
        QRectF(box.rect.topLeft() * scale, box.rect.size() * scale).translated(offset, offset);
    box.axis = box.axis * scale + offset;
    for (FormulaBox &child : box.children)
        scaleBox(child, scale, offset);
}
} // namespace

FormulaItem::FormulaItem(QQuickItem *parent) : QQuickItem(parent), m_highlightColor(Qt::red) {
    // Without this flag the scene graph would never call updatePaintNode.
    setFlag(ItemHasContents);
}

FormulaItem::~FormulaItem() = default;

void FormulaItem::registerType() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qRegisterMetaType<QSharedPointer<Equation>>("QSharedPointer<Equation>");
    // Also the one of the leaves: without a meta-object of their own, their shared pointers
    // are registered under this name.
    qRegisterMetaType<QSharedPointer<Expression>>("QSharedPointer<Expression>");
    qRegisterMetaType<QSharedPointer<Operator>>("QSharedPointer<Operator>");
    qmlRegisterType<FormulaItem>("Pelomar", 1, 0, "FormulaItem");
}

QVariant FormulaItem::equation() const {
    return held(m_equation);
}

void FormulaItem::setEquation(const QVariant &value) {
    // A value of another type converts to a null pointer and so clears the formula. Equations are
    // compared by object, so handing in the same one again does nothing.
    const auto equation = value.value<QSharedPointer<Equation>>();
    if (equation == m_equation)
        return;
    m_equation = equation;
    relayout();
    emit equationChanged();
}

QVariant FormulaItem::variable() const {
    return held(m_variable);
}

void FormulaItem::setVariable(const QVariant &value) {
    // The pointer may arrive typed as Expression, hence the dynamic cast; a node of another kind
    // becomes null and no letter is marked.
    const auto variable = nodeIn(value).dynamicCast<Variable>();
    if (variable == m_variable)
        return;
    m_variable = variable;
    relayout();
    emit variableChanged();
}

QVariant FormulaItem::highlight() const {
    return held(m_highlight);
}

void FormulaItem::setHighlight(const QVariant &value) {
    const auto highlight = nodeIn(value);
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    relayout();
    emit highlightChanged();
}

void FormulaItem::setHighlightColor(const QColor &value) {
    if (value == m_highlightColor)
        return;
    m_highlightColor = value;
    // Only a drawing with a highlight shows the colour.
    if (m_highlight)
        relayout();
    emit highlightColorChanged();
}

void FormulaItem::setFitScale(qreal value) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(value > 0) || qFuzzyCompare(value, m_fitScale))
        return;
    m_fitScale = value;
    // The layout is kept in formula units, so a new scale needs only new sizes and a new picture,
    // no new layout.
    takeSize();
    repaint();
    emit fitScaleChanged();
}

void FormulaItem::setRenderScale(qreal value) {
    if (!(value > 0) || qFuzzyCompare(value, m_renderScale))
        return;
    m_renderScale = value;
    repaint();
    emit renderScaleChanged();
}

qreal FormulaItem::axis() const {
    return m_axis;
}

qreal FormulaItem::fontPixelSize() const {
    return FormulaMetrics::kFullPixelSize * m_fitScale;
}

FormulaBox FormulaItem::layoutInItem() const {
    if (!m_hasFormula)
        return FormulaBox();
    // Works on a copy: m_box must stay unscaled for painting and for later changes of fitScale.
    FormulaBox box = m_box;
    scaleBox(box, m_fitScale, kMargin * m_fitScale);
    return box;
}

void FormulaItem::componentComplete() {
    QQuickItem::componentComplete();
    relayout();
}

void FormulaItem::relayout() {
    // While QML is still assigning the initial properties the setters end here; componentComplete
    // then lays out once with all of them.
    if (!isComponentComplete())
        return;
    m_hasFormula = !m_equation.isNull();
    if (m_hasFormula) {
        const FormulaLayout layout(m_variable.data(), m_highlight.data(), m_highlightColor);
        m_box = layout.layOut(*m_equation);
    } else {
        m_box = FormulaBox();
    }
    // The margin counts on both sides: a 100 x 40 layout gives a natural size of 103 x 43.
    const QSizeF natural =
        m_hasFormula ? m_box.rect.size() + QSizeF(2 * kMargin, 2 * kMargin) : QSizeF(0, 0);
    if (natural != m_naturalSize) {
        m_naturalSize = natural;
        emit naturalSizeChanged();
    }
    takeSize();
    repaint();
}

void FormulaItem::takeSize() {
    setImplicitSize(m_naturalSize.width() * m_fitScale, m_naturalSize.height() * m_fitScale);
    const qreal axis = m_hasFormula ? (m_box.axis + kMargin) * m_fitScale : 0;
    // The text baseline lies below the math axis by the axis height of the full-size font, scaled
    // like the rest.
    setBaselineOffset(m_hasFormula ? axis + FormulaMetrics::at(0).axisHeight() * m_fitScale : 0);
    // qFuzzyCompare is unreliable when one value is 0, as the axis is without a formula, so both
    // sides are shifted by 1.
    if (!qFuzzyCompare(axis + 1, m_axis + 1)) {
        m_axis = axis;
        emit axisChanged();
    }
}

void FormulaItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Moving the item leaves its picture valid; only a new size needs another.
    if (newGeometry.size() != oldGeometry.size())
        repaint();
}

void FormulaItem::repaint() {
    m_dirty = true;
    m_picture = QImage();
    queuePainting();
    update();
}

void FormulaItem::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickItem::itemChange(change, value);
    // A change made while the item was hidden or outside a window queued nothing, so the painting
    // is caught up on here.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        queuePainting();
}

void FormulaItem::queuePainting() {
    if (m_paintingQueued || !m_dirty || !m_hasFormula || !window() || !isVisible())
        return;
    // Several changes in one turn of the event loop share a single queued call, which paints the
    // final state.
    m_paintingQueued = true;
    QMetaObject::invokeMethod(this, &FormulaItem::paintAhead, Qt::QueuedConnection);
}

void FormulaItem::paintAhead() {
    m_paintingQueued = false;
    // Checked again because the item may have been hidden, emptied or already painted by
    // updatePaintNode since the call was queued.
    if (m_dirty && m_picture.isNull() && m_hasFormula && window() && isVisible())
        m_picture = paint();
}

QImage FormulaItem::paint() const {
    const QRectF shown(0, 0, width(), height());
    // As many pixels as the formula covers on the screen.
    const qreal pixels = window()->effectiveDevicePixelRatio() * m_renderScale;
    // Rounded up to whole pixels: 51.5 units at a density of 1.25 are 64.375, so 65 pixels.
    // updatePaintNode computes the size the same way and must keep doing so, or the picture
    // painted ahead would never match.
    const QSize size(int(std::ceil(shown.width() * pixels)),
                     int(std::ceil(shown.height() * pixels)));
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Uses the rounded size rather than the density, so the drawing fills the image exactly and is
    // not shifted when the texture is stretched over the item.
    painter.scale(size.width() / shown.width(), size.height() / shown.height());
    // The painter applies the last transform first: a point is moved by the margin, then scaled to
    // item units, then to pixels. This matches layoutInItem.
    painter.scale(m_fitScale, m_fitScale);
    painter.translate(kMargin, kMargin);
    paintFormula(painter, m_box);
    return image;
}

// On the render thread while the GUI thread waits: the layout is not changing meanwhile.
QSGNode *FormulaItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    auto *node = static_cast<QSGSimpleTextureNode *>(old);
    const QRectF shown(0, 0, width(), height());
    if (!m_hasFormula || shown.isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGSimpleTextureNode;
        // The node deletes its texture when it gets a new one or is deleted itself.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A fresh node has no texture, even if the item was up to date with an earlier node.
        m_dirty = true;
    }
    if (m_dirty) {
        // The picture painted ahead, unless the pixel density changed since.
        const qreal pixels = window()->effectiveDevicePixelRatio() * m_renderScale;
        const QSize size(int(std::ceil(shown.width() * pixels)),
                         int(std::ceil(shown.height() * pixels)));
        // An empty m_picture has size 0 x 0 and never matches here, so a picture that was not
        // ready is painted on the spot.
        QImage image = m_picture.size() == size ? std::move(m_picture) : paint();
        m_picture = QImage();
        // m_dirty stays set on this path, so the next call tries again.
        if (image.isNull()) {
            delete node;
            return nullptr;
        }
        node->setTexture(
            window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
        m_dirty = false;
    }
    node->setRect(shown);
    return node;
}
