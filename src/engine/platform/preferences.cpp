/*
 * Keeps typed values in one JSON object in memory, which every call reaches through the shared
 * Store. The first use loads the file from the data folder, so Files::Open has to come before it.
 * Setters only mark the store as changed; Flush writes it out and keeps the former contents as a
 * second copy.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/files.h"
#include "engine/world/log.h"
#include "engine/world/service.h"

namespace {

/// Each value is stored as {"int": 3}, {"float": 0.5} or {"text": "..."}.
struct Store {
    const std::string path = Files::DataFolder() + "/preferences.json";
    const std::string previousPath = Files::DataFolder() + "/preferences.previous.json";
    Json values = Json::Object();
    std::string onDisk;
    bool changed = false;

    Store() {
        // With no file at `path`, the store starts empty and the previous copy is not consulted.
        if (Load(path)) return;
        if (Files::Exists(path)) {
            const std::string aside = Files::DataFolder() + "/preferences.damaged.json";
            Log::Warning("{} is damaged; it is kept as {} and the previous copy is used", path, aside);
            // Move refuses to replace a file, so an older damaged copy has to go first.
            Files::Remove(aside);
            Files::Move(path, aside);
            // Marked as changed when the previous copy loads, so that the next Flush writes the
            // main file anew.
            changed = Load(previousPath);
        }
    }

    // On failure, `values` and `onDisk` stay as they were.
    bool Load(const std::string& file) {
        const std::string text = Files::Read(file).value_or("");
        std::optional<Json> parsed = Json::Parse(text);
        if (!parsed || !parsed->IsObject()) return false;
        values = std::move(*parsed);
        onDisk = text;
        return true;
    }

    void Set(const std::string& key, const char* type, Json value) {
        Json entry = Json::Object({{type, std::move(value)}});
        // Compared before the entry is moved away; setting an equal value causes no write. The
        // whole entry is replaced, so after {"int": 3} a SetFloat of 0.5 leaves only {"float":
        // 0.5}.
        changed |= !(values[key] == entry);
        values.Set(key, std::move(entry));
    }
};

}  // namespace

bool Preferences::Has(const std::string& key) {
    return Service<Store>().values.Has(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Service<Store>().values[key]["int"].AsInt(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Service<Store>().values[key]["float"].AsFloat(fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json& text = Service<Store>().values[key]["text"];
    return text.IsString() ? text.AsString() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Service<Store>().Set(key, "int", value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Service<Store>().Set(key, "float", value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Service<Store>().Set(key, "text", value);
}
void Preferences::Delete(const std::string& key) {
    Service<Store>().changed |= Service<Store>().values.Remove(key);
}

void Preferences::DeleteAll() {
    Service<Store>().values = Json::Object();
    // `onDisk` is kept, so the next Flush still saves the old contents as the previous copy.
    Service<Store>().changed = true;
}

bool Preferences::Flush() {
    Store& store = Service<Store>();
    if (!store.changed) return true;
    std::string text = store.values.Dump(1);
    // The old text goes out first: with A on disk and B in memory, the previous file gets A, then
    // the main one B. If the main write fails, `changed` stays true and the next Flush tries
    // again.
    if (!store.onDisk.empty()) Files::Write(store.previousPath, store.onDisk);
    if (!Files::Write(store.path, text)) return false;
    store.onDisk = std::move(text);
    store.changed = false;
    return true;
}
