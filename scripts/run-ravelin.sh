#!/usr/bin/env bash
# Installs what is missing, builds, and starts ravelin. Extra arguments go to ravelin
# (for example --data-dir DIR); by default its data lives beside the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# Chromium refuses its sandbox when run as root.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec build/bin/ravelin "$@"
