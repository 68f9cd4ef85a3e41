// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace FileReplace {

// Replaces `name` in the folder open as `folder` as a whole: the content goes to a temporary
// file beside it ("<name>.new-<random>") that is renamed over the old one, so a crash or a
// full disk never leaves it half written. A link is followed as the kernel follows it, relative to
// the folder it is in, and the file it leads to is replaced there. Where the folder cannot hold a
// temporary file but the file itself is writable, it is written in place. On failure, `error` (if
// given) receives the system's description and errno its number.
bool replace(int folder, const QString &name, const QByteArray &content, QString *error = nullptr);

} // namespace FileReplace
