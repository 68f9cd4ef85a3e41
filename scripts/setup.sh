#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages pelomar needs to build, run and test, but only
# those that are missing, so a second run costs nothing. Installing needs root: run it as
# root, or as a user who may use sudo. When nothing is missing, any user may run it.
set -euo pipefail

PACKAGES=(
    # Build: compiler, CMake, Qt with the QML compiler (qmlcachegen) and the translation tools;
    # git for the sources' list (scripts/spdx.sh) and the package's date.
    build-essential cmake git
    qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
    qttools5-dev qttools5-dev-tools
    # The QML modules the documents import.
    qml-module-qtquick2 qml-module-qtquick-window2
    qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-templates2
    # The answer history: Qt SQL's SQLite driver. The progress page: Qt Charts, the file
    # dialog of the export (Qt.labs.platform) and the dialogs' module.
    libqt5sql5-sqlite libsqlite3-dev libqt5charts5-dev qml-module-qtcharts qml-module-qtquick-dialogs qml-module-qt-labs-platform
    # The toolkit's own texts (the file dialog, the command line's errors) in every language.
    qttranslations5-l10n
    # The benchmark of recording an answer.
    libbenchmark-dev
    # The score-file fuzzer (libFuzzer comes with clang); llvm-symbolizer names the functions
    # in the sanitizers' reports.
    clang libclang-rt-dev llvm
    # Window tests: a virtual display with OpenGL, and a system font beside the embedded one.
    xvfb xauth libgl1-mesa-dri fonts-dejavu-core
    # Checks of the desktop entry, the metainfo and the Debian package.
    desktop-file-utils appstream lintian
    # The spelling test of the texts: hunspell with the dictionary of every language.
    hunspell hunspell-en-gb hunspell-de-de hunspell-es hunspell-fr hunspell-it hunspell-pt-pt
    # The class server: Qt SQL's PostgreSQL driver, and a PostgreSQL server with its client
    # (psql runs the server's set-up script; the tests start servers of their own, with
    # certificates made by openssl).
    libqt5sql5-psql postgresql postgresql-client openssl
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "setup: all packages present"
    exit 0
fi

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "setup: these Debian packages are missing: ${missing[*]}" >&2
        echo "setup: installing them needs root. Run this script as root, or install them as" >&2
        echo "setup: root with: apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "setup: (or install sudo and allow this user to use it, then run it again)" >&2
        exit 1
    fi
    SUDO=(sudo)
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
