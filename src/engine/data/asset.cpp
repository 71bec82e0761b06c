/*
 * Keeps the application's assets: the JSON data files are indexed by name without loading
 * anything, and an asset is built when a lookup first reaches its entry. A search by name runs
 * from Assets::Find through Library::Passes, which settles the entry's class, to Load, and turns
 * to the provider for that class when no entry fits. The functions share one Library, reached
 * through Service. Load, LoadInline and CloneAsset make their assets with Assets::Create, which
 * puts them in `owned`, so callers must not delete the pointers they get.
 */
#include "engine/data/asset.h"

#include <typeindex>

#include "engine/data/asset_library.h"
#include "engine/data/serializer.h"
#include "engine/platform/files.h"
#include "engine/world/log.h"
#include "engine/world/service.h"

namespace {

// Bounds a chain of `extends`, so that two entries extending each other end in an error. An entry
// may have sixteen bases; a seventeenth is refused.
constexpr int kDeepestExtension = 16;

// A static inside a function exists as soon as a provider registers, whatever order the files'
// static initialisers run in.
std::map<std::type_index, Assets::Provider>& Providers() {
    static std::map<std::type_index, Assets::Provider> providers;
    return providers;
}

class Library {
public:
    struct Entry {
        std::string name;
        std::string source;
        Json description;
        const TypeInfo* type = nullptr;
        Asset* asset = nullptr;
        // Set by the first look even if it fails, so a bad entry is logged once and not at every
        // search.
        bool typeLookedUp = false;
    };

    // A deque, because m_ByName points into it: adding at the end leaves earlier entries in place,
    // as a growing vector would not.
    std::deque<Entry> entries;
    std::map<std::pair<std::type_index, std::string>, Asset*> provided;
    std::vector<std::unique_ptr<Asset>> owned;

    Library() {
        // The asset folder comes first, so its entry wins a name that both folders use.
        for (const std::string& root : {Files::AssetFolder(), Files::BakedFolder()}) {
            for (const std::string& file : Files::ListTree(root + "/data", ".json")) Index(root, "data/" + file);
        }
    }

    Entry* Find(std::string_view name) {
        const auto found = m_ByName.find(name);
        return found == m_ByName.end() ? nullptr : found->second;
    }

    /// Tells an entry's class without loading it, by way of a blank asset of that class.
    /// The class is looked up only now, so a program may leave alone the data of classes it does not link.
    bool Passes(Entry& entry, Assets::Test test) {
        // An entry such as "_base" never gets a type, so it cannot pass or load, but Layers still
        // finds it as a base for others.
        if (!std::exchange(entry.typeLookedUp, true) && !entry.name.starts_with('_')) {
            entry.type = TypeFor(Layers(entry.description, entry.source), entry.source);
        }
        return entry.type && test(Sample(*entry.type));
    }

    // Uses entry.type unchecked, so Passes must have succeeded first.
    Asset* Load(Entry& entry) {
        if (entry.asset) return entry.asset;
        // Known before its fields are read, so that cycles close.
        entry.asset = &Assets::Create(*entry.type, entry.name);
        Fill(*entry.asset, Layers(entry.description, entry.source), entry.source);
        return entry.asset;
    }

    Asset* LoadInline(const Json& description, const std::string& source) {
        const std::vector<const Json*> layers = Layers(description, source);
        const TypeInfo* type = TypeFor(layers, source);
        if (!type) return nullptr;
        Asset& asset = Assets::Create(*type, description["name"].AsString());
        Fill(asset, layers, source);
        return &asset;
    }

private:
    void Index(const std::string& root, const std::string& file) {
        Json assets = Files::ReadAsset(root + "/" + file);
        for (auto& [name, description] : assets.Members()) {
            if (const Entry* other = Find(name)) {
                Log::Error("{}: the name \"{}\" is taken by {}", file, name, other->source);
                continue;
            }
            m_ByName[name] = &entries.emplace_back(name, file + ": " + name, std::move(description));
        }
    }

    /// The description and all that it extends, the most basic first.
    std::vector<const Json*> Layers(const Json& description, const std::string& source) {
        std::vector<const Json*> layers{&description};
        while (const Json* base = layers.front()->Find("extends")) {
            const Entry* entry = Find(base->AsString());
            if (!entry || Count(layers) > kDeepestExtension) {
                Log::Error("{}: cannot extend \"{}\"", source, base->AsString());
                break;
            }
            // Bases go in front: if C extends B and B extends A, the list grows from {C} to {B, C}
            // to {A, B, C}.
            layers.insert(layers.begin(), &entry->description);
        }
        return layers;
    }

