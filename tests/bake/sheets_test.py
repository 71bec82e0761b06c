"""Runs the sheet step on a copy of the shipped sheets."""

import contextlib
import functools
import io
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

import sheets
from oven import BakeError, Oven
from steps import sheet_data


def sentences_of(text, phrases):
    """The phrases that, joined by blanks, make up the English text."""
    if not text:
        return []
    for phrase in phrases:
        if text == phrase or text.startswith(phrase + " "):
            if (rest := sentences_of(text[len(phrase) + 1:], phrases)) is not None:
                return [phrase] + rest
    return None


class SheetsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.folder / "assets"
        shutil.copytree(ROOT / "assets" / "sheets", self.assets / "sheets")
        shutil.copytree(ROOT / "assets" / "terms", self.assets / "terms")

    def write(self, file, value):
        (self.assets / file).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / file).write_text(json.dumps(value))

    def bake(self, file):
        with contextlib.redirect_stdout(io.StringIO()):
            sheet_data.bake(Oven(self.assets, self.folder / "baked", None))
        return json.loads((self.folder / "baked" / file).read_bytes())

    def test_binds_what_exists_by_side_and_lists_the_rest(self):
        self.write("data/abilities.json", {"Ability_Heal_LA": {}})
        units = self.bake("data/sheets/units.json")
        self.assertEqual(units["Unit_LA_T2_007_1_0"]["m_Abilities"], ["Ability_Heal_LA"])
        self.assertEqual(units["Unit_AD_T2_005_1_0"]["m_Abilities"], [])
        self.assertIn("Ability_Heal", self.bake("left_out.json")["assets"])

    def test_composes_translated_names_and_rules(self):
        self.write("sheets/translations/xx.json", {
            "{word} {kind}": "{kind} {word}", "Tough": "duro", "Skeleton": "Osso",
            "Swift Skeleton": "Ossolampo", "More health.": "Salute."})
        terms = self.bake("terms/xx/squads.json")
        self.assertEqual(terms["Squad Names/SquadID_AD_T1_001_2_1"], "Osso duro")
        self.assertEqual(terms["Squad Names/SquadID_AD_T1_001_2_3"], "Ossolampo")
        self.assertEqual(terms["Squad Card Effect/SquadID_AD_T1_001_2_1"], "Cheap, quick and many. Salute.")

    def test_first_words_agree_with_their_kind_and_rules_join_as_the_language_writes(self):
        self.write("sheets/translations/xx.json", {
            "{word} {kind}": "{kind} {word}", "{first} {next}": "{first}{next}",
            "Tough": "duro", "Deadly": {"m": "letale", "f": "letala"}, "Skeleton": {"text": "Osso", "gender": "m"},
            "Abomination": {"text": "Orrore", "gender": "f"}, "Cheap, quick and many.": "Molti.",
            "More health.": "Salute."})
        terms = self.bake("terms/xx/squads.json")
        self.assertEqual(terms["Squad Names/SquadID_AD_T1_001_2_1"], "Osso duro")
        self.assertEqual(terms["Squad Names/SquadID_AD_T2_007_2_3"], "Orrore letala")
        self.assertEqual(terms["Squad Names/SquadID_AD_T2_007_1_0"], "Orrore")
        self.assertEqual(terms["Squad Card Effect/SquadID_AD_T1_001_2_1"], "Molti.Salute.")

    def test_a_first_word_without_the_form_for_its_kind_is_refused(self):
        self.write("sheets/translations/xx.json", {
            "Deadly": {"m": "letale"}, "Abomination": {"text": "Orrore", "gender": "f"}})
        with self.assertRaisesRegex(Exception, 'no form for the gender "f"'):
            self.bake("terms/xx/squads.json")

    def test_rules_stop_where_the_english_card_is_full_but_keep_the_upgrade_and_a_bosss_role(self):
        self.write("sheets/translations/xx.json", {"More health.": "Viel mehr Gesundheit als vorher, wirklich."})
        english, longer = self.bake("terms/en/squads.json"), self.bake("terms/xx/squads.json")
        cases = [(english, "SquadID_LA_T10_001_1_0", "Flattens one foe at a time."),
                 (english, "SquadID_AD_T2_005_2_1", "More health. Heals nearby allies for 20 every 3 s."),
                 (english, "SquadID_AD_T4_003_1_0", "Unseen until it attacks."),
                 (longer, "SquadID_AD_T2_005_2_1",
                  "Viel mehr Gesundheit als vorher, wirklich. Heals nearby allies for 20 every 3 s.")]
        for terms, squad, rules in cases:
            self.assertEqual(terms[f"Squad Card Effect/{squad}"], rules, squad)

    def test_every_shipped_language_states_the_rules_that_the_english_card_states(self):
        phrases = [row["role"] for row in sheets.supplement(self.assets, "kinds").values()]
        for sheet in ("abilities", "upgrades"):
            phrases += [row["rule"] for row in sheets.supplement(self.assets, sheet).values()]
        phrases = sorted({phrase for phrase in phrases if phrase}, key=len, reverse=True)
        english = self.bake("terms/en/squads.json")
        for path in sorted((self.assets / "sheets" / "translations").glob("*.json")):
            translations = json.loads(path.read_bytes())
            joined = translations.get("{first} {next}", "{first} {next}")
            terms = self.bake(f"terms/{path.stem}/squads.json")
            for key, text in english.items():
                if not key.startswith("Squad Card Effect/") or not text:
                    continue
                rules = [translations.get(rule, rule) for rule in sentences_of(text, phrases)]
                expected = functools.reduce(lambda first, rule: joined.format(first=first, next=rule), rules)
                self.assertEqual(terms[key], expected, f"{path.stem} {key}")

    def test_every_upgrade_says_what_it_changes(self):
        terms = self.bake("terms/en/squads.json")
        for key, rules in terms.items():
            kind, level, _ = key.rsplit("_", 2) if key.startswith("Squad Card Effect/") else (key, None, None)
            if level == "2":
                self.assertNotEqual(rules, terms[f"{kind}_1_0"], key)

    def test_a_role_or_flavour_line_on_two_kinds_is_refused_in_any_language(self):
        kinds = self.assets / "sheets" / "supplement" / "kinds.csv"
        text = kinds.read_text()
        kinds.write_text(text.replace("Calls it recruitment.", "Outstanding in its field."))
        with self.assertRaisesRegex(BakeError, 'AD_T99_002 and AD_T1_007 have the same flavor line'):
            self.bake("terms/en/squads.json")
        kinds.write_text(text)
        self.write("sheets/translations/xx.json",
                   {"Holds the line.": "Tiene.", "Stands firm in the front rank.": "Tiene."})
        with self.assertRaisesRegex(BakeError, 'AD_T1_002 and LA_T1_002 have the same role line, "Tiene."'):
            self.bake("terms/xx/squads.json")

    def test_names_a_mistake_in_a_sheet(self):
        cases = [("Unit", ",50,0,5,4,", ",fifty,0,5,4,", "Unit.csv: Unit_AD_T1_001_1_0"),
                 ("Unit", "Regeneration", "Regrowth", "no ability is called 'Regrowth'"),
                 ("EnemyArmy", "SquadID_LA_T1_001_1_0", "SquadID_X", "no squad is called 'SquadID_X'"),
                 ("EnemySpawnPattern", "15:3", "15:5", "'15:5' is not a step")]
        for sheet, good, bad, message in cases:
            path = self.assets / "sheets" / f"{sheet}.csv"
            text = path.read_text()
            path.write_text(text.replace(good, bad, 1))
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                self.bake("left_out.json")
            path.write_text(text)


if __name__ == "__main__":
    unittest.main()
