#!/usr/bin/env bash
# Sets up, builds and starts Noverra. Without an X display it starts a virtual
# one: Noverra runs on X only, so a Wayland session alone does not count.
# Its own build folder holds the program and its bundle only: no tests, and
# warnings do not stop the build (scripts/test.sh builds everything in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-run -DBUILD_TESTING=OFF -DNOVERRA_WARNINGS_AS_ERRORS=OFF
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build-run/install/bin/noverra
fi
exec build-run/install/bin/noverra
