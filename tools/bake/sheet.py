#!/usr/bin/env python3
"""Lays baked sprites side by side in one picture, and prints their names row by row."""

import argparse
import fnmatch
import json
import sys
from pathlib import Path

import icon_library
from oven import TOOL_FOLDER, BakeError, run

SHEET_WIDTH = 1920
GAP = 12


def arrange(sprites, cell):
    """Rows of (name, x, width, height); no sprite is taller than `cell`."""
    rows, x = [[]], GAP
    for name, sprite in sprites.items():
        scale = min(1, cell / sprite["height"], (SHEET_WIDTH - 2 * GAP) / sprite["width"])
        width, height = max(1, int(sprite["width"] * scale)), max(1, int(sprite["height"] * scale))
        if x + width + GAP > SHEET_WIDTH:
            rows.append([])
            x = GAP
        rows[-1].append((name, x, width, height))
        x += width + GAP
    return rows


def draw(options):
    baked = options.build / "baked"
    everything = json.loads((baked / "sprites.json").read_text())
    sprites = {name: everything[name] for pattern in options.patterns for name in fnmatch.filter(everything, pattern)}
    if not sprites:
        raise BakeError("no sprite matches")
    pastes, y = [], GAP
    for row in arrange(sprites, options.cell):
        print(*(name for name, *_ in row))
        pastes += [f"0 paste {x} {y} {width} {height} {baked / sprites[name]['file']}" for name, x, width, height in row]
        y += max(height for *_, height in row) + GAP
    size = f'width="{SHEET_WIDTH}" height="{y}"'
    ground = f'0 over <svg {size}><rect {size} fill="{options.ground}"/></svg>'
    run(options.build / "velmoor-rasterise", stdin="\n".join([f"{SHEET_WIDTH} {y} {options.out}", ground, *pastes]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="sprite names, with * and ?")
    parser.add_argument("--out", type=Path, default="sheet.png")
    parser.add_argument("--cell", type=int, default=160, help="the greatest height of a sprite")
    parser.add_argument("--ground", default="#4a4458", help="the colour behind the sprites")
    parser.add_argument("--build", type=Path, default=TOOL_FOLDER.parents[1] / "build")
    parser.add_argument("--library", action="store_true", help="only list the library icons whose names match")
    options = parser.parse_args()
    try:
        if options.library:
            for pattern in options.patterns:
                print(*fnmatch.filter(icon_library.icons(), pattern))
        else:
            draw(options)
    except (BakeError, OSError) as error:
        sys.exit(f"sheet: {error}")


if __name__ == "__main__":
    main()
