"""Lines of the form "sprite name": "library-icon style [colour [second colour]]" become sprites."""

import json

import svg
from oven import BakeError, blame

INPUTS = ["art/icons/**/*.json", "art/**/_*.svg", "art/palette.json"]


def bake(oven):
    palette = svg.palette(oven.assets)
    styles_file = oven.assets / "art" / "icons" / "_styles.svg"
    root = svg.load(styles_file)
    styles = {style.get("name"): style for style in root.findall("sprite")}
    for path in oven.sources("art/icons/**/*.json"):
        with blame(path):
            for name, line in json.loads(path.read_text()).items():
                with blame(name):
                    icon, style, *colours = line.split()
                    if style not in styles:
                        raise BakeError(f"no style '{style}' (there are: {', '.join(styles)})")
                    colours = [colour if colour.startswith("#") else "$" + colour for colour in colours]
                    variables = {"icon": icon, **dict(zip(("main", "second"), colours))}
                    oven.add_picture(svg.picture(name, styles_file, root, styles[style], palette, variables))
