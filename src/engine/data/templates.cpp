/*
 * Turns JSON descriptions of object trees into inert scene objects. TreeBuilder lays the bases of
 * a node over an object first, then its styles, then its own values, so that the later layer wins.
 * Fields that may name other objects are set aside on the way and resolved after the whole tree
 * stands and removed parts are destroyed. Catalogue keeps parsed descriptions and finished trees
 * by name, and Templates::Find answers from it before it builds. Problems found in a description
 * are mostly logged with their source and object path, and the rest of the tree is still built.
 */
#include "engine/data/templates.h"

#include <charconv>

#include "engine/data/numbers.h"
#include "engine/data/serializer.h"
#include "engine/platform/files.h"
#include "engine/world/log.h"
#include "engine/world/service.h"

namespace {

// Bases, styles and child levels all count towards this. Depth 64 is still applied and 65 is
// reported, which ends the recursion of a template that extends itself.
constexpr int kDeepestNesting = 64;

// Without a mainMember, the expand function gets the value just as the node has it, with nothing
// merged in.
struct ShortKey {
    std::string name;
    Templates::NodeKey expand;
    const char* mainMember;
};

// The list lives inside the function so that it exists as soon as a static initialiser of another
// source file registers a key.
std::vector<ShortKey>& ShortKeys() {
    static std::vector<ShortKey> keys;
    return keys;
}

struct Catalogue {
    std::map<std::string, Json> descriptions;
    std::map<std::string, Ref<SceneObject>> built;

    // The entry is made even when no file exists, so a missing template is remembered as null and
    // not searched for again. The asset folder comes second and overwrites, so its file wins over
    // a baked one of the same name. The reference stays good while bases are loaded, because a
    // std::map does not move its entries.
    const Json& Description(const std::string& name) {
        const auto [entry, isNew] = descriptions.try_emplace(name);
        for (const std::string& root : {Files::BakedFolder(), Files::AssetFolder()}) {
            const std::string path = root + "/templates/" + name + ".json";
            if (isNew && Files::Exists(path)) entry->second = Files::ReadAsset(path);
        }
        return entry->second;
    }
};

struct ThemeFile {
    Json json = Files::Exists(Path()) ? Files::ReadAsset(Path()) : Json();
    static std::string Path() { return Files::AssetFolder() + "/theme.json"; }
};

// A single text "a" gives one name and a list gives its names in order, which is also the order in
// which bases and styles are laid.
std::vector<std::string> OneOrMany(const Json& json) {
    if (json.IsString()) return {json.AsString()};
    std::vector<std::string> names;
    for (const Json& item : json.Items()) names.push_back(item.AsString());
    return names;
}

// Looks for a text or null at any depth, since either may stand for an object reference. {"x": 1}
// holds neither and can be read at once.
bool NamesSomething(const Json& json) {
    return json.IsString() || json.IsNull() || std::ranges::any_of(json.Items(), NamesSomething) ||
           std::ranges::any_of(json.Members(), NamesSomething, &Json::Member::value);
}

// A record counts without a look at its members. Lists are followed through their element type,
// however deeply nested.
bool HoldsReferences(const FieldType& type) {
    if (type.kind == FieldType::Kind::Reference || type.kind == FieldType::Kind::Record) return true;
    return type.element && HoldsReferences(type.element());
}

/// Lays descriptions over an object, base templates first. References wait until the whole tree stands.
class TreeBuilder {
public:
    void Build(const Json& node, SceneObject& root, const std::string& source) {
        Apply(node, root, {source, &root, 0});
        // Destroyed before linking, so that Link can skip the components that went with them and
        // no path leads to a removed object.
        for (const Ref<SceneObject>& removed : m_Removed) World::DestroyNow(*removed);
        DropOverriddenLinks();
        for (const Links& links : m_Links) Link(links);
        // Required references are filled by Link, so checking any earlier would report fields that
        // were merely waiting.
        for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true)) {
            Fields fields;
            component->Describe(fields);
            FieldReader(source + ": " + component->Path(), true).CheckRequired(fields);
        }
    }

