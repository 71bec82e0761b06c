"""References from the sheets to things that are authored elsewhere."""

import json

from oven import BakeError, blame


def look_up(records, key, what):
    """For references between sheets, where a missing row is a mistake."""
    if key not in records:
        raise BakeError(f"no {what} is called '{key}'")
    return records[key]


class Links:
    """Each lookup gives the name back, or None when nothing bears it; such names gather in `left_out`."""

    def __init__(self, oven):
        self.left_out = {}
        self._sprites = oven.earlier_sprites
        self._sprite_of_file = {}
        self._data = set()
        self._templates = set()
        authored = {path.relative_to(oven.assets).as_posix(): path for path in oven.assets.glob("*/**/*.json")}
        for file, path in [*authored.items(), *oven.earlier_files.items()]:
            if file.startswith("templates/"):
                self._templates.add(file.removeprefix("templates/").removesuffix(".json"))
            elif file.startswith("data/"):
                with blame(path):
                    self._data.update(json.loads(path.read_bytes()))

    def asset(self, name, faction=None):
        """With a faction, its own version of the asset comes first."""
        if f"{name}_{faction}" in self._data:
            return f"{name}_{faction}"
        return self._find(name, self._data, "assets")

    def assets(self, names, faction=None):
        return [found for name in names if (found := self.asset(name, faction))]

    def sprite(self, name):
        return self._find(name, self._sprites, "sprites")

    def limb(self, name):
        """A doll may lack any limb. Limbs that share a picture get one name, so that the game loads it once."""
        return self._sprite_of_file.setdefault(self._sprites[name]["file"], name) if name in self._sprites else None

    def template(self, name):
        return self._find(name, self._templates, "templates")

    def _find(self, name, known, group):
        if name in known:
            return name
        self.left_out.setdefault(group, set()).add(name)
        return None
