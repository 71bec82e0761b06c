"""Names and rule texts of squads, put together from phrases so that each is translated once."""

import sheets

NAME_ORDER = "{word} {kind}"
RULES_JOINED = "{first} {next}"  # Languages that write no spaces between sentences drop it.
MOST_ABILITY_RULES = 2  # Three rules and the names of three abilities do not fit a card at a readable size.


class SquadTexts:
    def __init__(self, assets, roster, translations):
        """`translations` maps English phrases to those of one language; what it lacks stays English.

        Where a language's adjectives agree with their noun, a kind is `{"text": ..., "gender": "f"}` and the first
        word of a name `{"m": ..., "f": ..., "n": ...}`: each name takes the word's form for its kind's gender."""
        self.phrases = {}
        self._roster = roster
        self._translations = translations
        self._upgrades = sheets.supplement(assets, "upgrades")

    def terms(self, boss_names):
        terms = {f"Boss Names/{boss}": self._say(name) for boss, name in boss_names.items()}
        for unit in self._roster.units.values():
            terms[f"Unit Names/{unit['id']}"] = self._name(unit["name"], unit["level"])
        for squad in self._roster.squads.values():
            leader = self._roster.members(squad)[0][0]
            terms[f"Squad Names/{squad['id']}"] = self._name(squad["squadName"], leader["level"])
            terms[f"Squad Card Effect/{squad['id']}"] = self._rules(leader)
            if flavor := self._roster.kind(leader)["flavor"]:
                terms[f"Squad Flavor Text/{squad['id']}"] = self._say(flavor)
        return terms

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

    def _rules(self, unit):
        """What the upgrade changes, then the abilities. A card has room for the role only while it says little else,
        and for the abilities' rules only while there are few: past that the card names them, and holding it reads
        each one out."""
        upgrade = self._upgrades.get(unit["name"].split()[0]) if unit["level"] > 1 else None
        abilities = [row["rule"] for row in self._roster.abilities(unit) if row and row["rule"]]
        if len(abilities) > MOST_ABILITY_RULES:
            abilities = []
        rules = ([upgrade["rule"]] if upgrade and upgrade["rule"] else []) + abilities
        role = self._roster.kind(unit)["role"]
        if role and len(rules) < 2:
            rules.insert(0, role)
        text = self._say(rules[0]) if rules else ""
        for rule in rules[1:]:
            text = self._say(RULES_JOINED).format(first=text, next=self._say(rule))
        return text
