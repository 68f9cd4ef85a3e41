// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"

#include <QUrl>

// Hands over to runPelomar, whose result becomes the exit code.
int main(int argc, char *argv[]) {
    return runPelomar(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
}
