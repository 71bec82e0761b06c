"""Names and rule texts of squads, put together from phrases so that each is translated once."""

import unicodedata

import sheets
from oven import BakeError

NAME_ORDER = "{word} {kind}"
RULES_JOINED = "{first} {next}"  # Languages that write no spaces between sentences drop it.
MOST_ABILITY_RULES = 2  # Past that, a card with a role shows the role and leaves the rules to holding it.
# How many characters a card in the hand holds at its text's full size, in English, with the ability names that the
# card adds under its rules. Which rules a card states is its own, and every language states the same ones: a longer
# language fits them by the card's layout, never by leaving one out.
CARD_ROOM = 56


def text_width(text):
    return sum(2 if unicodedata.east_asian_width(character) in "WF" else 1 for character in text)


class SquadTexts:
    def __init__(self, assets, roster, translations, ability_names=None):
        """`translations` maps English phrases to those of one language; what it lacks stays English.
        `ability_names` maps an ability's term to its English name, for the room that the names take.

        Where a language's adjectives agree with their noun, a kind is `{"text": ..., "gender": "f"}` and the first
        word of a name `{"m": ..., "f": ..., "n": ...}`: each name takes the word's form for its kind's gender."""
        self.phrases = {}
        self._assets = assets
        self._roster = roster
        self._translations = translations
        self._upgrades = sheets.supplement(assets, "upgrades")
        self._ability_names = ability_names or {}

    def terms(self, boss_names):
        self._check_own_lines()
        terms = {f"Boss Names/{boss}": self._say(name) for boss, name in boss_names.items()}
        for unit in self._roster.units.values():
            terms[f"Unit Names/{unit['id']}"] = self._name(unit["name"], unit["level"])
        for squad in self._roster.squads.values():
            leader = self._roster.members(squad)[0][0]
            terms[f"Squad Names/{squad['id']}"] = self._name(squad["squadName"], leader["level"])
            terms[f"Squad Card Effect/{squad['id']}"] = self._rules(leader, self._names_shown(squad))
            if flavor := self._roster.kind(leader)["flavor"]:
                terms[f"Squad Flavor Text/{squad['id']}"] = self._say(flavor)
        return terms

    def _check_own_lines(self):
        """Each kind's role and flavour line is its own: two cards that say the same read as one squad twice."""
        for column in ("role", "flavor"):
            kinds = {}
            for kind, row in sheets.supplement(self._assets, "kinds").items():
                if not row[column]:
                    continue
                line = self._translations.get(row[column], row[column])
                if line in kinds:
                    raise BakeError(f'kinds.csv: {kinds[line]} and {kind} have the same {column} line, "{line}"')
                kinds[line] = kind

    def _say(self, phrase, gender=None):
        translated = self._translations.get(phrase, phrase)
        if isinstance(translated, dict):
            form = gender or "text"
            if form not in translated:
                raise ValueError(f'"{phrase}" has no form for the gender "{form}"')
            translated = translated[form]
        self.phrases[phrase] = translated
        return translated

    def _gender(self, kind):
        entry = self._translations.get(kind)
        return entry.get("gender") if isinstance(entry, dict) else None

    def _name(self, name, level):
        if level == 1 or name in self._translations:
            return self._say(name)
        word, kind = name.split(" ", 1)
        return self._say(NAME_ORDER).format(word=self._say(word, self._gender(kind)), kind=self._say(kind))

    def _names_shown(self, squad):
        """The abilities that the card names under its rules: those of every member, each once."""
        members = [unit for unit, _ in self._roster.members(squad)]
        rows = [row for unit in members for row in self._roster.abilities(unit)]
        assets = dict.fromkeys(row["asset"] for row in rows if row and row["field"] == "ability")
        return [self._ability_name(asset, members[0]["faction"]) for asset in assets]

    def _ability_name(self, asset, faction):
        for term in (f"Ability Names/{asset}_{faction}", f"Ability Names/{asset}"):
            if term in self._ability_names:
                return self._ability_names[term]
        return asset.removeprefix("Ability_")

    def _join(self, rules):
        text = self._say(rules[0]) if rules else ""
        for rule in rules[1:]:
            text = self._say(RULES_JOINED).format(first=text, next=self._say(rule))
        return text

    @staticmethod
    def _fits(rules, names):
        """Whether the English card holds these rules, so that the choice is the same in every language."""
        shown = " ".join(rules) + ("\n" + ", ".join(names) if names else "")
        return text_width(shown) <= CARD_ROOM

    def _rules_of(self, unit):
        return [row["rule"] for row in self._roster.abilities(unit) if row and row["rule"]]

    def _rules(self, unit, names):
        """What the upgrade changes, then the abilities' rules while the English card has room for them, then the role
        while the card says little else. The card names every ability under its rules, and holding it reads each one
        out. `names` are the English ability names, so that every language states the same rules."""
        upgrade = self._upgrades.get(unit["name"].split()[0]) if unit["level"] > 1 else None
        abilities = self._rules_of(unit)
        if unit["level"] > 1:
            # What the upgrade brings comes first, so that the upgraded card says what changed.
            base = self._rules_of(self._roster.units.get(unit["id"].rsplit("_", 2)[0] + "_1_0", unit))
            abilities = [rule for rule in abilities if rule not in base] + [rule for rule in abilities if rule in base]
        role = self._roster.kind(unit)["role"]
        rules = [upgrade["rule"]] if upgrade and upgrade["rule"] else []
        for ability in [] if role and len(abilities) > MOST_ABILITY_RULES else abilities:
            if rules and not self._fits(rules + [ability], names):
                break
            rules.append(ability)
        if role and len(rules) < 2 and (not rules or self._fits([role] + rules, names)):
            rules.insert(0, role)
        return self._join(rules)
