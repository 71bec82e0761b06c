"""Expands our SVG shorthand (docs/assets.md) into the plain layers that the rasteriser draws."""

import functools
import json
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

import icon_library
from oven import BakeError

VARIABLE = re.compile(r"\$(\w+)")
SHADED_COLOUR = re.compile(r"#([0-9a-fA-F]{6})((?:[+-]\d+)+)")
GRADIENT = re.compile(r"(down|across|radial|lit|edged)\((.*)\)")
GRADIENT_SHAPES = {
    "down": ("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"'),
    "across": ("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"'),
    "radial": ("radialGradient", 'cx="50%" cy="50%" r="50%"'),
    "lit": ("radialGradient", 'cx="64%" cy="28%" r="80%"'),
    "edged": ("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"'),
}
# These take one colour, and paint it flat with a highlight and a shade.
FLAT_SHADINGS = {"lit": "{0}+24 0, {0}+24 21, {0} 23, {0} 69, {0}-24 71", "edged": "{0}-18 0, {0}-18 48, {0}+35 52"}
# Shades lean to violet and highlights to warm white, as everything in the game is lit.
SHADE, LIGHT = (0x17, 0x12, 0x1F), (0xFF, 0xFA, 0xEB)
UNSUPPORTED = {"text", "filter", "mask", "clipPath", "image", "pattern"}
PAINT = ("fill", "stroke", "stroke-width", "stroke-dasharray", "opacity", "fill-opacity", "stroke-opacity")


@dataclass
class Picture:
    name: str
    layers: str
    sprite: dict


def sprite_entry(width, height, pivot=(0.5, 0.5), border=(0, 0, 0, 0), pixels_per_unit=100, filtering="linear"):
    return {"width": width, "height": height, "pivot": list(pivot), "border": list(border),
            "pixelsPerUnit": pixels_per_unit, "filter": filtering}


def palette(assets):
    return json.loads((assets / "art" / "palette.json").read_text())


def parse(text):
    root = ET.fromstring(text)
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


@functools.cache
def load(path):
    return parse(path.read_text())


def pictures(path, variables, root=None):
    """Every picture of an SVG file. A step that writes SVG itself passes root=parse(text); `path` then only names it."""
    root = load(path) if root is None else root
    for sprite in root.findall("sprite") or [root]:
        variants = sprite.findall("variant")
        if not variants:
            yield picture(sprite.get("name", path.stem), path, root, sprite, variables)
        for variant in variants:
            yield picture(variant.get("name"), path, root, sprite, variables, variant.attrib)


def picture(name, path, root, sprite, variables, overrides=None):
    """One <sprite> of a document (or its root), with `overrides` winning over the variables that it sets itself."""
    for assignments in (_assignments(root), _assignments(sprite), overrides or {}):
        variables = _with(variables, assignments)
    settings = {key: _substitute(value, variables) for key, value in {**root.attrib, **sprite.attrib}.items()}
    box = _view_box(settings, sprite)
    scale = float(settings.get("scale", 1))
    width, height = round(box[2] * scale), round(box[3] * scale)
    border = [round(side * scale) for side in _numbers(settings.get("border", "0"))]
    entry = sprite_entry(width, height, _numbers(settings.get("pivot", "0.5 0.5")), (border * 4)[:4],
                         float(settings.get("pixelsPerUnit", 100)) * scale, settings.get("filter", "linear"))

    inherited = {"stroke-linejoin": "round", "stroke-linecap": "round"}
    inherited |= {key: settings[key] for key in (*PAINT, *inherited) if key in settings}
    inherited["transform"] = f"scale({scale}) translate({-box[0]} {-box[1]})"
    lines = []
    for (blur, mode), elements in _layers(sprite):
        writer = _Writer(root)
        body = writer.tag("g", inherited, "".join(writer.write(each, path, root, variables) for each in elements))
        lines.append(f'{round(blur * scale)} {mode} <svg width="{width}" height="{height}">'
                     f'<defs>{writer.definitions(path, variables)}</defs>{body}</svg>\n')
    return Picture(name, "".join(lines), entry)


def _view_box(settings, sprite):
    if "size" in settings and "viewBox" not in sprite.attrib:
        return [0, 0, *_numbers(settings["size"])]
    if "viewBox" in settings:
        return _numbers(settings["viewBox"])
    if "width" in settings and "height" in settings:
        return [0, 0, float(settings["width"]), float(settings["height"])]
    raise BakeError("a picture needs a size or a viewBox")


def _layers(sprite):
    """Runs of top-level elements that share a blur and a blend mode."""
    layers = []
    for element in sprite:
        if element.tag not in ("defs", "variant"):
            look = float(element.get("blur", 0)), element.get("blend", "over")
            if not layers or layers[-1][0] != look:
                layers.append((look, []))
            layers[-1][1].append(element)
    return layers


def _numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def _assignments(element):
    return dict(pair.strip().split("=", 1) for pair in element.get("set", "").split(";") if pair.strip())


def _with(variables, assignments):
    if not assignments:
        return variables
    return variables | {key: _substitute(value, variables) for key, value in assignments.items()}


def _substitute(text, variables):
    def value(match):
        if match[1] not in variables:
            raise BakeError(f"unknown variable {match[0]}")
        return variables[match[1]]

    return SHADED_COLOUR.sub(_shade, VARIABLE.sub(value, text)) if "$" in text or "#" in text else text


def _shade(match):
    colour = bytes.fromhex(match[1])
    for percent in map(int, re.findall(r"[+-]\d+", match[2])):
        target = LIGHT if percent > 0 else SHADE
        colour = bytes(round(own + (other - own) * abs(percent) / 100) for own, other in zip(colour, target))
    return "#" + colour.hex()


def _split_opacity(colour):
    colour, _, percent = colour.partition("/")
    return colour, float(percent or 100) / 100


class _Writer:
    """Writes the elements of one layer as plain SVG and collects the gradients that they ask for."""

    def __init__(self, root):
        self._root = root
        self._gradients = {}

    def definitions(self, path, variables):
        written = [each for each in self._root.iter() if each.tag.endswith("Gradient")]
        return "".join([*self._gradients.values(), *(self._element(each, path, self._root, variables, None)
                                                     for each in written)])

    def write(self, element, path, root, variables, silhouette=None):
        """`silhouette` is (colour, width) while the outline of an enclosing element is being drawn."""
        if element.tag in UNSUPPORTED:
            raise BakeError(f"<{element.tag}> cannot be drawn")
        if element.tag == "defs" or element.tag.endswith("Gradient"):
            return ""
        variables = _with(variables, _assignments(element))
        outline = ""
        if "outline" in element.attrib and not silhouette:
            width, _, colour = _substitute(element.get("outline"), variables).partition(" ")
            outline = self._element(element, path, root, variables, (colour or variables["ink"], 2 * float(width)))
        return outline + self._element(element, path, root, variables, silhouette)

    def tag(self, name, attributes, content):
        for paint in ("fill", "stroke"):
            value = attributes.get(paint, "")
            if gradient := GRADIENT.fullmatch(value):
                attributes = attributes | {paint: f"url(#{self._gradient(*gradient.groups())})"}
            elif "/" in value:
                attributes = attributes | dict(zip((paint, f"{paint}-opacity"), map(str, _split_opacity(value))))
        text = "".join(f" {key}={quoteattr(value)}" for key, value in attributes.items())
        return f"<{name}{text}>{content}</{name}>"

    def _element(self, element, path, root, variables, silhouette):
        attributes = {key: _substitute(value, variables) for key, value in element.attrib.items()
                      if key not in ("set", "outline", "blur", "blend")}
        if silhouette:
            colour, width = silhouette
            if "stroke" in attributes:
                width += float(attributes.get("stroke-width", 0))
            attributes |= {"stroke": colour, "stroke-width": str(width)}
            if element.tag == "use":
                silhouette = colour, width
            if attributes.get("fill") != "none":
                attributes.pop("fill", None)
                attributes |= {"fill": colour} if "outline" in element.attrib else {}
        if element.tag == "icon":
            return self._icon(attributes)
        if element.tag == "use":
            path, root, target = self._find(attributes.pop("href", ""), path, root)
            return self.tag("g", self._placed(attributes), self.write(target, path, root, variables, silhouette))
        content = "".join(self.write(child, path, root, variables, silhouette) for child in element)
        return self.tag(element.tag, attributes, content)

    def _icon(self, attributes):
        markup = icon_library.markup(attributes.pop("name", ""))
        scale = float(attributes.pop("size")) / icon_library.ICON_SIZE
        if "stroke-width" in attributes:
            attributes["stroke-width"] = str(float(attributes["stroke-width"]) / scale)
        half = icon_library.ICON_SIZE / 2
        return self.tag("g", self._placed(attributes, f"scale({scale}) translate({-half} {-half})"), markup)

    @staticmethod
    def _placed(attributes, inner=""):
        offset = f"translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
        return attributes | {"transform": f"{offset} {attributes.get('transform', '')} {inner}"}

    @staticmethod
    def _find(href, path, root):
        file, _, name = href.partition("#")
        if file:
            path = (path.parent / file).resolve()
            root = load(path)
        target = root.find(f".//*[@id='{name}']")
        if target is None:
            raise BakeError(f"nothing is named {href}")
        return path, root, target

    def _gradient(self, kind, stops):
        name = f"shade{len(self._gradients)}"
        if kind in FLAT_SHADINGS:
            stops = _substitute(FLAT_SHADINGS[kind].format(stops), {})
        stops = [stop.split() for stop in stops.split(",")]
        content = ""
        for index, (colour, *offset) in enumerate(stops):
            colour, opacity = _split_opacity(colour)
            at = float(offset[0]) / 100 if offset else index / max(len(stops) - 1, 1)
            content += f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        tag, geometry = GRADIENT_SHAPES[kind]
        self._gradients[name] = f'<{tag} id="{name}" {geometry}>{content}</{tag}>'
        return name
