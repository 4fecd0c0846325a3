#!/usr/bin/env bash
# Checks that includes run one way: game/scenes -> the rest of game -> engine -> third-party libraries.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

status=0

# Usage: forbid RULE PATTERN GREP_ARGUMENT...
forbid() {
    local rule=$1 pattern=$2
    shift 2
    if grep -rnP --include='*.h' --include='*.cpp' "^\s*#\s*include\s*$pattern" "$@"; then
        echo "^ $rule" >&2
        status=1
    fi
}

# The C++ standard library's headers have neither a folder nor an extension.
forbid "Third-party headers, glm aside, belong in src/engine." '<(?!glm/|[a-z_]+>)' src/game src/main.cpp
forbid "The engine knows nothing of the game." '"game/' src/engine
forbid "Only game/scenes and main.cpp include game/scenes." '"game/scenes/' --exclude-dir=scenes src/game
forbid "Includes are rooted at src, and the game never uses the tests' code." '"(?!engine/|game/)' src

exit $status
