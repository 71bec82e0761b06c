#pragma once

#include <string>

/// Plain preferences, readable by anyone who opens the file. Changes reach the disk on `Save` or at exit.
struct PreferenceStore {
    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetBoolean(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    /// A key that holds anything but the integer 1 is false, whatever the default.
    static bool GetBoolean(const std::string& key, bool defaultValue = false) {
        return HasKey(key) ? GetInt(key) == 1 : defaultValue;
    }
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};
