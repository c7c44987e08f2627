#!/usr/bin/env bash
# Builds the program (release) and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup-deps.sh"
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DBRENNICK_TESTS=OFF >/dev/null
cmake --build "$top/build/release" -j"$(nproc)"
exec "$top/build/release/brennick" "$@"
