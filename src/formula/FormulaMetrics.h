// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

// The formula's own font at one size, and the measures of its texts that the layout needs.
// All heights are measured from the glyphs themselves (not the font's line height), so a
// formula is as tall as what it shows.
class FormulaMetrics {
public:
    // The size for exponent level 0 (full size, 25 pixels), 1 and 2; shared and made on first
    // use, on the GUI thread.
    static const FormulaMetrics &at(int level);
    // The family of the embedded font, registered with the font database on first use; empty
    // when the font is not among the resources.
    static QString fontFamily();
    static constexpr int kFullPixelSize = 25;

    struct Ink {
        qreal advance = 0;
        // Above and below the baseline.
        qreal ascent = 0;
        qreal descent = 0;
    };
    // Letters are set bold, numbers and signs regular.
    Ink measure(const QString &text, bool bold) const;
    const QFont &font(bool bold) const { return bold ? m_bold : m_regular; }

    qreal em() const { return m_em; }
    // The height of the minus sign's bar above the baseline.
    qreal axisHeight() const { return m_axis; }
    // Thickness of fraction bars and root signs.
    qreal rule() const { return m_rule; }

private:
    explicit FormulaMetrics(int pixelSize);

    QFont m_regular;
    QFont m_bold;
    qreal m_em;
    qreal m_axis;
    qreal m_rule;
    mutable QHash<QString, Ink> m_regularInk;
    mutable QHash<QString, Ink> m_boldInk;
};
