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

    /// A short key of a template node, such as "text". It is called after the node's "components" are in place, may
    /// change the object directly, and returns more components in that same form, or null.
    using NodeKey = Json (*)(SceneObject& object, const Json& value);
    static bool AddNodeKey(const char* key, NodeKey expand);
};

#define REGISTER_NODE_KEY(key, function) \
    static const bool ENGINE_JOIN(kNodeKey, __COUNTER__) = Templates::AddNodeKey(key, function)

/// assets/theme.json: "colors" (name -> "#rrggbb") and "styles" (name -> part of a template node).
class Theme {
public:
    static const Json& Style(const std::string& name);
    /// "#rgb", "#rrggbb", "#rrggbbaa", a theme colour's name, or one with an opacity: "ember/0.5".
    static std::optional<Color> ParseColor(std::string_view text);
};
