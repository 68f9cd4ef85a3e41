#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages pelomar needs to build, run and test, but only
# those that are missing, so a second run costs nothing.
set -euo pipefail

PACKAGES=(
    # Build: compiler, CMake, Qt with the QML compiler (qmlcachegen) and the translation tools.
    build-essential cmake
    qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
    qttools5-dev qttools5-dev-tools
    # The QML modules the documents import.
    qml-module-qtquick2 qml-module-qtquick-window2
    qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-templates2
    # The answer history: Qt SQL's SQLite driver. The progress page: Qt Charts and the file
    # dialog of the export.
    libqt5sql5-sqlite libsqlite3-dev libqt5charts5-dev qml-module-qtcharts qml-module-qtquick-dialogs
    # The benchmark of recording an answer.
    libbenchmark-dev
    # The score-file fuzzer (libFuzzer comes with clang).
    clang libclang-rt-dev
    # Window tests: a virtual display with OpenGL, and a system font beside the embedded one.
    xvfb xauth libgl1-mesa-dri fonts-dejavu-core
    # Checks of the desktop entry, the metainfo and the Debian package.
    desktop-file-utils appstream lintian
    # The spelling test of the texts: hunspell with the dictionary of every language.
    hunspell hunspell-en-us hunspell-de-de hunspell-es hunspell-fr hunspell-it hunspell-pt-pt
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
    SUDO=(sudo)
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
