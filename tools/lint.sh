#!/usr/bin/env bash
# Checks the formatting, and that the engine and the game keep to their sides.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run -Werror

if grep -rnE '^\s*#include "' src/engine | grep -v '#include "engine/'; then
    echo "The engine includes nothing outside itself." >&2
    exit 1
fi
if grep -rnE '^\s*#include <(SDL|GLES|EGL|AL/|ft2build|nlohmann)' src --exclude-dir=engine; then
    echo "Only the engine includes these libraries." >&2
    exit 1
fi
