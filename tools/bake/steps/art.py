"""Hand-written SVG files become sprites."""

import svg
from oven import blame

INPUTS = ["art/**/*.svg", "art/palette.json"]


def bake(oven):
    palette = svg.palette(oven.assets)
    for path in oven.sources("art/**/*.svg"):
        with blame(path):
            for picture in svg.pictures(path, palette):
                oven.add_picture(picture)
