#pragma once

#include <string>

/// Small typed values kept in the data folder. Reading a key of another type gives the fallback.
class Preferences {
public:
    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void Delete(const std::string& key);
    static void DeleteAll();

    /// Writes the changes to disk; the application also does so when it ends. False, and logged, if that failed.
    static bool Flush();
};
