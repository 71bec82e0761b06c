"""The battlefield: each theme's textures and props, and an asset for every map that a battle names."""

import json
from pathlib import Path

import ground_paint
import sheets
import svg
from oven import BakeError, blame

INPUTS = ["battlefield/*.json", "sheets/**/*"]


def bake(oven):
    shapes, themes, designed = (json.loads((oven.assets / "battlefield" / f"{name}.json").read_text())
                                for name in ("shapes", "themes", "maps"))
    data = {}
    for name, theme in themes.items():
        with blame(f"battlefield/themes.json: {name}"):
            _add_texture(oven, f"terrain_{name}", ground_paint.atlas, ground_paint.ATLAS_SIZE, theme["sides"] + theme["tops"])
            _add_texture(oven, f"terrain_{name}_normal", ground_paint.normal_map, ground_paint.RELIEF_SIZE, theme["relief"])
            data |= _Theme(oven, name, theme, shapes).assets()
    oven.write_json("data/battlefield.json", data)
    oven.write_json("data/maps.json", {name: {"type": "KM_SO_MapData", "m_Sketch": designed.get(name)}
                                       for name in sorted(sheets.map_ids(oven.assets))})


def _add_texture(oven, name, paint, size, recipe):
    file = f"sprites/{name}.png"
    key = f"{Path(ground_paint.__file__).read_text()} {paint.__name__} {recipe}"
    oven.make(file, key, lambda path: path.write_bytes(paint(recipe)))
    oven.sprites[name] = {"file": file, **svg.sprite_entry(*size)}


class _Theme:
    """Turns the shared shapes into meshes in one theme's colours."""

    def __init__(self, oven, name, theme, shapes):
        self._oven, self._name, self._theme, self._shapes = oven, name, theme, shapes
        self._assets = {}

    def assets(self):
        name, theme = self._name, self._theme
        scatter = {kind: [self._mesh(shape) for shape in theme[kind]] for kind in ("wilds", "clutter")}
        groups = [{"m_GroupName": group, "m_ModelDataList": [self._prop(shape) for shape in members]}
                  for group, members in theme["groups"].items()]
        return self._assets | {f"theme_{name}": {
            "type": "KM_SO_ThemeData", "m_ThemeName": name, "m_ModelGroupList": groups,
            "m_TextureAtlas": f"terrain_{name}", "m_NormalMap": f"terrain_{name}_normal",
            "m_WeatherPrefab": [f"battle/weather/{weather}" for weather in theme["weather"]],
            "m_Scenery": theme["scenery"] | scatter}}

    def _prop(self, shape):
        prop = f"{self._name}_{shape}"
        self._oven.write_json(f"templates/props/{prop}.json", {"components": {"MeshRenderer": {"mesh": self._mesh(shape)}}})
        self._assets[f"prop_{prop}"] = {"type": "KM_SO_ModelData", "m_ID": prop, "m_Prefab": f"props/{prop}",
                                        "m_SizeX": 1, "m_SizeZ": 1}
        # The level editor places the same model with a record of where it stands.
        placed = f"editors/level/models/props/{prop}"
        self._oven.write_json(f"templates/{placed}.json", {"extends": f"props/{prop}", "components": {"KM_PlacedProp": {}}})
        self._assets[f"editor_prop_{prop}"] = {"type": "KM_SO_ModelData", "m_ID": prop, "m_Prefab": placed,
                                               "m_SizeX": 1, "m_SizeZ": 1}
        return f"prop_{prop}"

    def _mesh(self, shape):
        if shape not in self._shapes:
            raise BakeError(f"there is no shape called {shape}")
        name = f"mesh_{self._name}_{shape}"
        self._assets[name] = {"type": "Mesh", "parts": [self._part(dict(part)) for part in self._shapes[shape]]}
        return name

    def _part(self, part):
        if "mesh" in part:
            return part | {"mesh": self._mesh(part["mesh"])}
        paint, colors = part.pop("paint"), self._theme["colors"]
        foot = colors.get(paint, paint)
        return part | {"color": foot, "topColor": colors.get(paint + "Top", foot)}
