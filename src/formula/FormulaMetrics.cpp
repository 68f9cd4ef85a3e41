// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded font's measures at the three sizes of a formula.
#include "formula/FormulaMetrics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <array>
#include <memory>

namespace {
const QChar kMinus(0x2212);
// Exponents at 70 %, their exponents at 56 %.
const std::array<int, 3> kPixelSizes = {FormulaMetrics::kFullPixelSize, 18, 14};
} // namespace

const FormulaMetrics &FormulaMetrics::at(int level) {
    static std::array<std::unique_ptr<FormulaMetrics>, 3> sizes;
    const size_t index = size_t(qBound(0, level, 2));
    if (!sizes[index])
        sizes[index].reset(new FormulaMetrics(kPixelSizes[index]));
    return *sizes[index];
}

QString FormulaMetrics::fontFamily() {
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/Caroni-Regular.ttf"));
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

FormulaMetrics::FormulaMetrics(int pixelSize) : m_em(pixelSize) {
    m_regular = QFont(fontFamily());
    m_regular.setPixelSize(pixelSize);
    // Unhinted, so that the advances scale with the drawing and a formula measured once is
    // drawn the same at every size and screen.
    m_regular.setHintingPreference(QFont::PreferNoHinting);
    m_regular.setStyleStrategy(QFont::PreferAntialias);
    m_bold = m_regular;
    m_bold.setBold(true);
    QPainterPath minus;
    minus.addText(0, 0, m_regular, QString(kMinus));
    m_axis = -minus.boundingRect().center().y();
    m_rule = qMax<qreal>(1, 0.06 * pixelSize);
}

// From the glyphs' outlines, which are exact where the font metrics' tight rectangles are
// rounded to whole pixels.
FormulaMetrics::Ink FormulaMetrics::measure(const QString &text, bool bold) const {
    QHash<QString, Ink> &cache = bold ? m_boldInk : m_regularInk;
    const auto found = cache.constFind(text);
    if (found != cache.constEnd())
        return *found;
    const QFont &f = font(bold);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF ink = path.boundingRect();
    Ink result;
    result.advance = QFontMetricsF(f).horizontalAdvance(text);
    result.ascent = qMax<qreal>(0, -ink.top());
    result.descent = qMax<qreal>(0, ink.bottom());
    cache.insert(text, result);
    return result;
}
