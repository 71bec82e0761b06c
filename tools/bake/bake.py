#!/usr/bin/env python3
"""Turns the text sources under assets/ into the pictures, sounds and data that the game loads.

Every module in steps/ is a step: it has INPUTS (glob patterns under assets/) and bake(oven). A step runs again only
when one of its inputs or the tool itself has changed.
"""

import argparse
import importlib
import json
import sys
from pathlib import Path

from oven import TOOL_FOLDER, BakeError, Oven, digest, write_if_changed


def stamp(paths):
    return digest(*(f"{path} {path.stat().st_mtime_ns} {path.stat().st_size}" for path in sorted(paths)))


def read_record(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"stamp": None, "files": [], "sprites": {}}


def step_names():
    return sorted(path.stem for path in (TOOL_FOLDER / "steps").glob("[!_]*.py"))


def run_step(name, old_record, tool_stamp, options):
    """Returns the record of what the step has made, running it first if the old record is out of date."""
    step = importlib.import_module(f"steps.{name}")
    inputs = stamp(path for pattern in step.INPUTS for path in options.assets.glob(pattern)) + tool_stamp
    if old_record["stamp"] == inputs and all((options.out / file).exists() for file in old_record["files"]):
        return old_record
    oven = Oven(options.assets, options.out, options.rasterise)
    step.bake(oven)
    oven.finish()
    return {"stamp": inputs, "files": sorted(oven.files), "sprites": oven.sprites}


def files_of(records):
    return {file for record in records.values() for file in record["files"]}


def gather_sprites(records):
    sprites = {}
    for step, record in records.items():
        for name, sprite in record["sprites"].items():
            if name in sprites:
                raise BakeError(f"{step}: another step also makes a sprite named '{name}'")
            sprites[name] = sprite
    return dict(sorted(sprites.items()))


def bake_all(options):
    record_folder = options.out / ".steps"
    old = {path.stem: read_record(path) for path in record_folder.glob("*.json")}
    tool_stamp = stamp([*TOOL_FOLDER.rglob("*.py"), TOOL_FOLDER / "rasterise.cpp"])
    records = {}
    for name in step_names():
        record_file = record_folder / f"{name}.json"
        records[name] = run_step(name, read_record(record_file), tool_stamp, options)
        write_if_changed(record_file, json.dumps(records[name]))

    for file in files_of(old) - files_of(records):
        (options.out / file).unlink(missing_ok=True)
    for name in old.keys() - records.keys():
        (record_folder / f"{name}.json").unlink()
    write_if_changed(options.out / "sprites.json", json.dumps(gather_sprites(records)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option, meaning in [("assets", "the sources"), ("out", "the baked folder"), ("rasterise", "velmoor-rasterise")]:
        parser.add_argument(f"--{option}", required=True, type=lambda text: Path(text).resolve(), help=meaning)
    try:
        bake_all(parser.parse_args())
    except (BakeError, OSError) as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
