"""Each <portrait> becomes a still picture and, if it has parts, a skeleton that breathes and blinks."""

import math
import xml.etree.ElementTree as ET

import cel_shading
import svg
import svg_bounds
from oven import blame

INPUTS = ["art/portraits/*.svg", "art/palette.json"]

HALF = 400
CANVAS = (-HALF, -HALF, 2 * HALF, 2 * HALF)
FACE = (-235, -290, 470, 470)
# The sprites that a portrait may ask for with `views`: suffix, area, scale, what lies behind, what cuts, what lies on top.
VIEWS = {
    "still": ("", CANVAS, 1, "cameo_back", "cameo_cut", "cameo_rim"),
    "medallion": ("_medallion", CANVAS, 0.5, "cameo_back", "cameo_cut", "cameo_rim"),
    "card": ("_card", FACE, 0.8, "card_back", "card_cut", "card_rim"),
    "head": ("_head", FACE, 0.4, "card_back", "head_cut", "head_rim"),
}
LINE_ROOM = 24
BREATH = 3.6
BREATHS = 2
BLINK_TIMES = (1.3, 4.9, 5.3)


def bake(oven):
    folder = oven.assets / "art/portraits"
    root = ET.Element("svg")
    for path in sorted(folder.glob("*.svg")):
        with blame(path):
            document = svg.parse(path.read_text())
            cel_shading.expand(document)
            root.extend(document)

    palette = svg.palette(oven.assets)
    skeletons = {}
    for portrait in root.findall("portrait"):
        for variant in portrait.findall("variant") or [portrait]:
            with blame(folder / variant.get("name")):
                painter = Painter(oven, root, portrait, variant, palette)
                for view in portrait.get("views", "still").split():
                    painter.paint_view(*VIEWS[view])
                if variant.get("skeleton"):
                    skeletons[variant.get("skeleton")] = painter.skeleton()
    oven.write_json("data/portraits.json", skeletons)


def use(name, **attributes):
    return ET.Element("use", href="#" + name, **attributes)


def joint(part):
    return tuple(map(float, part.get("pivot").split()))


class Painter:
    def __init__(self, oven, root, portrait, variant, palette):
        self._oven, self._root, self._portrait, self._palette = oven, root, portrait, palette
        self._name = variant.get("name")
        self._settings = ";".join(("rim=$gold", portrait.get("set", ""), variant.get("set", "")))

    def paint_view(self, suffix, area, scale, back, cut, rim):
        figure = [self._group(part) for part in self._portrait.findall("part")] or [self._group(self._portrait)]
        self._add(self._name + suffix, [use(back), *figure, use(cut, blend="erase"), use(rim)], area, scale=scale)

    def skeleton(self):
        parts = {part.get("name"): part for part in self._portrait.findall("part")}
        made = [self._piece("Back", [use("cameo_back")], (0, HALF), CANVAS)]
        for name, part in parts.items():
            drawing = self._group(part)
            made.append(self._piece(name, [drawing, use("cameo_cut", blend="erase")], joint(part), self._area(drawing),
                                    parts.get(part.get("parent"))))
        made.append(self._piece("Rim", [use("cameo_rim")], (0, HALF), (-HALF, 0, 2 * HALF, HALF)))
        tracks = [track for part in parts.values() for track in tracks_of(part)]
        return {"type": "SkeletonData", "parts": made, "animations": [{"name": "Idle", "tracks": tracks}]}

    @staticmethod
    def _group(part):
        group = ET.Element("g")
        group.extend(child for child in part if child.tag != "variant")
        return group

    def _piece(self, name, elements, pivot, area, parent=None):
        sprite = f"{self._name}_part_{name.lower()}"
        left, top, width, height = area
        self._add(sprite, elements, area, pivot=f"{(pivot[0] - left) / width} {1 - (pivot[1] - top) / height}")
        origin = (0, HALF) if parent is None else joint(parent)
        return {"name": name, "parent": "" if parent is None else parent.get("name"), "sprite": sprite,
                "position": [pivot[0] - origin[0], origin[1] - pivot[1]]}

    def _area(self, drawing):
        layers = self._picture("", [drawing], (0, 0, HALF, HALF)).layers
        left, top, right, bottom = svg_bounds.bounds(svg.parse(layers[layers.index("<svg"):]))
        left, top = (max(math.floor(side) - LINE_ROOM, -HALF) for side in (left, top))
        right, bottom = (min(math.ceil(side) + LINE_ROOM, HALF) for side in (right, bottom))
        return left, top, right - left, bottom - top

    def _add(self, name, elements, area, **settings):
        self._oven.add_picture(self._picture(name, elements, area, **settings))

    def _picture(self, name, elements, area, scale=1, pivot="0.5 0.5"):
        sprite = ET.Element("sprite", viewBox=" ".join(map(str, area)), scale=str(scale), pivot=pivot, set=self._settings)
        sprite.extend(elements)
        return svg.picture(name, self._oven.assets, self._root, sprite, self._palette)


def tracks_of(part):
    def track(property_name, keys):
        return {"path": part.get("name"), "property": property_name, "relative": True, "keys": keys}

    def swing(rest, amount, swings):
        return [[round(BREATH * BREATHS * half / (2 * swings), 3), rest + amount * (half % 2)]
                for half in range(2 * swings + 1)]

    motions = {"breathe": ("ScaleY", 1, BREATHS), "bob": ("Y", 0, BREATHS), "sway": ("Angle", 0, 1),
               "flap": ("ScaleX", 1, BREATHS), "flicker": ("ScaleY", 1, 9)}
    for motion, (property_name, rest, swings) in motions.items():
        if motion in part.attrib:
            yield track(property_name, swing(rest, float(part.get(motion)), swings))
    if "blink" in part.attrib:
        shut = [[round(start + delay, 2), height] for start in BLINK_TIMES
                for delay, height in ((0, 1), (0.07, 0.08), (0.12, 0.08), (0.22, 1))]
        yield track("ScaleY", [[0, 1], *shut, [BREATH * BREATHS, 1]])
