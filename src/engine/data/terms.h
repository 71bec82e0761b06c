#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/event.h"

/// The translated texts of assets/terms/<language code>/*.json.
class Terms {
public:
    static constexpr const char* kBaseLanguage = "en";

    /// In the current language, else in English. An unknown key gives the key itself and is noted as missing.
    static std::string Get(std::string_view key);
    /// Null when that language lacks the term, which is not the same as an empty text.
    static const std::string* Find(std::string_view key, const std::string& language);
    static bool Has(std::string_view key) { return Find(key, kBaseLanguage) != nullptr; }
    /// In the order of the files and then as written.
    static const std::vector<std::string>& Keys(const std::string& language = kBaseLanguage);
    /// The unknown keys that Get was asked for.
    static std::vector<std::string> Missing();

    /// The placeholders ("{0}", "[X]") and rich-text tags of a text, sorted: a translation must keep them all.
    static std::vector<std::string> Marks(std::string_view text);

    static const std::string& Language();
    static void SetLanguage(const std::string& code);
    static Event<>& LanguageChanged();
};
