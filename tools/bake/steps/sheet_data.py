"""Makes the game's combatants, battles and rewards, and the squads' texts, from assets/sheets."""

import json

from oven import blame
from sheet_assets import combatants, encounters
from sheet_assets.links import Links
from sheet_assets.roster import Roster
from sheet_assets.texts import SquadTexts

INPUTS = ["sheets/**/*.*", "data/**/*.json", "templates/projectiles/*.json"]
RUNS_LAST = True


def without_unset(value):
    if isinstance(value, dict):
        return {key: without_unset(item) for key, item in value.items() if item is not None}
    return [without_unset(item) for item in value] if isinstance(value, list) else value


def write_data(oven, roster, links):
    assets = oven.assets
    files = {
        "identities": combatants.identities(assets),
        "units": combatants.units(roster, links),
        "squads": combatants.squads(roster, links),
        "buildings": combatants.buildings(assets, roster, links),
        "armies": encounters.armies(assets, roster),
        "patterns": encounters.patterns(assets),
        "battles": encounters.battles(assets, links),
        "bosses": encounters.bosses(assets, roster, links),
        "rewards": encounters.rewards(assets),
    }
    for name, data in files.items():
        oven.write(f"data/sheets/{name}.json", json.dumps(without_unset(data), separators=(",", ":")))


def ability_names(oven, language):
    path = oven.assets / "terms" / language / "abilities.json"
    return json.loads(path.read_bytes()) if path.exists() else {}


def write_terms(oven, roster):
    boss_names = encounters.boss_names(oven.assets, roster)
    names = ability_names(oven, "en")
    english = SquadTexts(oven.assets, roster, {}, names)
    oven.write_json("terms/en/squads.json", english.terms(boss_names))
    oven.write_json("squad_phrases.json", english.phrases)
    for path in oven.sources("sheets/translations/*.json"):
        with blame(path):
            texts = SquadTexts(oven.assets, roster, json.loads(path.read_bytes()), names)
            oven.write_json(f"terms/{path.stem}/squads.json", texts.terms(boss_names))


def report_left_out(oven, left_out):
    oven.write_json("left_out.json", {group: sorted(names) for group, names in left_out.items()})
    if left_out:
        counts = ", ".join(f"{len(names)} {group}" for group, names in sorted(left_out.items()))
        print(f"sheets: left out references to {counts} that do not exist (see baked/left_out.json)")


def bake(oven):
    roster, links = Roster(oven.assets), Links(oven)
    write_data(oven, roster, links)
    write_terms(oven, roster)
    report_left_out(oven, links.left_out)
