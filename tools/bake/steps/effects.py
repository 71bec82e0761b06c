"""Recipes of the form "name": { "layers": [sox effects, ...], "then": sox effects, "peak": dB } become WAV files."""

import functools
import json
from pathlib import Path

from oven import BakeError, blame, run

INPUTS = ["sound/**/*.json"]

RATE = 44100
DEFAULT_PEAK_DECIBELS = -6


def bake(oven):
    version = Path(__file__).read_text()
    for path in oven.sources("sound/**/*.json"):
        with blame(path):
            for name, recipe in json.loads(path.read_text()).items():
                if not recipe.get("layers") or recipe.keys() - {"layers", "then", "peak"}:
                    raise BakeError(f"{name}: a recipe has 'layers' and may have 'then' and 'peak'")
                oven.make(f"sounds/{name}.wav", version + json.dumps(recipe), functools.partial(render, recipe))


def render(recipe, result):
    layers = [result.with_name(f"layer{index}.wav") for index in range(len(recipe["layers"]))]
    for file, effects in zip(layers, recipe["layers"]):
        run("sox", "-R", "-r", RATE, "-c", 1, "-n", file, *effects.split())
    mix = ["-m"] if len(layers) > 1 else []
    run("sox", "-R", *mix, *layers, "-b", 16, result, *recipe.get("then", "").split(),
        "norm", recipe.get("peak", DEFAULT_PEAK_DECIBELS))
