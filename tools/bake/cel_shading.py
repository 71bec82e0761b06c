"""Turns the portraits' <form> and <pen> elements (docs/assets.md) into plain, shaded SVG."""

import copy
import functools
import math
import xml.etree.ElementTree as ET

from svg_bounds import NUMBER, PATH_COMMAND

TO_LIGHT = (0.8, -0.6)
SHADE_DEPTH, HIGHLIGHT_DEPTH = 52, 19
SAMPLE_SPACING = 9
OVAL_SAMPLES = 48


def expand(parent):
    children = []
    for element in parent:
        expand(element)
        for side in (1, -1) if element.attrib.pop("pair", None) else (1,):
            children.append(_form(element, side) if element.tag == "form" else _plain(element, side))
    parent[:] = children


def _plain(element, side):
    element = copy.deepcopy(element)
    if element.tag == "pen":
        element.tag = "path"
        element.attrib |= {"fill": "none", "stroke": element.attrib.pop("colour", "$ink"),
                           "stroke-width": element.attrib.pop("width", "7")}
    if side < 0:
        element.set("transform", "scale(-1 1) " + element.get("transform", ""))
    return element


def _form(element, side):
    points = _oval(element.get("oval")) if "oval" in element.attrib else _flatten(element.get("d") or element.get("half"))
    if "half" in element.attrib:
        points += [(-x, y) for x, y in reversed(points) if x]
    edge, shade, highlight = _shapes(tuple((x * side, y) for x, y in points))
    fill = element.get("fill")
    group = ET.Element("g", {key: element.get(key) for key in ("id", "transform") if key in element.attrib})
    for path, colour in ((edge, fill), (highlight, fill + "+32"), (shade, fill + "-24")):
        ET.SubElement(group, "path", d=path, fill=colour)
    ET.SubElement(group, "path", {"d": edge, "fill": "none", "stroke": "$ink", "stroke-width": element.get("line", "8")})
    return group


def _oval(text):
    x, y, width, height = map(float, text.split())
    turns = (math.tau * step / OVAL_SAMPLES for step in range(OVAL_SAMPLES))
    return [(x + width * math.cos(turn), y + height * math.sin(turn)) for turn in turns]


def _flatten(path):
    """Points along one outline of M, L, Q and C commands."""
    points = []
    for command, arguments in PATH_COMMAND.findall(path):
        numbers = [float(number) for number in NUMBER.findall(arguments)]
        controls = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            points += controls
        elif command in "LQCZ":
            controls = [points[-1], *(controls or points[:1])]
            steps = math.ceil(sum(map(math.dist, controls, controls[1:])) / SAMPLE_SPACING)
            points += [_on_curve(controls, (step + 1) / steps) for step in range(steps)]
        else:
            raise ValueError(f"a form cannot use the path command {command}")
    return points


def _on_curve(controls, t):
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


@functools.cache
def _shapes(points):
    away = (-TO_LIGHT[0], -TO_LIGHT[1])
    return _path(points), _crescents(points, TO_LIGHT, SHADE_DEPTH), _crescents(points, away, HIGHLIGHT_DEPTH)


def _crescents(points, direction, depth):
    """Bands inside the edges through which rays of that direction enter; thinner where the shape is thin."""
    dx, dy = direction
    turned = [(x * dx + y * dy, y * dx - x * dy) for x, y in points]
    edges = list(zip(turned, turned[1:] + turned[:1]))
    winding = sum(a[0] * b[1] - a[1] * b[0] for a, b in edges)
    exits = [(a, b) for a, b in edges if (b[1] - a[1]) * winding > 0]

    def inner(along, across):
        hits = (a[0] + (b[0] - a[0]) * (across - a[1]) / (b[1] - a[1]) - along
                for a, b in exits if (a[1] <= across) != (b[1] <= across))
        reach = min((hit for hit in hits if hit > -0.01), default=0)
        return along + min(depth, reach * 0.36), across

    runs = []
    for a, b in edges:
        if (b[1] - a[1]) * winding < 0:
            if not runs or runs[-1][-1] != a:
                runs.append([a])
            runs[-1].append(b)
    bands = (run + [inner(*point) for point in reversed(run)] for run in runs)
    return "".join(_path([(u * dx - v * dy, u * dy + v * dx) for u, v in band]) for band in bands)


def _path(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"
