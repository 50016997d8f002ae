#!/usr/bin/env bash
# Dependencies, build, installation into a program directory, and start.
# The program directory is $KVASNIK_HOME, by default ~/KvasnikV3.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
prefix="${KVASNIK_HOME:-$HOME/KvasnikV3}"
cmake --install build --prefix "$prefix"
# A first run gets a demo list of exhibitions; an existing data root is left alone.
"$prefix/KvasnikV3Demo" "$prefix/Demo"
exec "$prefix/KvasnikV3"
