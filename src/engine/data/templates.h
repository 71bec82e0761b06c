#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/world/world.h"

/// Object trees described in assets/templates, parsed once and kept inert. Copy one with Instantiate.
class Templates {
public:
    /// By its path without ".json", such as "ui/dialog". Empty when there is none.
    static Ref<SceneObject> Find(const std::string& name);
    /// Throws when there is none.
    static Ref<SceneObject> Get(const std::string& name);
    /// A component on the template's root.
    template <class T>
    static Ref<T> Get(const std::string& name) {
        return Get(name)->GetComponent<T>();
    }
    static std::vector<std::string> Names();

    /// Builds a new inert tree from a description; `source` names it in errors.
    static Ref<SceneObject> Build(const Json& node, const std::string& source);

    /// A short key of a template node, such as "text". Keys are applied in the order they were added, after the node's
    /// components and children. One may change the object directly, and returns more "components", or null.
    using NodeKey = Json (*)(SceneObject& object, const Json& value);
    /// With `mainMember` the value is an object that merges with the inherited one; a bare text stands for that member.
    static bool AddNodeKey(const char* key, NodeKey expand, const char* mainMember = nullptr);
};

#define REGISTER_NODE_KEY(...) static const bool ENGINE_JOIN(kNodeKey, __COUNTER__) = Templates::AddNodeKey(__VA_ARGS__)

/// assets/theme.json: "colors" (name -> "#rrggbb") and "styles" (name -> part of a template node).
class Theme {
public:
    static const Json& Style(const std::string& name);
    /// "#rgb", "#rrggbb", "#rrggbbaa", a theme colour's name, or one with an opacity: "ember/0.5".
    static std::optional<Color> ParseColor(std::string_view text);
};
