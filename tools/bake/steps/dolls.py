"""Draws every unit's paper doll and card picture, and lists the pieces that modules may build units from."""

import json
import math
import xml.etree.ElementTree as ET

import sheets
import svg
from doll_parts import JOINTS, Recipe, Wardrobe, group
from oven import BakeError, blame
from svg_bounds import bounds

INPUTS = ["art/units/*", "art/palette.json", "sheets/Unit.csv", "sheets/supplement/Unit.csv"]

LIMBS = {"head": ("head", "front"), "head_back": ("head", "back"), "body": ("body", "front"),
         "body_back": ("body", "back"), "arm_l": ("left", "front"), "arm_r": ("right", "front")}
PIXELS_PER_UNIT = 400
MARGIN = 24  # Holds half of the widest line, and the outline.
CARD_BOX = (-160, -120, 320, 240)
CARD_FIGURE = (280, 262)  # Taller than the card: a high hat costs the feet rather than the size of the face.
CARD_TOP = -110
CARD_GROUND = 104
CARD_GREATEST_ZOOM = 1.15


class Studio:
    """Adds dolls' sprites to the oven. Those that look alike share one file."""

    def __init__(self, oven, wardrobe):
        self._oven = oven
        self._wardrobe = wardrobe
        self._first_names = {}

    def limb(self, name, recipe, slot, view="front"):
        drawing = self._wardrobe.limb(recipe, slot, view)
        if drawing is None:
            return
        variables = self._wardrobe.variables(recipe)
        text = ET.tostring(drawing, encoding="unicode")
        look = text, *(value for key, value in variables.items() if f"${key}" in text)
        first = self._first_names.setdefault(look, name)
        if first != name:
            self._oven.sprites[name] = self._oven.sprites[first]
            return
        left, top, right, bottom = map(math.floor, bounds(drawing))
        left, top, width, height = left - MARGIN, top - MARGIN, right - left + 2 * MARGIN, bottom - top + 2 * MARGIN
        self._draw(name, [drawing], (left, top, width, height), variables,
                   pivot=f"{-left / width:.4f} {1 + top / height:.4f}", pixelsPerUnit=str(PIXELS_PER_UNIT))

    def card(self, name, recipe, upgraded):
        limbs = {slot: self._wardrobe.limb(recipe, slot) for slot in JOINTS}
        figure = group(group([limb], transform="translate({} {})".format(*JOINTS[slot]))
                       for slot, limb in limbs.items() if limb is not None)
        left, top, right, _ = bounds(figure)
        zoom = min(CARD_FIGURE[0] / (right - left), CARD_FIGURE[1] / -top, CARD_GREATEST_ZOOM)
        ground = max(CARD_GROUND, CARD_TOP - top * zoom)
        figure.set("transform", f"translate({-(left + right) / 2 * zoom:.1f} {ground:.1f}) scale({zoom:.3f})")
        scenery = ["card_backdrop", "card_rays"] if upgraded else ["card_backdrop"]
        self._draw(name, [*map(self._wardrobe.shapes, scenery), figure], CARD_BOX, self._wardrobe.variables(recipe))

    def _draw(self, name, drawings, box, variables, **settings):
        root = ET.Element("svg", {"viewBox": " ".join(map(str, box)), "stroke-width": "4", **settings})
        root.extend(drawings)
        self._oven.add_picture(svg.picture(name, None, root, root, variables))


def kind_of(unit):
    return "_".join(unit["id"].split("_")[1:4])


def recipe_of(unit, dolls):
    if kind_of(unit) not in dolls["kinds"]:
        raise BakeError("its kind has no line")
    recipe = Recipe.parse(dolls["kinds"][kind_of(unit)], unit["faction"])
    if unit["level"] == 1:
        return recipe
    word = unit["name"].split()[0]
    if word not in dolls["upgrades"]:
        raise BakeError(f"the upgrade '{word}' has no line")
    return recipe.upgraded(Recipe.parse(dolls["upgrades"][word]))


def module_pieces(units, weapons, sprites):
    """The image database's lists: each kind's pieces under an id such as AD_T1_001_militia, then the weapons."""
    def pieces(limbs, **more):
        return [{"id": f"{kind_of(unit)}_{unit['archetype'].lower().replace(' ', '_')}", **more,
                 **{field: f"{unit['id']}_{limb}" for field, limb in limbs.items()}}
                for unit in units
                if unit["level"] == 1 and all(f"{unit['id']}_{limb}" in sprites for limb in limbs.values())]

    return {"type": "KM_SO_ImageDatabase",
            "headPartList": pieces({"headFront": "head", "headBack": "head_back"}),
            "bodyPartList": pieces({"bodyFront": "body", "bodyBack": "body_back"}, bodyAnimator="UnitWalk"),
            "armPartList": pieces({"armLeft": "arm_l", "armRight": "arm_r"}),
            "weaponPartList": [{"id": f"{weapon}_01", "weaponPart": f"weapon_{weapon}"} for weapon in weapons]}


def bake(oven):
    path = oven.assets / "art/units/dolls.json"
    units = sheets.rows(oven.assets, "Unit")
    with blame(path):
        dolls = json.loads(path.read_text())
        studio = Studio(oven, Wardrobe(oven.assets, dolls["colours"]))
        for unit in units:
            with blame(unit["id"]):
                recipe = recipe_of(unit, dolls)
                for limb, (slot, view) in LIMBS.items():
                    studio.limb(f"{unit['id']}_{limb}", recipe, slot, view)
                studio.card(f"{unit['id']}_card", recipe, unit["level"] > 1)
        for weapon in dolls["weapons"]:
            studio.limb(f"weapon_{weapon}", Recipe(left=(weapon,), colours=("AD", "bones", "metal=steel")), "left")
    oven.write_json("data/unit_parts.json", {"_UnitParts": module_pieces(units, dolls["weapons"], oven.sprites)})
