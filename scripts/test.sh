#!/usr/bin/env bash
# Installs what is missing, builds pelomar with its tests (warnings are errors) and runs
# every test. Window tests need a display: the whole run happens under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELOMAR_WERROR=ON -DPELOMAR_BUILD_TESTS=ON
cmake --build build-test -j"$(nproc)"
cd build-test
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)" "$@"
