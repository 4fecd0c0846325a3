#!/usr/bin/env bash
# Usage: scripts/build.sh PRESET [TARGET...]
# Installs the packages that are missing, then builds the targets (all of them when none is named).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done < <(grep -vE '^(#|$)' scripts/packages.txt)
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

if command -v dpkg-query >/dev/null; then
    install_missing_packages
else
    echo "This is not a Debian system: see scripts/packages.txt for what to install." >&2
fi

preset=$1
shift
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
