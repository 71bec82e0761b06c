// The short keys of template nodes; docs/engine/interface.md describes them.

#include <stdexcept>

#include "engine/data/serializer.h"
#include "engine/data/templates.h"
#include "engine/ui/label.h"

namespace {

// A named pair of anchor corners, as shares of the parent from 0 to 1. Where `min` and `max` agree
// on an axis the rect is pinned to a point there; where they differ it stretches with the parent.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// y counts upwards, so "top" has y 1. An entry may mix both kinds of axis: "stretch-top" runs from
// 0 to 1 in x but is pinned at 1 in y.
const AnchorPreset kAnchorPresets[] = {{"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
                                       {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
                                       {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
                                       {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
                                       {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
                                       {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
                                       {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-left", {0, 0}, {0, 1}},
                                       {"stretch-right", {1, 0}, {1, 1}},      {"stretch-y", {0.5f, 0}, {0.5f, 1}}};

// An unknown name throws. The reference points into the static table, so it outlives the call.
const AnchorPreset& PresetNamed(const Json& name) {
    const auto* preset = std::ranges::find(kAnchorPresets, name.AsString(), &AnchorPreset::name);
    if (preset == std::end(kAnchorPresets)) throw std::runtime_error("there is no anchor " + name.Dump());
    return *preset;
}

// Null, as for a key that was left out, gives the fallback, and a single number counts for both
// axes: 5 reads as (5, 5).
Vec2 ReadPair(const Json& json, Vec2 fallback) {
    if (json.IsNull()) return fallback;
    if (json.IsNumber()) return Vec2(json.AsFloat());
    if (!json.IsArray() || json.Size() != 2) throw std::runtime_error("expected [x, y], found " + json.Dump());
    return {json[0].AsFloat(), json[1].AsFloat()};
}

/// Left, bottom, right, top.
Vec4 ReadMargins(const Json& json) {
    // Shorter forms repeat a pair: [10, 20] gives 10 at the left and right and 20 at the bottom
    // and top. Null gives no margins.
    if (json.Size() == 4) return {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json[3].AsFloat()};
    const Vec2 both = ReadPair(json, Vec2(0));
    return {both, both};
}

// Throws on a key that `RectKey` does not read, so that a misspelt one is not silently dropped.
void CheckRectKeys(const Json& json) {
    constexpr std::string_view kKnown[] = {"anchor", "min", "max", "pivot", "position", "size", "margins"};
    for (const Json::Member& member : json.Members()) {
        if (std::ranges::count(kKnown, member.key) == 0)
            throw std::runtime_error("a rect has no \"" + member.key + '"');
    }
}

/// What the description leaves out stays as the extended template had it.
Json RectKey(SceneObject& object, const Json& json) {
    CheckRectKeys(json);
    UiRect& rect = UiRect::Of(object);
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
    // A bare value is itself the preset's name. A preset also resets the pivot to the middle of
    // its anchors: "top-left" gives (0, 1), "stretch" gives (0.5, 0.5).
    if (const Json& name = json.IsObject() ? json["anchor"] : json; !name.IsNull()) {
        min = PresetNamed(name).min;
        max = PresetNamed(name).max;
        pivot = (min + max) / 2.0f;
    }
    min = ReadPair(json["min"], min);
    // `min` without `anchor` or `max` pins the rect to that one point instead of pairing it with
    // the old `max`.
    max = ReadPair(json["max"], json.Has("min") && !json.Has("anchor") ? min : max);
    pivot = ReadPair(json["pivot"], pivot);

    Vec2 position, size;
    // The axes are worked out apart, since one may be pinned while the other stretches.
    for (const int axis : {0, 1}) {
        // `rect` still holds the old anchors here. Its old position and size carry over only if
        // the axis was pinned before; otherwise they start at 0 and 100.
        const bool wasStretched = rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
        if (min[axis] == max[axis]) {
            position[axis] = ReadPair(json["position"], wasStretched ? Vec2(0) : rect.AnchoredPosition())[axis];
            size[axis] = ReadPair(json["size"], wasStretched ? Vec2(100) : rect.SizeDelta())[axis];
            continue;
        }
        const bool keepsMargins = wasStretched && !json.Has("margins");
        // The right and top offsets are negative when they point inwards, hence the sign change to
        // get margins.
        const Vec4 margins = keepsMargins ? Vec4(rect.OffsetMin(), -rect.OffsetMax()) : ReadMargins(json["margins"]);
        // On a stretched axis the size is relative to the span of the anchors. Margins of 10 and
        // 20 with pivot 0.5 give size -30 and position 10 - 15 = -5.
        size[axis] = -margins[axis] - margins[axis + 2];
        position[axis] = margins[axis] + size[axis] * pivot[axis];
    }
    // Written only now, because the loop above takes its defaults from the old values.
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return {};
}

// Keys that return such an object only describe fields of a component. Those that return an empty
// `Json` have already changed the object themselves.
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

/// An object shows one graphic, so the text of an image goes on a child.
Label& LabelFor(SceneObject& object) {
    // An own label wins, then a child named "Label", so that several label keys on one node reach
    // the same label. An object without either and without an image gets the label itself.
    if (const Ref<Label> own = object.GetComponent<Label>()) return *own;
    Ref<SceneObject> child = object.Find("Label");
    if (!child && object.GetComponent<Image>()) {
        child = SceneObject::Create("Label", &object);
        UiRect::Of(*child).StretchToParent();
    }
    return *(child ? *child : object).GetOrAddComponent<Label>();
}

Json LabelKey(SceneObject& object, const Json& values) {
    Label& label = LabelFor(object);
    Fields fields;
    // The label's own `Describe` supplies the fields that can be read, so this key needs no list
    // of its own.
    label.Describe(fields);
    FieldReader(label.Path(), true).ReadMembers(values, fields);
    return {};
}

Json TextKey(SceneObject& object, const Json& text) {
    LabelFor(object).SetText(text.AsString());
    return {};
}

Json TermKey(SceneObject& object, const Json& term) {
    LabelFor(object).SetTerm(term.AsString());
    return {};
}

// Only a label on the object itself counts. When the text of an image sits on a child, the color
// goes to the image.
Json ColorKey(SceneObject& object, const Json& color) {
    return WithField(object.GetComponent<Label>() ? "Label" : "Image", "color", color);
}

}  // namespace

// In this order: each key may rely on what those before it have made.
REGISTER_NODE_KEY("rect", RectKey, "anchor");
REGISTER_NODE_KEY("image", ImageKey);
REGISTER_NODE_KEY("sprite", SpriteKey);
// The label keys come after the image keys because `LabelFor` checks for an `Image` to choose
// between the object and a child.
REGISTER_NODE_KEY("label", LabelKey);
REGISTER_NODE_KEY("text", TextKey);
REGISTER_NODE_KEY("term", TermKey);
REGISTER_NODE_KEY("color", ColorKey);
