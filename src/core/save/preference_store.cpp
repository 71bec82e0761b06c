/*
 * Passes each call straight to the engine's `Preferences` and keeps no copy, so callers share one
 * set of keys.
 */
#include "core/save/preference_store.h"

#include "engine/platform/preferences.h"

bool PreferenceStore::HasKey(const std::string& key) {
    return Preferences::Has(key);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}

// `GetBoolean` relies on the default of 0 here: a value that cannot be read as an integer must not
// come back as 1.
int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

// Once the key is gone `GetBoolean` gives the caller's default again, as it asks `HasKey` first.
void PreferenceStore::DeleteKey(const std::string& key) {
    Preferences::Delete(key);
}

void PreferenceStore::DeleteAll() {
    Preferences::DeleteAll();
}

void PreferenceStore::Save() {
    Preferences::Flush();
}
