"""Puts the parts in assets/art/units together as a line of dolls.json asks (docs/assets.md)."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass

import svg
from oven import BakeError

# Where the joints of the rig are, in drawing units from the ground, and the hands from their shoulders.
JOINTS = {"left": (32, -112), "body": (0, 0), "head": (0, -128), "right": (-32, -112)}
HANDS = {"left": (30, 30), "right": (-6, 40)}
SECOND_WEAPON_TILT = 80  # Low enough to leave the face free.
GEAR_PLACE = "translate(-10 -4)"
TINTED = ("cloth", "metal", "hair")
# The classes of a part's shapes, in the order in which each view draws them. None stands for shapes without a class.
PASSES = {"front": [("under", "behind"), (None, "front")], "back": [("under",), (None, "back"), ("behind",)]}


def group(children, **attributes):
    element = ET.Element("g", attributes)
    element.extend(children)
    return element


@dataclass(frozen=True)
class Recipe:
    """The words of a line, by slot."""
    head: tuple = ()
    body: tuple = ()
    left: tuple = ()
    right: tuple = ()
    colours: tuple = ()

    @staticmethod
    def parse(line, side=None):
        slots = [tuple(slot.split()) for slot in line.split("|")]
        if len(slots) != 5:
            raise BakeError("a line is 'head | body | left hand | right hand | colours'")
        return Recipe(*slots[:4], ((side,) if side else ()) + slots[4])

    def upgraded(self, extra):
        """An upgrade adds nothing to a limb that the kind lacks."""
        def both(slot):
            return getattr(self, slot) and getattr(self, slot) + getattr(extra, slot)

        return Recipe(both("head"), both("body"), both("left"), both("right"), self.colours + extra.colours)


class Wardrobe:
    def __init__(self, assets, colour_sets):
        self._palette = svg.palette(assets)
        self._colour_sets = colour_sets
        self._parts = {}
        for path in sorted(assets.glob("art/units/_*.svg")):
            for part in svg.load(path):
                if self._parts.setdefault(part.get("id"), part) is not part:
                    raise BakeError(f"two parts are called '{part.get('id')}'")

    def variables(self, recipe):
        """The palette with the recipe's colours, which may name the palette's or one another."""
        words = " ".join(word if "=" in word else self._colour_set(word) for word in recipe.colours).split()
        own = dict(word.split("=") for word in words)

        def resolved(value):
            return self._palette.get(value) or (resolved(own[value]) if value in own else value)

        return self._palette | {name: resolved(value) for name, value in own.items()}

    def limb(self, recipe, slot, view="front"):
        """One sprite's drawing around its joint, outlined; None if the recipe leaves it out."""
        words = getattr(recipe, slot)
        if not words:
            return None
        body = self._part(recipe.body[0]) if recipe.body else ET.Element("g")
        if slot in HANDS:
            shapes = self._arm(words, slot)
        else:
            gear = body.get("gear", GEAR_PLACE) if slot == "body" else ""
            places = ["" if index == 0 or self._part(word).get("fitted") else gear for index, word in enumerate(words)]
            shapes = [group([self.shapes(word, view, classes)], transform=place)
                      for classes in PASSES[view] for word, place in zip(words, places)]
        place = body.get(f"{slot}-{view}", body.get(slot, ""))
        return group(shapes, fill="none", stroke="$ink", outline="$line", transform=place)

    def shapes(self, word, view="front", classes=None):
        """A part with those that it names; `classes` picks the shapes of one pass."""
        part = self._part(word)
        classes = classes or [each for one_pass in PASSES[view] for each in one_pass]
        shapes = [self.shapes(name, view, classes) for name in part.get("with", "").split()]
        shapes += [self._inlined(shape, view) for shape in part if shape.get("class") in classes]
        shapes += [self.shapes(name, view, classes) for name in part.get("after", "").split()]
        tint = word.partition(":")[2]
        tints = [f"{name}={self._palette.get(tint, tint)}" for name in TINTED if tint]
        return group([shape for shape in shapes if len(shape) or shape.tag != "g"],
                     set=";".join([part.get("set", ""), *tints]))

    def _arm(self, words, slot):
        worn = [word for word in words if self._part(word).get("worn")]
        held = [word for word in words if word not in worn]
        hand = [self._held(word, slot) for word in held]
        if not any(self._part(word).get("hand") == "none" for word in held):
            hand.append(self.shapes("hand"))
        return [self.shapes(f"{slot}_arm"), *map(self.shapes, worn),
                group(hand, transform="translate({} {})".format(*HANDS[slot]))]

    def _held(self, word, slot):
        tilt = float(self._part(word).get("tilt", 0))
        if slot == "right" and tilt:
            tilt = max(tilt, SECOND_WEAPON_TILT)
        return group([self.shapes(word)], transform=f"rotate({tilt})")

    def _inlined(self, shape, view):
        attributes = {key: value for key, value in shape.attrib.items() if key != "class"}
        if shape.tag == "use":
            place = f"translate({shape.get('x', 0)} {shape.get('y', 0)}) {shape.get('transform', '')}"
            return group([self.shapes(shape.get("href")[1:], view)], transform=place, set=shape.get("set", ""))
        copy = ET.Element(shape.tag, attributes)
        copy.extend(self._inlined(child, view) for child in shape)
        return copy

    def _part(self, word):
        name = word.partition(":")[0]
        if name not in self._parts:
            raise BakeError(f"no part is called '{name}'")
        return self._parts[name]

    def _colour_set(self, name):
        if name not in self._colour_sets:
            raise BakeError(f"no set of colours is called '{name}'")
        return self._colour_sets[name]
