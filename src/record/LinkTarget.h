// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Where a name in an open folder really leads when it is a link, or a chain of them: the
// folder and the name of the last entry, each link read and followed as the kernel follows
// it (a relative target from the folder the link is in, an absolute one from the root), so a
// file can be replaced there without ever building a path from /proc.
class LinkTarget {
public:
    LinkTarget() = default;
    ~LinkTarget();
    LinkTarget(const LinkTarget &) = delete;
    LinkTarget &operator=(const LinkTarget &) = delete;

    // 0, or the system's error number (ELOOP for too many links, EISDIR for a target that
    // names a folder).
    int resolve(int folder, const QByteArray &name);
    // The folder the final entry is in, held open as long as this object.
    int folder() const { return m_owned >= 0 ? m_owned : m_folder; }
    const QByteArray &name() const { return m_name; }

private:
    int m_folder = -1;
    int m_owned = -1;
    QByteArray m_name;
};
