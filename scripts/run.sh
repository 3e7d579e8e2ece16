#!/usr/bin/env bash
# Installs what is missing, builds DORL and starts it. Any arguments go on to
# the program, so ./scripts/run.sh path/to/rom.bin opens that ROM image; with
# none it opens the synthetic demo image, written once into the build folder.
# JOBS sets the number of parallel build jobs (default: the number of processors).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/install-deps.sh"
dorl_install_deps

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$root/build" -j "${JOBS:-$(nproc)}"
if [ $# -eq 0 ]; then
    demo="$root/build/demo.bin"
    [ -f "$demo" ] || "$root/build/tests/make_demo_rom" "$demo"
    set -- "$demo"
fi
exec "$root/build/dorl" "$@"
