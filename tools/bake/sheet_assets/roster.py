"""The unit, attack and squad sheets joined with their supplement."""

import re

import sheets
from sheet_assets.links import look_up

STATIONARY_TIER = 99
EFFECT_COLUMNS = ["attackEffect_1", "attackEffect_2", "attackEffect_3"]


def ability_names(cell):
    """One name per line, or several split by commas; a colon starts a remark that runs to the end of the line."""
    names = (name.strip() for line in cell.splitlines() for name in line.partition(":")[0].split(","))
    return [name for name in names if name]


class Roster:
    def __init__(self, assets):
        self.units = {unit["id"]: unit for unit in sheets.rows(assets, "Unit")}
        self.squads = {squad["id"]: squad for squad in sheets.rows(assets, "Squad")}
        self._attacks = {attack["id"]: attack for attack in sheets.rows(assets, "UnitAttacks_Basic")}
        self._kinds = sheets.supplement(assets, "kinds")
        self.unlockable = tuple(sheets.supplement(assets, "unlockable"))
        self._abilities = sheets.supplement(assets, "abilities")
        self._unit_abilities = sheets.supplement(assets, "unit_abilities")

    def unit(self, unit_id):
        return look_up(self.units, unit_id, "unit")

    def attack(self, unit):
        return look_up(self._attacks, unit["id"], "attack")

    def kind(self, unit):
        return look_up(self._kinds, "_".join(unit["id"].split("_")[1:4]), "kind")

    def members(self, squad):
        """(unit, count) for each slot in use."""
        slots = [(squad[f"unit{slot}_ID"], squad[f"unit{slot}_Count"]) for slot in (1, 2, 3)]
        return [(self.unit(unit_id), count) for unit_id, count in slots if unit_id]

    def abilities(self, unit):
        """The rows of abilities.csv that the unit's kind, unit_abilities.csv, its own row and its attack name, each
        once."""
        own = self._unit_abilities.get(unit["id"], {"abilities": ""})["abilities"]
        names = ability_names(self.kind(unit)["abilities"]) + ability_names(own) + ability_names(unit["ability"])
        return self._named(names + self._effect_names(self.attack(unit)))

    def attack_effects(self, attack):
        return self._named(self._effect_names(attack))

    def _named(self, names):
        return [look_up(self._abilities, name, "ability") for name in dict.fromkeys(names)]

    @staticmethod
    def _effect_names(attack):
        """Attack sheets write "Poison Attack" without its blank."""
        return [re.sub(r"(?<=[a-z])(?=[A-Z])", " ", attack[column]) for column in EFFECT_COLUMNS if attack[column]]
