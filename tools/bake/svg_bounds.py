"""Measures plain SVG, so that a composed picture can be cut to size."""

import math
import re

NUMBER = re.compile(r"-?\d*\.?\d+")
PATH_COMMAND = re.compile(r"([A-Za-z])([^A-Za-z]*)")
TRANSFORM = re.compile(r"(\w+)\(([^)]*)\)")
CURVE_POINTS = {"Q": 2, "C": 3}
CURVE_SAMPLES = 8


def bounds(root):
    """Left, top, right and bottom of the middle of every line. Paths may use M, L, H, V, Q, C and Z."""
    xs, ys = zip(*_points(root))
    return min(xs), min(ys), max(xs), max(ys)


def _points(element):
    points = _own_points(element) + [point for child in element for point in _points(child)]
    for kind, arguments in reversed(TRANSFORM.findall(element.get("transform", ""))):
        points = _transformed(points, kind, _numbers(arguments))
    return points


def _numbers(text):
    return [float(number) for number in NUMBER.findall(text)]


def _transformed(points, kind, values):
    if kind == "translate":
        return [(x + values[0], y + values[1]) for x, y in points]
    if kind == "scale":
        return [(x * values[0], y * values[-1]) for x, y in points]
    if kind == "rotate":
        cos, sin = math.cos(math.radians(values[0])), math.sin(math.radians(values[0]))
        return [(x * cos - y * sin, x * sin + y * cos) for x, y in points]
    raise ValueError(f"{kind}() cannot be measured")


def _own_points(element):
    def value(name):
        return float(element.get(name, element.get("r", 0) if name in ("rx", "ry") else 0))

    if element.tag == "path":
        return _path_points(element.get("d"))
    if element.tag == "rect":
        return [(value("x") + x, value("y") + y) for x in (0, value("width")) for y in (0, value("height"))]
    if element.tag in ("circle", "ellipse"):
        angles = (math.tau * step / 12 for step in range(12))
        return [(value("cx") + value("rx") * math.cos(at), value("cy") + value("ry") * math.sin(at)) for at in angles]
    return []


def _path_points(path):
    points = []
    for command, arguments in PATH_COMMAND.findall(path):
        values = _numbers(arguments)
        pairs = list(zip(values[::2], values[1::2]))
        if command in "ML":
            points += pairs
        elif command == "H":
            points.append((values[0], points[-1][1]))
        elif command == "V":
            points.append((points[-1][0], values[0]))
        elif len(pairs) == CURVE_POINTS.get(command):
            controls = [points[-1], *pairs]
            points += [_on_curve(controls, (step + 1) / CURVE_SAMPLES) for step in range(CURVE_SAMPLES)]
        elif command != "Z":
            raise ValueError(f"the path command {command}{arguments} cannot be measured")
    return points


def _on_curve(controls, at):
    while len(controls) > 1:
        controls = [(x + (next_x - x) * at, y + (next_y - y) * at)
                    for (x, y), (next_x, next_y) in zip(controls, controls[1:])]
    return controls[0]