private:
    /// The file that a node is written in, and the object that file's root became.
    struct Scope {
        std::string source;
        Ref<SceneObject> root;
        int depth;
    };
    // Fields of one component that wait for the finished tree. The scope is kept with them because
    // a path is looked up from the file that wrote it, not from the one that extends it.
    struct Links {
        Ref<Component> component;
        Json fields;
        Scope scope;
    };

    static void Fail(const Scope& scope, const SceneObject& object, const std::string& problem) {
        Log::Error("{}: {}: {}", scope.source, object.Path(), problem);
    }

    // Lays one node over an object that may already carry inherited parts. Short keys come after
    // the children, so their expansion can find those. A problem with one base, style or key does
    // not stop the others.
    void Apply(const Json& node, SceneObject& object, const Scope& scope) {
        if (!node.IsObject()) return Fail(scope, object, "a node must be an object");
        if (scope.depth > kDeepestNesting) return Fail(scope, object, "it extends itself");
        for (const std::string& name : OneOrMany(node["extends"])) {
            const Json& base = Service<Catalogue>().Description(name);
            if (base.IsNull()) Fail(scope, object, "there is no template \"" + name + "\"");
            // The object becomes the root of the base's scope, so paths written in the base are
            // searched below the object that extends it.
            if (!base.IsNull()) Apply(base, object, {"templates/" + name, &object, scope.depth + 1});
        }
        for (const std::string& name : OneOrMany(node["style"])) {
            const Json& style = Theme::Style(name);
            if (style.IsNull()) Fail(scope, object, "there is no style \"" + name + "\"");
            // A style is part of the node that uses it: it keeps that node's source and root, and
            // its paths are searched in that node's tree.
            if (!style.IsNull()) Apply(style, object, {scope.source, scope.root, scope.depth + 1});
        }
        ApplyComponents(node["components"], object, scope);
        for (const auto& [key, value] : node.Members()) ApplyKey(key, value, object, scope);
        ApplyChildren(node["children"], object, scope);
        for (const ShortKey& key : ShortKeys()) {
            if (const Json* value = node.Find(key.name)) ApplyShortKey(key, *value, object, scope);
        }
        // Set last, because the holder may be a child that this very node has made. The node's own
        // children above still went to an inherited holder; the new one takes the children of the
        // layers laid on top.
        if (node.Has("content")) m_Contents[&object] = FindOrFail(object, node["content"].AsString(), scope);
    }

    void ApplyKey(const std::string& key, const Json& value, SceneObject& object, const Scope& scope) {
        // Keys that other steps read. They are listed here just so that they are not reported as
        // unknown.
        static const std::set<std::string> kHandledElsewhere{"name",    "extends", "style", "components", "children",
                                                             "content", "parent",  "index", "remove"};
        // Reads over the given default and not over the object's present value, so an inherited
        // position is no starting point for a new one.
        const auto vector = [&](Vec3 read) {
            FieldReader(scope.source + ": " + object.Path() + "." + key, true).Read(value, FieldTypeOf<Vec3>(), &read);
            return read;
        };
        if (key == "tag") {
            object.SetTag(value.AsString());
        } else if (key == "layer") {
            object.SetLayer(value.AsInt(), true);
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "position") {
            object.SetLocalPosition(vector(Vec3(0)));
        } else if (key == "rotation") {
            // A bare number turns the object about the z axis: 90 becomes (0, 0, 90).
            object.SetLocalEuler(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : vector(Vec3(0)));
        } else if (key == "scale") {
            object.SetLocalScale(vector(Vec3(1)));
        } else if (!kHandledElsewhere.contains(key) && !std::ranges::count(ShortKeys(), key, &ShortKey::name)) {
            Fail(scope, object, "unknown key \"" + key + "\"");
        }
    }

    // An exception from the expansion is logged under the key's name, and the node's remaining
    // short keys still run.
    void ApplyShortKey(const ShortKey& key, const Json& value, SceneObject& object, const Scope& scope) {
        try {
            ApplyComponents(key.expand(object, key.mainMember ? Merged(key, value, object) : value), object, scope);
        } catch (const std::exception& error) {
            Fail(scope, object, key.name + ": " + error.what());
        }
    }

    // Gathers a short key's members over all layers of one object. With the main member "text", a
    // base that gives {"size": 20} and a node that gives "Hi" make {"size": 20, "text": "Hi"}. The
    // merge goes one level deep, so a nested object replaces the inherited one whole.
    const Json& Merged(const ShortKey& key, const Json& value, const SceneObject& object) {
        Json& merged = m_Merged[&object].At(key.name);
        if (value.IsString()) merged.Set(key.mainMember, value);
        for (const auto& [name, member] : value.Members()) merged.Set(name, member);
        return merged;
    }

    void ApplyComponents(const Json& components, SceneObject& object, const Scope& scope) {
        for (const auto& [key, description] : components.Members()) {
            Component* component = FindOrAdd(key, object, scope);
            if (!component) continue;
            // Null takes an inherited component away, as in {"Image": null}.
            if (description.IsNull()) {
                World::RemoveNow(*component);
                continue;
            }
            // "enabled" belongs to the component itself and is not among its described fields,
            // which is why SetFields tells the reader to expect it.
            if (description.Has("enabled")) component->SetEnabled(description["enabled"].AsBool());
            SetFields(*component, description, scope);
        }
    }

    // "Image" means the first component of exactly that type and "Image#2" the second; a number
    // that cannot be parsed counts as 1. With one Image present, "Image#2" counts down from 2 to
    // 1, finds no more and adds one. Returns null after logging when the type is unknown or adding
    // it throws.
    static Component* FindOrAdd(const std::string& key, SceneObject& object, const Scope& scope) {
        const size_t hash = key.find('#');
        const TypeInfo* type = TypeRegistry::Find(key.substr(0, hash));
        int nth = hash == key.npos ? 1 : ParseInt(key.substr(hash + 1)).value_or(1);
        for (const auto& component : object.Components()) {
            if (&component->Type() == type && --nth == 0) return component.get();
        }
        try {
            if (type) return &object.AddComponent(*type);
            Fail(scope, object, "unknown component \"" + key + "\"");
        } catch (const std::exception& error) {
            Fail(scope, object, error.what());
        }
        return nullptr;
    }

    // Splits the description in two: plain values are read into the component now, while fields
    // that may name objects go to m_Links, since their targets may not exist yet.
    void SetFields(Component& component, const Json& description, const Scope& scope) {
        Fields fields;
        component.Describe(fields);
        Json now = description;
        Json later = Json::Object();
        for (const Fields::Field& field : fields.List()) {
            const Json* value = description.Find(field.name);
            if (!value || !HoldsReferences(*field.type)) continue;
            // Once a field waits, what is laid over it must wait too, or it would be overwritten.
            if (!NamesSomething(*value) && !m_Waiting.contains(field.value)) continue;
            // The field's address is the key, so equally named fields of two components are told
            // apart.
            m_Waiting.insert(field.value);
            later.Set(field.name, *value);
            now.Remove(field.name);
        }
        FieldReader(scope.source + ": " + component.Path(), true).ReadMembers(now, fields, {"enabled"});
        if (later.Size() > 0) m_Links.push_back({&component, std::move(later), scope});
    }

    /// A base may point at a child that was removed, as long as the field is set anew.
    void DropOverriddenLinks() {
        // Runs from the last layer to the first, so the newest value of a field is met first and
        // older ones are dropped. If a base sets "target" to "Icon" and the node sets "Label",
        // only "Label" is looked up. Objects are kept, because an older one may hold members that
        // the newer one leaves out.
        std::set<std::pair<const Component*, std::string>> seen;
        for (auto links = m_Links.rbegin(); links != m_Links.rend(); ++links) {
            std::erase_if(links->fields.Members(), [&](const Json::Member& field) {
                return !seen.emplace(links->component.Get(), field.key).second && !field.value.IsObject();
            });
        }
    }

    static void Link(const Links& links) {
        if (!links.component) return;
        Fields fields;
        links.component->Describe(fields);
        FieldReader reader(links.scope.source + ": " + links.component->Path(), true);
        reader.findObject = [&](std::string_view path) {
            // A path that starts with a dot is taken from the component's own object; any other is
            // searched at every depth below the root of the file that wrote it.
            return (path.starts_with('.') ? links.component->Object()->Find(path) : links.scope.root->FindDeep(path))
                .Get();
        };
        reader.ReadMembers(links.fields, fields);
    }

    void ApplyChildren(const Json& children, SceneObject& object, const Scope& scope) {
        // All nodes are matched before the first child is made or removed. Otherwise the second of
        // two new nodes named "Label" would match the first and change it instead of becoming a
        // child of its own.
        std::vector<Ref<SceneObject>> inherited;
        for (const Json& node : children.Items()) inherited.push_back(FindInherited(object, node));

        for (int i = 0; i < children.Size(); ++i) {
            const Json& node = children[i];
            const std::string& name = node["name"].AsString();
            Ref<SceneObject> child = inherited[i];
            // A name with a slash, such as "Panel/Icon", points at an existing object and does not
            // create one. If it is not found, the node is logged and skipped.
            const bool mustExist = node.Has("remove") || name.find('/') != name.npos;
            if (!child && mustExist && !(child = FindOrFail(object, name, scope))) continue;
            if (node["remove"].AsBool()) {
                Remove(*child);
                continue;
            }
            if (!child)
                child = SceneObject::Create(name.empty() ? DefaultName(node) : name, HomeFor(node, object, scope));
            if (node.Has("index")) child->SetSiblingIndex(node["index"].AsInt());
            Apply(node, *child, {scope.source, scope.root, scope.depth + 1});
        }
    }

    /// Kept aside until the tree is built, so that no new object takes its address, which the tables here go by.
    void Remove(SceneObject& object) {
        // Moving the object under a bin outside the tree hides it from later searches by name.
        SceneObject& bin = World::CreateInert("Removed");
        object.SetParent(&bin);
        m_Removed.emplace_back(&bin);
    }

    /// A node that extends something only matches direct children and the content holder's,
    /// so that a new "Label" does not turn out to be an inherited button's.
    Ref<SceneObject> FindInherited(SceneObject& object, const Json& node) {
        const std::string& name = node["name"].AsString();
        // An unnamed node has nothing to match by, and one with "parent" asks for a new object in
        // a given place.
        if (name.empty() || node.Has("parent")) return {};
        if (Ref<SceneObject> found = object.Find(name)) return found;
        // The lookup leaves an empty entry for an object without a content holder, which reads the
        // same as none.
        const Ref<SceneObject> content = m_Contents[&object];
        if (Ref<SceneObject> found = content ? content->Find(name) : nullptr) return found;
        const bool looksNew = node.Has("extends") || node.Has("style");
        return looksNew ? nullptr : object.FindDeep(name);
    }

    // A "parent" that cannot be found is logged, and the child then goes directly under the
    // object.
    Ref<SceneObject> HomeFor(const Json& node, SceneObject& object, const Scope& scope) {
        const Ref<SceneObject> home =
            node.Has("parent") ? FindOrFail(object, node["parent"].AsString(), scope) : m_Contents[&object];
        return home ? home : &object;
    }

    // Takes the name that the first base gives itself, else the last part of its path: "ui/button"
    // becomes "button". Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps
    // the whole name.
    static std::string DefaultName(const Json& node) {
        const std::vector<std::string> bases = OneOrMany(node["extends"]);
        if (bases.empty()) return "Object";
        const std::string& given = Service<Catalogue>().Description(bases[0])["name"].AsString();
        return given.empty() ? bases[0].substr(bases[0].rfind('/') + 1) : given;
    }

    // Logs instead of throwing, so callers must handle an empty result.
    static Ref<SceneObject> FindOrFail(SceneObject& object, const std::string& path, const Scope& scope) {
        const Ref<SceneObject> found = object.FindDeep(path);
        if (!found) Fail(scope, object, "there is no \"" + path + "\" in it");
        return found;
    }

    std::vector<Links> m_Links;
    // These tables go by address and hold for one tree, so each build uses a new TreeBuilder.
    std::map<const SceneObject*, Json> m_Merged;
    std::vector<Ref<SceneObject>> m_Removed;
    std::set<const void*> m_Waiting;
    // Where new children of an object go when it has named a "content" holder.
    std::map<const SceneObject*, Ref<SceneObject>> m_Contents;
};

