"""Reads the CSV files of assets/sheets. docs/sheets.md describes their form."""

import csv
import re
from dataclasses import dataclass

from oven import BakeError, blame

ARMY_SLOTS = 4
BATTLE_SHEETS = ["BattleDatabase", "SpecialBattleDatabase"]
SPAWN_HEADER = ["ID", "patternID", "patternName", "chunkDuration:float", "loopStartIndex:int", "squadPerChunk:int",
                "squadSpawnWeights:ints"]


def parse_bool(cell):
    if cell.upper() not in ("TRUE", "FALSE"):
        raise BakeError(f"'{cell}' is neither TRUE nor FALSE")
    return cell.upper() == "TRUE"


PARSERS = {
    "text": str.strip,
    "int": int,
    "float": float,
    "bool": parse_bool,
    "texts": lambda cell: [piece.strip() for piece in cell.split("|") if piece],
    "ints": lambda cell: [int(piece) for piece in cell.split(",") if piece],
}


@dataclass
class Sheet:
    columns: list  # (name, kind), the id column first
    lines: list  # each row's cells as text, with runs and steps written out

    def records(self):
        """Each row as a dictionary of typed values, with its first cell also under "id"."""
        records = []
        for line in self.lines:
            with blame(line[0]):
                values = {name: PARSERS[kind](cell) for (name, kind), cell in zip(self.columns, line)}
            records.append({"id": line[0], **values})
        return records


def expand_runs(cell):
    """'map_001..003' is 'map_001|map_002|map_003'."""
    def run(match):
        stem, first, last = match.groups()
        return "|".join(f"{stem}{number:03}" for number in range(int(first), int(last) + 1))

    return re.sub(r"([^|]*)(\d{3})\.\.(\d{3})", run, cell)


def spawn_chunks(steps):
    """(seconds, squads, weights) of the wait and the spawn that each step stands for."""
    for step in steps.split():
        match = re.fullmatch(rf"([\d.]+):([1-{ARMY_SLOTS}])(?:x(\d+))?", step)
        if not match:
            raise BakeError(f"'{step}' is not a step such as 15:3 or 9:1x2")
        wait, slot, repeats = match.groups()
        weights = ",".join("1" if other == int(slot) else "0" for other in range(1, ARMY_SLOTS + 1))
        yield from [(wait, "0", ",".join("0" * ARMY_SLOTS)), ("1", "1", weights)] * int(repeats or 1)


def expand_patterns(patterns):
    lines = []
    for pattern, name, loop_start, last_loop_start, steps in patterns:
        chunks = list(spawn_chunks(steps))
        loop_starts = [loop_start] * (len(chunks) - 1) + [last_loop_start or loop_start]
        for (seconds, squads, weights), loop in zip(chunks, loop_starts):
            lines.append([f"ID_{len(lines) + 1:04}", pattern, name, seconds, loop, squads, weights])
    return lines


def read(path):
    with blame(path), path.open(newline="", encoding="utf-8-sig") as file:
        header, *lines = filter(None, csv.reader(file))
        for line in lines:
            if len(line) != len(header):
                raise BakeError(f"{line[0]} has {len(line)} cells for {len(header)} columns")
        if path.stem == "EnemySpawnPattern":
            header, lines = SPAWN_HEADER, expand_patterns(lines)
        columns = [(cell.split(":") + ["text"])[:2] for cell in header]
        for name, kind in columns:
            if kind not in PARSERS:
                raise BakeError(f"the column {name} is of the unknown kind '{kind}'")
        lines = [[expand_runs(cell) if kind == "texts" else cell for (_, kind), cell in zip(columns, line)]
                 for line in lines]
        return Sheet(columns, lines)


def records_by_id(*paths):
    found = {}
    for path in paths:
        sheet = read(path)
        with blame(path):
            for record in sheet.records():
                if found.setdefault(record["id"], record) is not record:
                    raise BakeError(f"{record['id']} is listed twice")
    return found


def rows(assets, name):
    """The records of a sheet, followed by those that the supplement adds to it."""
    extra = assets.glob(f"sheets/supplement/{name}.csv")
    return list(records_by_id(assets / f"sheets/{name}.csv", *extra).values())


def supplement(assets, name):
    """The records of a supplement file, by their first cell."""
    return records_by_id(assets / f"sheets/supplement/{name}.csv")


def map_ids(assets):
    return sorted({name for sheet in BATTLE_SHEETS for battle in rows(assets, sheet) for name in battle["mapIDs"]})
