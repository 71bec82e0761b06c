/*
 * Describes the fields of translated texts and picks the content for a language in one pass that
 * also notes the English entry as the fallback.
 */
#include "content/text_content.h"

#include "engine/engine.h"

void KM_TextContentIdentifier::Describe(Fields& fields) {
    fields("m_TranslationType", m_TranslationType)("m_TranslationKey", m_TranslationKey);
}

void KM_TextContent::ContentText::Describe(Fields& fields) {
    fields("m_Language", m_Language)("m_Content", m_Content);
}

void KM_TextContent::Describe(Fields& fields) {
    fields("m_ContentTextList", m_ContentTextList);
}

// With "en" holding "Hi" and "fr" empty, asking for "fr" gives "Hi". Without a usable entry in
// either language the result is empty.
std::string KM_TextContent::GetContent(const std::string& languageCode) const {
    std::string wanted;
    std::string english;
    for (const ContentText& entry : m_ContentTextList) {
        if (entry.m_Language == languageCode) wanted = entry.m_Content;
        if (entry.m_Language == "en") english = entry.m_Content;
    }
    return wanted.empty() ? english : wanted;
}
