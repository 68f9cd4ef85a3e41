// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GraphicsWarmUp.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSurfaceFormat>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
bool drawsWithOpenGL() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return false;
    }
    // Platforms without windows on a screen, and the scene graph's software renderer.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("minimal") || platform == QLatin1String("offscreen")) {
        return false;
    }
    const QString backend = QQuickWindow::sceneGraphBackend();
    return backend.isEmpty() || backend == QLatin1String("opengl");
}
} // namespace

GraphicsWarmUp::GraphicsWarmUp() {
    if (!drawsWithOpenGL()) {
        return;
    }
    m_thread = std::thread([] {
        {
            // Made, loaded and destroyed on this thread; a context that cannot be made changes
            // nothing, the window reports the problem as it always did.
            QOpenGLContext context;
            context.setFormat(QSurfaceFormat::defaultFormat());
            context.create();
        }
#if defined(__GLIBC__)
        // The allocator gave this thread an arena of its own; what the driver freed in it
        // would stay resident (about 2 MB) for a thread that allocates nothing more.
        malloc_trim(0);
#endif
    });
}

GraphicsWarmUp::~GraphicsWarmUp() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