SceneObject& CreateRoot(const Json& node, const std::string& source) {
    return World::CreateInert(node.Has("name") ? node["name"].AsString() : source.substr(source.rfind('/') + 1));
}

}  // namespace

// A template that is asked for while it is being built yields its unfinished root, so callers
// inside a build may keep the reference but must not count on its contents.
Ref<SceneObject> Templates::Find(const std::string& name) {
    Catalogue& catalogue = Service<Catalogue>();
    if (const auto found = catalogue.built.find(name); found != catalogue.built.end()) return found->second;
    const Json& description = catalogue.Description(name);
    if (description.IsNull()) return {};
    // Known before it is built, so that templates can name each other.
    SceneObject& root = CreateRoot(description, name);
    catalogue.built[name] = &root;
    TreeBuilder().Build(description, root, "templates/" + name);
    return &root;
}

Ref<SceneObject> Templates::Get(const std::string& name) {
    const Ref<SceneObject> found = Find(name);
    if (!found) throw std::runtime_error("there is no template \"" + name + "\"");
    return found;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const std::string& root : {Files::AssetFolder(), Files::BakedFolder()}) {
        // Lists files without parsing them, so a name may belong to a template that has problems.
        // "ui/dialog.json" gives "ui/dialog".
        for (const std::string& file : Files::ListTree(root + "/templates", ".json")) {
            names.push_back(file.substr(0, file.rfind('.')));
        }
    }
    return names;
}

