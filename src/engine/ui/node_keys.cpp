// The short keys of template nodes; docs/engine/interface.md describes them.

#include <stdexcept>

#include "engine/data/templates.h"
#include "engine/ui/label.h"

namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const AnchorPreset kAnchorPresets[] = {{"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
                                       {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
                                       {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
                                       {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
                                       {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
                                       {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
                                       {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-left", {0, 0}, {0, 1}},
                                       {"stretch-right", {1, 0}, {1, 1}},      {"stretch-y", {0.5f, 0}, {0.5f, 1}}};

const AnchorPreset& PresetNamed(const Json& name) {
    if (name.IsNull()) return kAnchorPresets[0];
    const auto* preset = std::ranges::find(kAnchorPresets, name.AsString(), &AnchorPreset::name);
    if (preset == std::end(kAnchorPresets)) throw std::runtime_error("there is no anchor " + name.Dump());
    return *preset;
}

Vec2 ReadPair(const Json& json, Vec2 fallback) {
    if (json.IsNull()) return fallback;
    if (json.IsNumber()) return Vec2(json.AsFloat());
    if (!json.IsArray() || json.Size() != 2) throw std::runtime_error("expected [x, y], found " + json.Dump());
    return {json[0].AsFloat(), json[1].AsFloat()};
}

/// Left, bottom, right, top.
Vec4 ReadMargins(const Json& json) {
    if (json.Size() == 4) return {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json[3].AsFloat()};
    const Vec2 both = ReadPair(json, Vec2(0));
    return {both, both};
}

void CheckRectKeys(const Json& json) {
    constexpr std::string_view kKnown[] = {"anchor", "min", "max", "pivot", "position", "size", "margins"};
    for (const Json::Member& member : json.Members()) {
        if (std::ranges::count(kKnown, member.key) == 0)
            throw std::runtime_error("a rect has no \"" + member.key + '"');
    }
}

Json RectKey(SceneObject& object, const Json& json) {
    CheckRectKeys(json);
    const AnchorPreset& preset = PresetNamed(json.IsObject() ? json["anchor"] : json);
    const Vec2 min = ReadPair(json["min"], preset.min);
    const Vec2 max = ReadPair(json["max"], json.Has("min") && !json.Has("anchor") ? min : preset.max);
    const Vec2 pivot = ReadPair(json["pivot"], (preset.min + preset.max) / 2.0f);
    const Vec4 margins = ReadMargins(json["margins"]);
    Vec2 position = ReadPair(json["position"], Vec2(0));
    Vec2 size = ReadPair(json["size"], Vec2(100));
    for (const int axis : {0, 1}) {
        if (min[axis] == max[axis]) continue;
        size[axis] = -margins[axis] - margins[axis + 2];
        position[axis] = margins[axis] + size[axis] * pivot[axis];
    }
    UiRect& rect = UiRect::Of(object);
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return {};
}

Json WithFields(const char* component, Json fields) {
    return Json::Object({{component, std::move(fields)}});
}

Json WithField(const char* component, const char* field, const Json& value) {
    return WithFields(component, Json::Object({{field, value}}));
}

Json ImageKey(SceneObject&, const Json& fields) {
    return WithFields("Image", fields);
}

Json SpriteKey(SceneObject&, const Json& name) {
    return WithField("Image", "sprite", name);
}

Json LabelKey(SceneObject&, const Json& fields) {
    return WithFields("Label", fields);
}

Label& LabelFor(SceneObject& object) {
    if (const Ref<Label> own = object.GetComponent<Label>()) return *own;
    const Ref<SceneObject> child = object.Find("Label");
    return *(child ? *child : object).GetOrAddComponent<Label>();
}

Json TextKey(SceneObject& object, const Json& text) {
    LabelFor(object).SetText(text.AsString());
    return {};
}

Json TermKey(SceneObject& object, const Json& term) {
    LabelFor(object).SetTerm(term.AsString());
    return {};
}

Json ColorKey(SceneObject& object, const Json& color) {
    return WithField(object.GetComponent<Label>() ? "Label" : "Image", "color", color);
}

}  // namespace

// In this order: each key may rely on what those before it have made.
REGISTER_NODE_KEY("rect", RectKey);
REGISTER_NODE_KEY("image", ImageKey);
REGISTER_NODE_KEY("sprite", SpriteKey);
REGISTER_NODE_KEY("label", LabelKey);
REGISTER_NODE_KEY("text", TextKey);
REGISTER_NODE_KEY("term", TermKey);
REGISTER_NODE_KEY("color", ColorKey);
