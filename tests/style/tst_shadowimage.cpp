// SPDX-License-Identifier: GPL-3.0-or-later
// The raised buttons' shadow pictures: their size at each scale, where the shadow falls, and
// that they stretch as a nine-patch with the borders the faces give them. That they look like
// the style's own shadow is checked in the window (tst_answerbutton).

#include "style/ShadowImageProvider.h"

#include <QImage>
#include <QTest>

namespace {
using Provider = ShadowImageProvider;

int alphaAt(const QImage &image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

// How many device pixels out from the face's middle on one side (dx, dy: -1, 0 or 1) the
// shadow reaches.
int reach(const QImage &image, qreal scale, int dx, int dy) {
    const int side = image.width();
    const int before = qRound(Provider::kRoom * scale) - 1;
    const int after = qRound((Provider::kRoom + Provider::kFaceSize) * scale);
    const int middle = side / 2;
    const int x0 = dx < 0 ? before : (dx > 0 ? after : middle);
    const int y0 = dy < 0 ? before : (dy > 0 ? after : middle);
    int furthest = 0;
    for (int step = 0;; ++step) {
        const int x = x0 + dx * step;
        const int y = y0 + dy * step;
        if (x < 0 || y < 0 || x >= side || y >= side)
            return furthest;
        if (alphaAt(image, x, y) > 0)
            furthest = step + 1;
    }
}
} // namespace

class tst_ShadowImage : public QObject {
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void stretchesAsANinePatch_data();
    void stretchesAsANinePatch();
    void pressedReachesFurther_data();
    void pressedReachesFurther();
    void idGivesTheScale();
};

void tst_ShadowImage::picture_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<qreal>("scale");
    for (const char *state : {"rest", "pressed"}) {
        for (qreal scale : {1.0, 2.0, 1.5}) {
            QTest::addRow("%s at %g", state, scale) << QString::fromLatin1(state) << scale;
        }
    }
}

// Where the shadow falls: nowhere near the picture's edges, darkest right below the face, lighter
// with every pixel further down, and the same on the left as on the right.
void tst_ShadowImage::picture() {
    QFETCH(QString, state);
    QFETCH(qreal, scale);
    const QImage image = Provider::render(state, scale);
    const int side = qRound(Provider::kSide * scale);
    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);

    // Black with alpha only, and fully transparent along every edge of the room.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY(qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0);
            const bool nearEdge =
                qMin(qMin(x, y), qMin(side - 1 - x, side - 1 - y)) < qRound(2 * scale);
            if (nearEdge)
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    // Left and right mirror each other (at a fractional scale the face's edges fall inside
    // pixels, whose anti-aliasing may round one level apart).
    const QImage mirrored = image.mirrored(true, false);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            QVERIFY2(qAbs(alphaAt(image, x, y) - alphaAt(mirrored, x, y)) <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    // Outside the face, the darkest pixel lies in the first rows below its lower edge.
    const int faceTop = qRound(Provider::kRoom * scale);
    const int faceBottom = qRound((Provider::kRoom + Provider::kFaceSize) * scale);
    int darkest = 0;
    QPoint where;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool onFace = x >= faceTop && x < faceBottom && y >= faceTop && y < faceBottom;
            if (!onFace && alphaAt(image, x, y) > darkest) {
                darkest = alphaAt(image, x, y);
                where = QPoint(x, y);
            }
        }
    }
    QVERIFY2(darkest > 40, qPrintable(QString::number(darkest)));
    QVERIFY2(where.y() >= faceBottom && where.y() < faceBottom + qRound(3 * scale),
             qPrintable(QStringLiteral("darkest at %1,%2").arg(where.x()).arg(where.y())));
    // Below the middle of the face it only fades, and the face's lower edge is darker than
    // its upper one.
    const int middle = side / 2;
    for (int y = faceBottom + 1; y < side; ++y) {
        QVERIFY(alphaAt(image, middle, y) <= alphaAt(image, middle, y - 1));
    }
    QVERIFY(alphaAt(image, middle, faceBottom) > alphaAt(image, middle, faceTop - 1));
}

