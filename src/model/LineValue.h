// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// A number a line takes at a point: an exact fraction of 64-bit integers as long as it can
// be, and a long double after a square root that is not exact or a fraction that outgrows
// 64 bits. Dividing by zero or taking the root of a negative number leaves it undefined.
class LineValue {
public:
    static LineValue exact(qint64 numerator, qint64 denominator = 1);
    static LineValue approximate(long double value);
    static LineValue undefined() { return LineValue(); }

    bool isDefined() const { return m_state != State::Undefined; }
    bool isExact() const { return m_state == State::Exact; }
    qint64 numerator() const { return m_numerator; }
    qint64 denominator() const { return m_denominator; }
    long double toLongDouble() const;

    LineValue operator+(const LineValue &other) const;
    LineValue operator-(const LineValue &other) const;
    LineValue operator*(const LineValue &other) const;
    LineValue operator/(const LineValue &other) const;
    LineValue squareRoot() const;
    LineValue power(const LineValue &exponent) const;

    // Both defined and equal: exactly for two fractions, otherwise to within a relative
    // 1e-9 (and 1e-13 near zero), far below any difference two different lines make at small
    // whole letters.
    bool sameAs(const LineValue &other) const;

    // "4", "7/3", "−2", or "≈ 2.646" for an approximate value; empty when undefined.
    QString text() const;

private:
    enum class State { Undefined, Exact, Approximate };
    LineValue() = default;

    State m_state = State::Undefined;
    qint64 m_numerator = 0;
    qint64 m_denominator = 1;
    long double m_approximate = 0;
};
