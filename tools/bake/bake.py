#!/usr/bin/env python3
"""Turns the text sources under assets/ into the pictures, sounds and data that the game loads.

Every module in steps/ is a step: it has INPUTS (glob patterns under assets/) and bake(oven). A step runs again only
when one of its inputs or the tool itself has changed. One that sets RUNS_LAST sees what the others have made, and
also runs again when one of them has.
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


def load_step(name):
    return importlib.import_module(f"steps.{name}")


def runs_last(name):
    return getattr(load_step(name), "RUNS_LAST", False)


def run_step(name, old_record, tool_stamp, options, earlier):
    """Returns the record of what the step has made, running it first if the old record is out of date."""
    step = load_step(name)
    inputs = stamp(path for pattern in step.INPUTS for path in options.assets.glob(pattern)) + tool_stamp
    inputs += "".join(digest(record["stamp"]) for record in earlier.values())
    if old_record["stamp"] == inputs and all((options.out / file).exists() for file in old_record["files"]):
        return old_record
    oven = Oven(options.assets, options.out, options.rasterise)
    oven.earlier_files = {file: options.out / file for file in files_of(earlier)}
    oven.earlier_sprites = gather_sprites(earlier)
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
    for name in sorted(step_names(), key=runs_last):
        record_file = record_folder / f"{name}.json"
        earlier = records if runs_last(name) else {}
        records[name] = run_step(name, read_record(record_file), tool_stamp, options, earlier)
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
