// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LinkTarget.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The kernel's own limit on links followed in one lookup.
constexpr int kMostLinks = 40;
} // namespace

LinkTarget::~LinkTarget() {
    if (m_owned >= 0) {
        ::close(m_owned);
    }
}

int LinkTarget::resolve(int folder, const QByteArray &name) {
    m_folder = folder;
    m_name = name;
    // A chain of exactly 40 links still resolves: passes 0 to 39 follow them and pass 40 finds the
    // final entry.
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat entry {};
        if (::fstatat(this->folder(), m_name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            // A name that does not exist yet is where a new file goes.
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(entry.st_mode)) {
            return 0;
        }
        // One byte more than the reported length, so that a full buffer shows a link that has
        // grown. A link that reports size 0, as those in /proc do, gets room for 4096.
        QByteArray target(int(entry.st_size > 0 ? entry.st_size : 4096) + 1, '\0');
        const ssize_t length =
            ::readlinkat(this->folder(), m_name.constData(), target.data(), size_t(target.size()));
        if (length < 0) {
            return errno;
        }
        if (length >= target.size()) {
            return ENAMETOOLONG; // changed while it was read
        }
        target.truncate(int(length));
        // For "../data/score.json" the last slash is at 7, so the base is "score.json" and the
        // folder "../data". A target without a slash stays in ".", the folder the link is in.
        const int slash = target.lastIndexOf('/');
        QByteArray base = target.mid(slash + 1);
        QByteArray where = slash < 0 ? QByteArray(".") : target.left(slash);
        if (slash == 0) {
            where = "/";
        }
        if (base.isEmpty() || base == "." || base == "..") {
            return EISDIR;
        }
        const int next =
            ::openat(this->folder(), where.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0) {
            return errno;
        }
        // Closed only now, as the openat() above may have started from it. The caller's own
        // descriptor in m_folder is never closed here.
        if (m_owned >= 0) {
            ::close(m_owned);
        }
        m_owned = next;
        m_name = base;
    }
    return ELOOP;
}
