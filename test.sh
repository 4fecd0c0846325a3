#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -R Camera
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
