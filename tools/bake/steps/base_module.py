"""Makes the base module's files from its stories, scenarios and translations (docs/stories.md)."""
import json

from oven import blame

INPUTS = ["modules/base/**/*"]

STARTER_KINDS = ["RANDOM", "BATTLE", "SHOP", "STORY", "BOSS",
                 "CAMP_REST", "CAMP_TRAIN", "CAMP_STUDY", "CAMP_GATHER", "CAMP_SCAVENGE"]
DEFEAT = "event_defeat"


class Module:
    def __init__(self):
        self.events = {}
        self.starters = {kind: [] for kind in STARTER_KINDS}
        self.texts = {}
        self.markers = {}  # What follows a choice's words in every language.
        self.links = []  # (record, member, event): the member names a passage, perhaps by its short name.
        self.event = self.passage = None

    def text(self, key, english):
        self.texts[key] = english
        return {"key": key, "type": "mod"}

    def read_line(self, line):
        head, _, rest = line.partition(" ")
        readers = {"=": self.begin_event, "-": self.begin_passage, "*": self.add_choice, "!": self.set_commands,
                   "title:": self.set_title, "portrait:": self.set_portrait, "battle:": self.set_battle,
                   "shop": self.set_shop}
        if head in readers:
            readers[head](rest)
        else:
            self.current["dialog"] = self.text(f"{self.passage}_dialog", line)

    @property
    def current(self):
        return self.events[self.passage]

    def add_passage(self, passage, record):
        if passage in self.events:
            raise ValueError(f"there are two passages named {passage}")
        self.passage = passage
        self.events[passage] = record

    def begin_event(self, words):
        self.event, *rest = words.split()
        self.add_passage(self.event, {"biome": rest[1:]})
        if rest:
            self.starters[rest[0]].append(self.event)

    def begin_passage(self, name):
        first = self.events[self.event]
        self.add_passage(f"{self.event}_{name}", {key: first[key] for key in ("title", "portrait")})

    def set_title(self, title):
        self.current["title"] = self.text(f"{self.passage}_title", title)

    def set_portrait(self, words):
        *kind, image = words.split()
        self.current["portrait"] = {"type": kind[0] if kind else "static", "image_id": image}

    def set_commands(self, tags):
        self.current["command"] = tags.split()

    def set_shop(self, _):
        self.current["shop"] = {"buy": "", "noBuy": ""}

    def set_battle(self, words):
        battle, _, won = words.partition(" > ")
        self.current["battle"] = {"battleID": battle, "winID": won, "loseID": DEFEAT}
        if won:
            self.links.append((self.current["battle"], "winID", self.event))

    def add_choice(self, line):
        words, _, outcomes = line.rpartition(" > ")
        words, _, requirements = words.partition(" ? ")
        choices = self.current.setdefault("choice", [])
        name = f"choice_{len(choices) + 1}"
        key = f"{self.passage}_{name}"
        choice = {"choice_id": name, "dialog": self.text(key, words.removesuffix(" ~")), "target_events": []}
        self.markers[key] = (" [REQUIRE]" if requirements else "") + ("" if words.endswith(" ~") else " [COMMAND]")
        if requirements:
            choice["require"] = requirements.split()
        for outcome in outcomes.split(", "):
            target, _, chance = outcome.partition(" ")
            choice["target_events"].append({"target_event_id": target, "chance": int(chance or 1)})
            self.links.append((choice["target_events"][-1], "target_event_id", self.event))
        choices.append(choice)

    def resolve_links(self):
        for record, member, event in self.links:
            if f"{event}_{record[member]}" in self.events:
                record[member] = f"{event}_{record[member]}"
            elif record[member] not in self.events:
                raise ValueError(f"{event} leads to {record[member]}, which is no passage")


def bake(oven):
    folder = oven.assets / "modules/base"
    module = Module()
    for path in sorted(folder.glob("story/*.story")):
        with blame(path):
            for line in path.read_text(encoding="utf-8").splitlines():
                if line and not line.startswith("#"):
                    module.read_line(line)
    with blame(folder / "story"):
        module.resolve_links()

    with blame(folder / "scenarios.json"):
        scenarios = json.loads((folder / "scenarios.json").read_text(encoding="utf-8"))
        for name, scenario in scenarios.items():
            for part in ("title", "desc"):
                scenario[part] = module.text(f"{name}_{part}", scenario[part])

    languages = {"en": module.texts}
    for path in sorted(folder.glob("texts/*.json")):
        with blame(path):
            languages[path.stem] = json.loads(path.read_text(encoding="utf-8"))
    texts = {key: {code: table[key] + module.markers.get(key, "") for code, table in languages.items() if key in table}
             for key in module.texts}

    starters = {f"{kind}_EVENT_STARTERS": events for kind, events in module.starters.items()}
    files = {"event_content": module.events, "event_title": starters, "scenario_base": scenarios, "text_content": texts,
             "relic_data": {}, "spell_data": {}, "utility_data": {}, "squad_data": {"player_squad": {}, "enemy_squad": {}}}
    for name, data in files.items():
        oven.write_json(f"modules/base/{name}.json", {"data": data})
    oven.write_json("modules/base/english.json", module.texts)
