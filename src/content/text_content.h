#pragma once

#include <string>
#include <utility>
#include <vector>

class Fields;

/// Points at a text: an entry of the localization table ("term") or a text of a module ("mod").
struct KM_TextContentIdentifier {
    static constexpr const char* TERM = "term";
    static constexpr const char* MOD = "mod";

    void Describe(Fields& fields);
    void ChangeTranslationType(std::string type) { m_TranslationType = std::move(type); }
    void ChangeTranslationKey(std::string key) { m_TranslationKey = std::move(key); }

    std::string m_TranslationType;
    std::string m_TranslationKey;
};

/// One text in several languages.
struct KM_TextContent {
    struct ContentText {
        void Describe(Fields& fields);

        std::string m_Language;
        std::string m_Content;
    };

    void Describe(Fields& fields);
    /// The last entry of that language; the English one when it is missing or empty.
    std::string GetContent(const std::string& languageCode) const;
    void AddContent(ContentText contentText) { m_ContentTextList.push_back(std::move(contentText)); }
    /// Replaces every entry.
    void AddContentBulk(std::vector<ContentText> list) { m_ContentTextList = std::move(list); }

    std::vector<ContentText> m_ContentTextList;
};
