#!/usr/bin/env bash
# Installs what is missing, builds DORL and starts it. Any arguments go on to
# the program, so ./scripts/run.sh path/to/rom.bin opens that ROM image; with
# none it opens the synthetic demo image, written once into the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/install-deps.sh"
dorl_install_deps

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$root/build" -j "$(nproc)"
if [ $# -eq 0 ]; then
    demo="$root/build/demo.bin"
    [ -f "$demo" ] || "$root/build/tests/make_demo_rom" "$demo"
    set -- "$demo"
fi
exec "$root/build/dorl" "$@"
