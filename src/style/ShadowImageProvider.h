// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

class QQmlEngine;

// The Material style's elevation shadow of a raised button, at rest ("image://shadow/rest")
// and pressed ("image://shadow/pressed"), as one picture per state for a BorderImage; an id
// such as "rest@2" asks for it at 2 device pixels per logical pixel.
//
// The style draws each of a button's three shadows with a shader item of its own and a dozen
// bindings, made for every button at start and evaluated again on every change of its size.
// Here the same shadows are drawn once per state and scale, each as the style's glow draws
// it: the face's rounded rectangle, grown by the shadow's spread and moved down by its offset,
// blurred by a separable kernel of the glow's width, the three laid over each other.
//
// The picture is a face of kFaceSize x kFaceSize logical pixels (corner radius 2) with kRoom
// pixels of shadow around it, premultiplied, black with alpha. Shown as a nine-patch with the
// borders below, it draws the shadow of a face of any size of at least kMinimumFace: the
// borders hold every pixel that changes along the stretched direction, and the face covers
// the middle. BorderImage takes the borders and the picture's size in the picture's pixels,
// whatever the screen's scale, so a picture at a scale is shown one of its pixels to one of
// the screen (scaled down by the scale as an item).
class ShadowImageProvider : public QQuickImageProvider {
public:
    static constexpr int kFaceSize = 64;
    static constexpr int kRoom = 28;
    static constexpr int kSide = kFaceSize + 2 * kRoom;
    // Nine-patch borders in logical pixels: the room and the part of the face within which
    // the shadows' blur still changes beside and below the face (the top is reached furthest,
    // by the pressed shadow's largest offset).
    static constexpr int kBorderLeft = kRoom + 14;
    static constexpr int kBorderRight = kRoom + 14;
    static constexpr int kBorderTop = kRoom + 19;
    static constexpr int kBorderBottom = kRoom + 12;
    static constexpr QSize kMinimumFace{kBorderLeft + kBorderRight - 2 * kRoom,
                                        kBorderTop + kBorderBottom - 2 * kRoom};

    ShadowImageProvider();

    // Adds the provider to the engine as "shadow"; the engine owns it.
    static void install(QQmlEngine *engine);

    // The requested size is not used: BorderImage never asks for one.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture of "rest" or "pressed" at a scale; a null image for any other state.
    static QImage render(const QString &state, qreal scale);
};
