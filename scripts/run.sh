#!/usr/bin/env bash
# Installs what is missing, builds DORL and starts it. Any arguments go on to
# the program, so ./scripts/run.sh path/to/rom.bin opens that ROM image.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/install-deps.sh"
dorl_install_deps

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$root/build" -j "$(nproc)"
exec "$root/build/dorl" "$@"
