// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/ShadowImageProvider.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One of the style's shadows of a raised control, in logical pixels, with its opacity.
struct Shadow {
    int offset;
    int blur;
    int spread;
    double alpha;
};

// The style's three shadows of a raised button at rest and pressed (its elevations 2 and 8).
constexpr Shadow kRest[] = {{1, 5, 0, 0.2}, {2, 2, 0, 0.14}, {3, 1, -2, 0.12}};
constexpr Shadow kPressed[] = {{5, 5, -3, 0.2}, {8, 10, 1, 0.14}, {3, 14, 2, 0.12}};
// The face's corner radius, which the glow adds to the blur.
constexpr double kFaceRadius = 2;

double smoothstep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// How the style's glow turns a shadow's blur into the width of its fall-off: a glow radius of
// half the blur and a corner radius of the blur plus the face's, its spread of 0.05 taken off
// the glow radius twice. Across that width the glow fades as a smoothstep, the product of one
// along x and one along y: a box blurred by the parabola whose integral the smoothstep is,
// whose middle lies `outside` the glow's rectangle. Not a Gaussian: drawn with the closest
// one (a sigma of the width / 4.27), the shadows differ from the style's by up to 3 levels;
// with this kernel by 1 at rest and 2 pressed, which is the blending's rounding.
struct Falloff {
    double width;
    double outside;
};
Falloff falloff(const Shadow &shadow) {
    const double glowRadius = shadow.blur / 2.0;
    const double cornerRadius = shadow.blur + kFaceRadius;
    const double width = 0.95 * 0.95 * glowRadius + 2 * cornerRadius;
    return {width, glowRadius + cornerRadius - width / 2};
}

// The parabola's weights for whole-pixel steps (each the integral over its pixel), for a
// fall-off `width` device pixels wide.
std::vector<double> kernel(double width, int *reach) {
    *reach = int(std::ceil(width / 2 + 0.5));
    std::vector<double> weights(size_t(2 * *reach + 1));
    const auto integral = [width](double t) { return smoothstep(t / width + 0.5); };
    for (int j = -*reach; j <= *reach; ++j) {
        weights[size_t(j + *reach)] = integral(j + 0.5) - integral(j - 0.5);
    }
    return weights;
}

// How much of each pixel of a row of `side` pixels lies between `from` and `to` (in pixels),
// blurred across by `weights`.
std::vector<double> blurredSpan(double from, double to, int side,
                                const std::vector<double> &weights, int reach) {
    std::vector<double> covered(static_cast<size_t>(side));
    for (int i = 0; i < side; ++i) {
        covered[size_t(i)] =
            std::clamp(std::min(to, i + 1.0) - std::max(from, double(i)), 0.0, 1.0);
    }
    std::vector<double> blurred(static_cast<size_t>(side));
    for (int i = 0; i < side; ++i) {
        double sum = 0;
        for (int j = std::max(-reach, -i); j <= std::min(reach, side - 1 - i); ++j) {
            sum += covered[size_t(i + j)] * weights[size_t(j + reach)];
        }
        blurred[size_t(i)] = sum;
    }
    return blurred;
}

// One shadow's coverage, 0 to 1, over a side x side picture at `scale`: the glow blurs the
// plain rectangle, so its blur is the product of the rectangle's blurred width and height.
// (Its corners are not rounded: rounding them by the face's radius lightens the small
// shadows' corners by a few levels.)
std::vector<float> blurredFace(const Shadow &shadow, int side, qreal scale) {
    const Falloff f = falloff(shadow);
    const double grow = shadow.spread + f.outside;
    const double left = (ShadowImageProvider::kRoom - grow) * scale;
    const double right =
        (ShadowImageProvider::kRoom + ShadowImageProvider::kFaceSize + grow) * scale;
    int reach = 0;
    const std::vector<double> weights = kernel(f.width * scale, &reach);
    const std::vector<double> across = blurredSpan(left, right, side, weights, reach);
    const std::vector<double> down = blurredSpan(
        left + shadow.offset * scale, right + shadow.offset * scale, side, weights, reach);
    std::vector<float> coverage(size_t(side) * size_t(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            coverage[size_t(y) * size_t(side) + size_t(x)] =
                float(down[size_t(y)] * across[size_t(x)]);
        }
    }
    return coverage;
}
} // namespace

ShadowImageProvider::ShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

void ShadowImageProvider::install(QQmlEngine *engine) {
    engine->addImageProvider(QStringLiteral("shadow"), new ShadowImageProvider);
}

QImage ShadowImageProvider::requestImage(const QString &id, QSize *size,
                                         const QSize & /*requestedSize*/) {
    const int at = id.indexOf(QLatin1Char('@'));
    bool known = true;
    const qreal scale = at < 0 ? 1.0 : id.midRef(at + 1).toDouble(&known);
    QImage image = known && scale > 0 && scale <= 8 ? render(id.left(at), scale) : QImage();
    if (size) {
        *size = image.size();
    }
    return image;
}

QImage ShadowImageProvider::render(const QString &state, qreal scale) {
    const Shadow *shadows = nullptr;
    if (state == QLatin1String("rest")) {
        shadows = kRest;
    } else if (state == QLatin1String("pressed")) {
        shadows = kPressed;
    } else {
        return QImage();
    }
    const int side = qRound(kSide * scale);
    // Laid over each other as the window blends them: what shows through all three.
    std::vector<float> through(size_t(side) * size_t(side), 1.0f);
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> coverage = blurredFace(shadows[i], side, scale);
        for (size_t p = 0; p < through.size(); ++p) {
            // The glow's spread sharpens the fall-off: 0 below 0.025, full above 0.975, and
            // squared between.
            const double sharpened =
                std::pow(std::clamp((coverage[p] - 0.025) / 0.95, 0.0, 1.0), 2.0);
            through[p] *= float(1 - shadows[i].alpha * sharpened);
        }
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int alpha = qRound(255 * (1 - through[size_t(y) * size_t(side) + size_t(x)]));
            line[x] = qRgba(0, 0, 0, alpha);
        }
    }
    return image;
}
