#pragma once

#include <string>
#include <string_view>
#include <vector>

class KM_Languages {
public:
    /// A language under both of its names: the one the preferences store and the code that texts are filed by.
    class LanguageGroup {
    public:
        LanguageGroup(std::string name, std::string code) : m_LangName(std::move(name)), m_LangCode(std::move(code)) {}
        const std::string& LangName() const { return m_LangName; }
        const std::string& LangCode() const { return m_LangCode; }
        bool operator==(const LanguageGroup&) const = default;

    private:
        std::string m_LangName;
        std::string m_LangCode;
    };

    /// English comes first.
    static const std::vector<LanguageGroup> availableLanguages;

    /// Null for an unknown name. Names and codes match exactly.
    static const LanguageGroup* GetLanguageGroup(std::string_view name);
    /// Empty when unknown.
    static std::string GetLanguageName(std::string_view code);
    static std::string GetLanguageCode(std::string_view name);
    /// The name of the language that suits a locale such as "pt_BR" or "zh-Hant".
    static std::string GetLanguageNameForLocale(std::string_view locale);
};
