/*
 * Finds translated texts by key and holds the current language. A language's table is read from
 * its folders when first asked for and then kept in TermState. Get tries the current language,
 * then English, then gives back the key. Changing the language invokes an event, and listeners
 * have to fetch their texts again.
 */
#include "engine/data/terms.h"

#include <algorithm>

#include "engine/platform/files.h"
#include "engine/world/service.h"

namespace {

struct Table {
    std::vector<std::string> keys;
    std::map<std::string, std::string, std::less<>> texts;
};

struct TermState {
    std::map<std::string, Table> tables;
    std::set<std::string> missing;
    std::string language = Terms::kBaseLanguage;
    Event<> languageChanged;
};

void ReadFolder(const std::string& folder, Table& table) {
    for (const std::string& file : Files::ListTree(folder, ".json")) {
        const Json terms = Files::ReadAsset(folder + "/" + file);
        for (const auto& [key, text] : terms.Members()) {
            // The first text for a key wins, so assets, read before baked files, take precedence.
            // A repeated key is listed once.
            if (table.texts.try_emplace(key, text.AsString()).second) table.keys.push_back(key);
        }
    }
}

const Table& TableFor(const std::string& language) {
    const auto [entry, isNew] = Service<TermState>().tables.try_emplace(language);
    // The code becomes part of a path, so one that is not a plain name keeps an empty table and no
    // folder is read.
    if (isNew && Files::IsPlainName(language)) {
        ReadFolder(Files::AssetFolder() + "/terms/" + language, entry->second);
        ReadFolder(Files::BakedFolder() + "/terms/" + language, entry->second);
    }
    return entry->second;
}

}  // namespace

const std::string* Terms::Find(std::string_view key, const std::string& language) {
    const Table& table = TableFor(language);
    const auto found = table.texts.find(key);
    return found == table.texts.end() ? nullptr : &found->second;
}

std::string Terms::Get(std::string_view key) {
    if (const std::string* text = Find(key, Language())) return *text;
    if (const std::string* text = Find(key, kBaseLanguage)) return *text;
    return *Service<TermState>().missing.emplace(key).first;
}

const std::vector<std::string>& Terms::Keys(const std::string& language) {
    return TableFor(language).keys;
}

std::vector<std::string> Terms::Missing() {
    return {Service<TermState>().missing.begin(), Service<TermState>().missing.end()};
}

// "<b>Press</b> [X] {0}" gives "</b>", "<b>", "[X]", "{0}". Sorting lets a translation reorder its
// marks and still compare equal.
std::vector<std::string> Terms::Marks(std::string_view text) {
    std::vector<std::string> marks;
    for (size_t at = 0; at < text.size(); ++at) {
        const char closing = text[at] == '{' ? '}' : text[at] == '<' ? '>' : text[at] == '[' ? ']' : '\0';
        if (closing == '\0') continue;
        const size_t end = text.find(closing, at + 1);
        if (end == std::string_view::npos) break;
        const std::string_view inside = text.substr(at + 1, end - at - 1);
        // A bracket around ordinary words, as in "(see [page 2])", is no placeholder.
        const bool isPlaceholder =
            closing != ']' || std::ranges::all_of(inside, [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
            });
        if (!inside.empty() && isPlaceholder) marks.emplace_back(text.substr(at, end - at + 1));
        // Ordinary bracketed words are not jumped over, so the "{0}" in "[see {0}]" is still
        // found.
        if (isPlaceholder) at = end;
    }
    std::ranges::sort(marks);
    return marks;
}

const std::string& Terms::Language() {
    return Service<TermState>().language;
}

void Terms::SetLanguage(const std::string& code) {
    if (code == Language()) return;
    // Stored before the event, so that listeners already read the new language.
    Service<TermState>().language = code;
    LanguageChanged().Invoke();
}

Event<>& Terms::LanguageChanged() {
    return Service<TermState>().languageChanged;
}
