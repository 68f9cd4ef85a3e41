// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the score file in a loop until killed: pelomar_saveloop FOLDER.
#include "SaveLoop.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        return 1;
    }
    return SaveLoop::run(QString::fromLocal8Bit(argv[1]));
}
