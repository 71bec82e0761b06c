/*
 * Holds the table of supported languages and searches it by name, by code or by locale. Searches
 * by name or code can miss, while a locale always settles on some entry.
 */
#include "core/shell/languages.h"

#include <algorithm>

// Order matters: the first entry serves locales that match nothing, and a bare zh takes the first
// Chinese entry, the simplified one.
const std::vector<KM_Languages::LanguageGroup> KM_Languages::availableLanguages = {
    {"English", "en"},
    {"ChineseSimplified", "zh-CN"},
    {"ChineseTraditional", "zh-TW"},
    {"German", "de"},
    {"French", "fr"},
    {"Spanish", "es"},
    {"Russian", "ru"},
    {"Korean", "ko"},
    {"Brazilian Portuguese", "pt-BR"},
};

const KM_Languages::LanguageGroup* KM_Languages::GetLanguageGroup(std::string_view name) {
    const auto found = std::ranges::find(availableLanguages, name, &LanguageGroup::LangName);
    return found == availableLanguages.end() ? nullptr : &*found;
}

std::string KM_Languages::GetLanguageName(std::string_view code) {
    const auto found = std::ranges::find(availableLanguages, code, &LanguageGroup::LangCode);
    return found == availableLanguages.end() ? "" : found->LangName();
}

std::string KM_Languages::GetLanguageCode(std::string_view name) {
    const LanguageGroup* group = GetLanguageGroup(name);
    return group ? group->LangCode() : "";
}

std::string KM_Languages::GetLanguageNameForLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("-_.@"));
    const auto mentions = [&](std::string_view mark) { return locale.find(mark) != std::string_view::npos; };
    // Hans outranks the region, so zh-Hans-HK stays simplified while zh_HK becomes traditional.
    if (language == "zh" && !mentions("Hans") &&
        (mentions("Hant") || mentions("TW") || mentions("HK") || mentions("MO")))
        return GetLanguageName("zh-TW");
    // Two letters are enough here: pt_PT is cut to pt, which matches pt-BR.
    for (const LanguageGroup& group : availableLanguages)
        if (group.LangCode().substr(0, 2) == language) return group.LangName();
    return availableLanguages.front().LangName();
}
