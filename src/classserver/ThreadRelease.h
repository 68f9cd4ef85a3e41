// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QThread;

// Ends the use of a thread that may be caught in the network, where nothing can interrupt
// it: waits for it at most `waitMs` and deletes it. A thread still running then is left to
// end by itself and deletes itself afterwards, through the event loop of the thread that
// owns it (never, when the program ends first: the kernel ends the thread then). Whatever
// its function still touches must therefore be its own, and it must have been asked to
// stop before.
void releaseThread(QThread *thread, int waitMs);
