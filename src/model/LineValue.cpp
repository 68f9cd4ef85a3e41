// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LineValue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {
// Serves three checks: the relative margin in sameAs, the size below which an approximate divisor
// counts as zero, and how far below zero a radicand may drift and still have a root.
constexpr long double kTolerance = 1e-9L;
constexpr long double kZero = 1e-13L;

// The whole square root of n, or -1 when n is no square.
qint64 wholeRoot(qint64 n) {
    if (n < 0)
        return -1;
    // The floating-point root is only a first guess, which the two loops correct in whole numbers.
    // For 8 the guess is 3, the first loop lowers it to 2, and 2 * 2 is not 8, so the result is
    // -1.
    auto r = static_cast<qint64>(std::llround(std::sqrt(static_cast<long double>(n))));
    while (r > 0 && r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r * r == n ? r : -1;
}
} // namespace

// Brings each fraction to one form, lowest terms with the sign in the numerator, which sameAs and
// squareRoot rely on. exact(6, -4) becomes -6/4 and then -3/2; a zero numerator becomes 0/1.
LineValue LineValue::exact(qint64 numerator, qint64 denominator) {
    if (denominator == 0)
        return undefined();
    // The smallest 64-bit integer has no positive counterpart, so it could not be negated here or
    // in operator-.
    if (numerator == std::numeric_limits<qint64>::min())
        return approximate(static_cast<long double>(numerator) / denominator);
    if (denominator < 0) {
        if (numerator == std::numeric_limits<qint64>::min() ||
            denominator == std::numeric_limits<qint64>::min())
            return approximate(static_cast<long double>(numerator) / denominator);
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 divisor = std::gcd(numerator, denominator);
    LineValue value;
    value.m_state = State::Exact;
    value.m_numerator = numerator / divisor;
    value.m_denominator = denominator / divisor;
    return value;
}

// An infinity or NaN becomes undefined, so an approximate value is always finite.
LineValue LineValue::approximate(long double number) {
    if (!std::isfinite(number))
        return undefined();
    LineValue value;
    value.m_state = State::Approximate;
    value.m_approximate = number;
    return value;
}

// The cast comes before the division, or 7/3 would be cut to 2. An undefined value gives 0 here,
// so callers check isDefined first.
long double LineValue::toLongDouble() const {
    return isExact() ? static_cast<long double>(m_numerator) / m_denominator : m_approximate;
}

LineValue LineValue::operator+(const LineValue &other) const {
    if (!isDefined() || !other.isDefined())
        return undefined();
    if (isExact() && other.isExact()) {
        // Taking out the common divisor of the denominators delays overflow: for 1/6 + 1/4 it is
        // 2, giving 2 + 3 over 3 * 4, or 5/12. If any of the four operations overflows, the sum is
        // approximated instead.
        const qint64 g = std::gcd(m_denominator, other.m_denominator);
        qint64 a = 0;
        qint64 b = 0;
        qint64 sum = 0;
        qint64 d = 0;
        if (!__builtin_mul_overflow(m_numerator, other.m_denominator / g, &a) &&
            !__builtin_mul_overflow(other.m_numerator, m_denominator / g, &b) &&
            !__builtin_add_overflow(a, b, &sum) &&
            !__builtin_mul_overflow(m_denominator / g, other.m_denominator, &d))
            return exact(sum, d);
    }
    return approximate(toLongDouble() + other.toLongDouble());
}

// An undefined left side is caught by operator+, to which both branches lead.
LineValue LineValue::operator-(const LineValue &other) const {
    if (!other.isDefined())
        return undefined();
    if (other.isExact() && other.m_numerator != std::numeric_limits<qint64>::min())
        return *this + exact(-other.m_numerator, other.m_denominator);
    return *this + approximate(-other.toLongDouble());
}

LineValue LineValue::operator*(const LineValue &other) const {
    if (!isDefined() || !other.isDefined())
        return undefined();
    if (isExact() && other.isExact()) {
        // Crosswise cancelling first keeps the products small.
        const qint64 g1 = std::gcd(m_numerator, other.m_denominator);
        // For 4/9 * 3/8 the divisors are 4 and 3, leaving 1 * 1 over 3 * 2, or 1/6.
        const qint64 g2 = std::gcd(other.m_numerator, m_denominator);
        qint64 n = 0;
        qint64 d = 0;
        if (g1 != 0 && g2 != 0 &&
            !__builtin_mul_overflow(m_numerator / g1, other.m_numerator / g2, &n) &&
            !__builtin_mul_overflow(m_denominator / g2, other.m_denominator / g1, &d))
            return exact(n, d);
        if (m_numerator == 0 || other.m_numerator == 0)
            return exact(0);
    }
    return approximate(toLongDouble() * other.toLongDouble());
}

LineValue LineValue::operator/(const LineValue &other) const {
    if (!isDefined() || !other.isDefined())
        return undefined();
    if (other.isExact()) {
        if (other.m_numerator == 0)
            return undefined();
        // Multiplies by the reciprocal; exact moves a negative sign back to the numerator.
        return *this * exact(other.m_denominator, other.m_numerator);
    }
    // A rounded difference that should be zero is seldom exactly zero, so a tiny divisor is
    // treated as zero rather than giving a huge quotient.
    if (std::fabs(other.m_approximate) < kTolerance)
        return undefined();
    return approximate(toLongDouble() / other.m_approximate);
}

LineValue LineValue::squareRoot() const {
    if (!isDefined())
        return undefined();
    if (isExact()) {
        if (m_numerator < 0)
            return undefined();
        // In lowest terms a fraction has a rational root only when both parts are squares: 4/9
        // gives 2/3, while 2/9 goes on to the approximation.
        const qint64 n = wholeRoot(m_numerator);
        const qint64 d = wholeRoot(m_denominator);
        if (n >= 0 && d > 0)
            return exact(n, d);
    }
    const long double v = toLongDouble();
    if (v < -kTolerance)
        return undefined();
    // A value slightly below zero from rounding is raised to 0, since std::sqrt would return NaN
    // for it.
    return approximate(std::sqrt(std::max(v, 0.0L)));
}

LineValue LineValue::power(const LineValue &exponent) const {
    if (!isDefined() || !exponent.isDefined())
        return undefined();
    // Whole exponents by multiplication, exact where the factors are.
    if (exponent.isExact() && exponent.m_denominator == 1 && exponent.m_numerator >= 0 &&
        exponent.m_numerator <= 64) {
        // Starting from 1 makes any defined value to the power 0 equal 1, zero included. The loop
        // ends early once a product grows past long double and turns undefined.
        LineValue result = exact(1);
        for (qint64 i = 0; i < exponent.m_numerator && result.isDefined(); ++i)
            result = result * *this;
        return result;
    }
    // Reached for negative, fractional, approximate or larger exponents. The result is approximate
    // even where a fraction exists: 2 to the power -1 gives 0.5, not 1/2.
    const long double base = toLongDouble();
    if (base <= 0)
        return undefined();
    return approximate(std::pow(base, exponent.toLongDouble()));
}

// Two undefined values are not the same, so a point where neither side can be computed never
// counts as agreement.
bool LineValue::sameAs(const LineValue &other) const {
    if (!isDefined() || !other.isDefined())
        return false;
    // Comparing the parts is enough because exact leaves one form for each fraction.
    if (isExact() && other.isExact())
        return m_numerator == other.m_numerator && m_denominator == other.m_denominator;
    const long double a = toLongDouble();
    const long double b = other.toLongDouble();
    // Relative, since the values of a line can be tiny (a square of a small fraction); the
    // small absolute part lets a zero that came out as 1e-17 be zero.
    return std::fabs(a - b) <= kTolerance * std::max(std::fabs(a), std::fabs(b)) + kZero;
}

QString LineValue::text() const {
    const QChar minus(0x2212);
    if (!isDefined())
        return QString();
    if (isExact()) {
        // The digits are written without a sign so that the typographic minus can be put in front
        // instead of a hyphen.
        QString text = QString::number(std::llabs(m_numerator));
        if (m_denominator != 1)
            text += QLatin1Char('/') + QString::number(m_denominator);
        return m_numerator < 0 ? minus + text : text;
    }
    QString number = QString::number(double(std::fabs(m_approximate)), 'f', 3);
    return QStringLiteral("≈ ") + (m_approximate < 0 ? minus + number : number);
}
