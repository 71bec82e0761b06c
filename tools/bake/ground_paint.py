"""Paints the terrain's seamless tiles and normal maps from noise. Coordinates run from 0 to 1, y up."""

import math
import random
import struct
import zlib

TILE = 64
ATLAS_SIZE = (4 * TILE, 2 * TILE)
RELIEF_SIZE = (128, 128)


def _noise(across, up, seed):
    """Smooth noise from 0 to 1 that repeats after one unit."""
    draw = random.Random(seed)
    lattice = [[draw.random() for _ in range(across)] for _ in range(up)]

    def at(x, y):
        column, row = math.floor(x * across), math.floor(y * up)
        s, t = _step(0, 1, x * across - column), _step(0, 1, y * up - row)
        low, high = (line[column % across] * (1 - s) + line[(column + 1) % across] * s
                     for line in (lattice[row % up], lattice[(row + 1) % up]))
        return low * (1 - t) + high * t
    return at


def _step(low, high, value):
    t = min(max((value - low) / (high - low), 0), 1)
    return t * t * (3 - 2 * t)


def _speckled(across, up, threshold):
    blots, grain = _noise(across, up, 1), _noise(2 * across + 1, 2 * up + 1, 2)
    return lambda x, y: _step(threshold - 0.1, threshold + 0.1, 0.6 * blots(x, y) + 0.4 * grain(x, y))


def _strata():
    warp, beds, cracks = _noise(3, 2, 3), _noise(2, 9, 4), _noise(9, 3, 5)
    return lambda x, y: (0.6 * _step(0.45, 0.55, beds(x, y + 0.1 * warp(x, y))) +
                         0.4 * _step(0.55, 0.65, cracks(x, y)))


def _courses(across, up):
    shade = _noise(across * 2, up, 6)

    def at(x, y):
        row = math.floor(y * up)
        along = x * across + row % 2 / 2
        joint = min(abs(along - round(along)) / across, abs(y * up - round(y * up)) / up)
        return max(1 - _step(0.006, 0.02, joint), 0.35 * shade(math.floor(along) / across, row / up))
    return at


# Each gives how far a point leans from a tile's first colour to its second.
PATTERNS = {"turf": _speckled(7, 7, 0.58), "dirt": _speckled(9, 9, 0.66), "strata": _strata(),
            "bricks": _courses(3, 6), "cobbles": _courses(5, 6)}


def atlas(tiles):
    """Eight tiles, each "pattern #colour #colour": the bottom row, then the top row."""
    recipes = [(PATTERNS[pattern], bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
               for pattern, first, second in map(str.split, tiles)]

    def texel(x, y):
        pattern, first, second = recipes[x // TILE + y // TILE * 4]
        lean = pattern((x % TILE + 0.5) / TILE, (y % TILE + 0.5) / TILE)
        return [a + (b - a) * lean for a, b in zip(first, second)]
    return _png(ATLAS_SIZE, texel)


def normal_map(kind):
    """A slope in red and green, and in blue the height that it comes from."""
    broad, fine = _noise(9, 9, 7), _noise(26, 26, 8)
    waves = {"lumps": 0, "drifts": 0.06, "ripples": 0.12}[kind]
    side = RELIEF_SIZE[0]

    def height(x, y):
        ripple = math.sin(2 * math.pi * (9 * x + 5 * y + broad(x, y)))
        return 0.62 * broad(x, y) + 0.38 * fine(x, y) + waves * ripple
    heights = [[height(x / side, y / side) for x in range(side)] for y in range(side)]

    def texel(x, y):
        slope_x = heights[y][x - 1] - heights[y][(x + 1) % side]
        slope_y = heights[y - 1][x] - heights[(y + 1) % side][x]
        return [128 + 380 * slope_x, 128 + 380 * slope_y, 255 * heights[y][x]]
    return _png(RELIEF_SIZE, texel)


def _png(size, texel):
    width, height = size
    rows = b"".join(b"\0" + bytes(min(max(round(value), 0), 255) for x in range(width) for value in texel(x, y))
                    for y in reversed(range(height)))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