    const TypeInfo* TypeFor(const std::vector<const Json*>& layers, const std::string& source) {
        std::string name;
        for (const Json* layer : layers) {
            // The last layer that names a type wins, so an entry inherits its base's class unless
            // it gives its own.
            if (layer->Has("type")) name = (*layer)["type"].AsString();
        }
        const TypeInfo* type = TypeRegistry::Find(name);
        if (type && Sample(*type)) return type;
        Log::Error("{}: \"{}\" is not a class of asset", source, name);
        return nullptr;
    }

    const Asset* Sample(const TypeInfo& type) {
        std::unique_ptr<Described>& sample = m_Samples[&type];
        // An object that is no Asset is kept as well; the cast below then gives null each time
        // without making another.
        if (!sample) sample.reset(type.create());
        return dynamic_cast<const Asset*>(sample.get());
    }

    static void Fill(Asset& asset, const std::vector<const Json*>& layers, const std::string& source) {
        Fields fields;
        asset.Describe(fields);
        FieldReader reader(source, true);
        // The most basic layer is read first, so the entry's own values replace inherited ones.
        // Required fields are checked only after the last layer, since any layer may set them.
        for (const Json* layer : layers) reader.ReadMembers(*layer, fields, {"type", "extends", "name"});
        reader.CheckRequired(fields);
        Guarded(nullptr, [&] { asset.OnLoaded(); });
    }

    std::map<std::string, Entry*, std::less<>> m_ByName;
    std::map<const TypeInfo*, std::unique_ptr<Described>> m_Samples;
};

}  // namespace

Asset* Assets::Find(std::string_view name, const std::type_info& type, Test test) {
    Library& library = Service<Library>();
    // An entry of another class does not end the search, which is how a sound can share its name
    // with a data asset.
    if (Library::Entry* entry = library.Find(name); entry && library.Passes(*entry, test)) return library.Load(*entry);

    const auto provider = Providers().find(type);
    if (provider == Providers().end() || name.empty()) return nullptr;
    // A null stays as the answer, so a missing asset is asked for once. Insertions leave map
    // iterators valid, so `known` holds even if the provider looks up other assets.
    const auto [known, isNew] = library.provided.try_emplace({type, std::string(name)}, nullptr);
    if (isNew) known->second = provider->second(std::string(name));
    return known->second;
}

std::vector<Asset*> Assets::All(Test test) {
    return AssetLibrary::Matching(test, {});
}

Asset& Assets::Create(const TypeInfo& type, std::string name) {
    auto* asset = static_cast<Asset*>(type.create());
    Service<Library>().owned.emplace_back(asset);
    asset->SetName(std::move(name));
    return *asset;
}

Asset& Assets::CloneAsset(const Asset& original) {
    Asset& copy = Create(original.Type(), original.Name());
    CopyFields(copy, original);
    return copy;
}

bool Assets::AddProvider(const std::type_info& type, Provider provider) {
    // The first provider of a class stays; a second is ignored and gives false.
    return Providers().emplace(type, provider).second;
}

void Assets::ThrowMissing(std::string_view name, const std::type_info& type) {
    throw std::runtime_error(fmt::format("there is no {} named \"{}\"", ClassName(type), name));
}

Asset* AssetLibrary::LoadInline(const Json& description, const std::string& source) {
    return Service<Library>().LoadInline(description, source);
}

std::vector<Asset*> AssetLibrary::Matching(Assets::Test test, std::string_view prefix) {
    Library& library = Service<Library>();
    std::vector<Asset*> found;
    for (Library::Entry& entry : library.entries) {
        // Loading adds to `owned` but not to `entries`, so the loop may load as it goes.
        if (entry.name.starts_with(prefix) && library.Passes(entry, test)) found.push_back(library.Load(entry));
    }
    return found;
}

std::vector<Asset*> AssetLibrary::Loaded() {
    std::vector<Asset*> loaded;
    for (const auto& asset : Service<Library>().owned) loaded.push_back(asset.get());
    return loaded;
}