// The tree is not entered in the catalogue, so each call makes another one.
Ref<SceneObject> Templates::Build(const Json& node, const std::string& source) {
    SceneObject& root = CreateRoot(node, source);
    TreeBuilder().Build(node, root, source);
    return &root;
}

// The result lets a static constant run the registration. The pointer mainMember is stored as it
// is and must outlive the list, as a string literal does.
bool Templates::AddNodeKey(const char* key, NodeKey expand, const char* mainMember) {
    ShortKeys().push_back({key, expand, mainMember});
    return true;
}

const Json& Theme::Style(const std::string& name) {
    return Service<ThemeFile>().json["styles"][name];
}

std::optional<Color> Theme::ParseColor(std::string_view text) {
    // For "ember/0.5" the part before the slash is parsed on its own and its opacity replaced by
    // 0.5. If either part fails, there is no colour.
    if (const size_t slash = text.find('/'); slash != text.npos) {
        const std::optional<Color> color = ParseColor(text.substr(0, slash));
        const std::optional<float> alpha = ParseFloat(text.substr(slash + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    // A theme colour must itself be written with "#": the text found is not looked up again, nor
    // split at a slash.
    if (!text.starts_with('#')) text = Service<ThemeFile>().json["colors"][text].AsString();
    if (!text.starts_with('#')) return std::nullopt;

    std::string digits(text.substr(1));
    // "#f80" becomes "ff8800" by doubling each digit, and then "ff8800ff", as a missing opacity
    // means opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // The parse must stop exactly at the end, or eight characters with a stray letter such as
    // "ff88zz00" would pass as a shorter number.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    // The upper three bytes are the colour and the lowest is the opacity: 255 gives 1 and 128
    // about 0.5.
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}