void tst_ShadowImage::stretchesAsANinePatch_data() {
    picture_data();
}

// Between the borders, each side's strip is the same in every row or column, so stretching it
// to a longer face draws that face's shadow; and a face of the least size keeps the borders
// apart.
void tst_ShadowImage::stretchesAsANinePatch() {
    QFETCH(QString, state);
    QFETCH(qreal, scale);
    const QImage image = Provider::render(state, scale);
    const int side = image.width();
    const int faceFrom = qRound(Provider::kRoom * scale);
    const int faceTo = qRound((Provider::kRoom + Provider::kFaceSize) * scale);
    const int top = qRound(Provider::kBorderTop * scale);
    const int bottom = side - qRound(Provider::kBorderBottom * scale);
    const int left = qRound(Provider::kBorderLeft * scale);
    const int right = side - qRound(Provider::kBorderRight * scale);
    QVERIFY(top < bottom && left < right);
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < side; ++x) {
            if (x < faceFrom || x >= faceTo)
                QCOMPARE(alphaAt(image, x, y), alphaAt(image, x, top));
        }
    }
    for (int x = left; x < right; ++x) {
        for (int y = 0; y < side; ++y) {
            if (y < faceFrom || y >= faceTo)
                QCOMPARE(alphaAt(image, x, y), alphaAt(image, left, y));
        }
    }
    // The borders reach into the face no further than the least face allows.
    QCOMPARE(Provider::kMinimumFace.width(),
             Provider::kBorderLeft + Provider::kBorderRight - 2 * Provider::kRoom);
    QVERIFY(Provider::kMinimumFace.width() < Provider::kFaceSize &&
            Provider::kMinimumFace.height() < Provider::kFaceSize);
}

void tst_ShadowImage::pressedReachesFurther_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("below") << 0 << 1;
    QTest::newRow("above") << 0 << -1;
    QTest::newRow("left") << -1 << 0;
    QTest::newRow("right") << 1 << 0;
}

// Raised higher, the shadow falls further out on every side, most of all below.
void tst_ShadowImage::pressedReachesFurther() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    const QImage rest = Provider::render(QStringLiteral("rest"), 1);
    const QImage pressed = Provider::render(QStringLiteral("pressed"), 1);
    const int restReach = reach(rest, 1, dx, dy);
    const int pressedReach = reach(pressed, 1, dx, dy);
    QVERIFY2(restReach > 0 && pressedReach > restReach + 5,
             qPrintable(QStringLiteral("%1 against %2").arg(pressedReach).arg(restReach)));
    if (dy == 1) {
        QVERIFY(pressedReach > reach(pressed, 1, 0, -1));
    }
}

// The provider draws at the scale the id asks for, and knows no other states or scales.
void tst_ShadowImage::idGivesTheScale() {
    Provider provider;
    QSize size;
    const QImage doubled = provider.requestImage(QStringLiteral("pressed@2"), &size, QSize());
    QCOMPARE(doubled, Provider::render(QStringLiteral("pressed"), 2));
    QCOMPARE(size, doubled.size());
    QCOMPARE(provider.requestImage(QStringLiteral("rest@1.5"), &size, QSize()).size(),
             QSize(180, 180));
    QCOMPARE(provider.requestImage(QStringLiteral("rest"), &size, QSize()).size(),
             QSize(Provider::kSide, Provider::kSide));
    for (const char *id : {"hovered", "hovered@2", "rest@", "rest@two", "rest@0", "rest@100"}) {
        QVERIFY2(provider.requestImage(QString::fromLatin1(id), &size, QSize()).isNull(), id);
    }
}

QTEST_GUILESS_MAIN(tst_ShadowImage)
#include "tst_shadowimage.moc"
