#!/usr/bin/env bash
# Installs the packages that are missing, then builds the named targets of the release preset in build/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that it has what packages.txt lists." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' packages.txt)
    # Debian's npm conflicts with other installs of Node, so any npm will do.
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. As root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_missing
if [[ ! -f build/build.ninja ]] || ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' build/CMakeCache.txt; then
    cmake --preset release
fi
cmake --build --preset release --target "$@"
