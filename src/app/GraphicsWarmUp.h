// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Loads the OpenGL driver on a thread of its own while the window's documents compile and its
// objects are made. Without a graphics driver the system draws with a software OpenGL whose
// libraries (with a whole compiler) take as long to load and relocate as the rest of the
// start; the window's first OpenGL call would otherwise wait for them on the window's thread.
// The first context made in the process loads the driver for all later ones, so this one is
// made and dropped. Nothing is started where the window will not draw with OpenGL.
class GraphicsWarmUp {
public:
    GraphicsWarmUp();
    ~GraphicsWarmUp();
    GraphicsWarmUp(const GraphicsWarmUp &) = delete;
    GraphicsWarmUp &operator=(const GraphicsWarmUp &) = delete;

private:
    std::thread m_thread;
};
