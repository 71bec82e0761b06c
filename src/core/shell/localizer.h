#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/text_content.h"
#include "core/shell/languages.h"
#include "engine/data/json.h"

/// Texts for the player: the built-in terms, and the pool of texts that modules bring.
/// A `language` is a language's name; an empty one means the current language.
class KM_Localizer {
public:
    using Text = const std::string&;
    using Translations = std::vector<KM_TextContent::ContentText>;

    /// One module's text file: `{ "data": { id: { language code: text } } }`.
    struct TextContentGroup {
        std::string moduleName;
        Json textContentNodeGroup;
    };

    static std::vector<std::string> GetAllAvailableLanguages();
    static void SwitchLanguage(Text languageName);
    static const KM_Languages::LanguageGroup& CurrentLanguage();

    /// Nothing when the term is missing.
    static std::optional<std::string> FindTranslation_Term(Text key, Text language = "");
    static std::optional<std::string> GetEventTagTranslation_Term(Text key, Text language = "");
    static std::optional<std::string> GetGlobalDataRequirementTranslation_Term(Text key, Text language = "");

    /// Empty when the term is missing, as with all the families below.
    static std::string GetTranslation_Term(Text key, Text language = "");
    static std::string GetSquadName(Text id, Text language = "");
    static std::string GetSquadFlavorText(Text id, Text language = "");
    static std::string GetSquadDescription(Text id, Text language = "");
    static std::string GetSquadCardEffectDesc(Text id, Text language = "");
    static std::string GetSpellName(Text id, Text language = "");
    static std::string GetSpellDescription(Text id, Text language = "");
    static std::string GetUtilityName(Text id, Text language = "");
    static std::string GetUtilityDescription(Text id, Text language = "");
    static std::string GetRelicName_Term(Text id, Text language = "");
    static std::string GetRelicDescription_Term(Text id, Text language = "");
    static std::string GetAbilityName(Text id, Text language = "");
    static std::string GetAbilityDescription(Text id, Text language = "");
    static std::string GetBuffName(Text id, Text language = "");
    static std::string GetBuffDescription(Text id, Text language = "");
    static std::string GetCardEffectTooltipName(Text id, Text language = "");
    static std::string GetCardEffectTooltipDesc(Text id, Text language = "");
    static std::string GetPerkName(Text id, Text language = "");
    static std::string GetPerkDescription(Text id, Text language = "");
    static std::string GetCommanderName(Text id, Text language = "");
    static std::string GetCommanderAlias(Text id, Text language = "");
    static std::string GetCommanderDesc(Text id, Text language = "");
    static std::string GetCommanderAbility(Text id, Text language = "");
    /// Wrapped in a colour tag.
    static std::string GetRarityLocalization(int tier, Text language = "");
    /// Always empty: `GetAllTextContentFromPoolAll` gives a term in every language.
    static std::vector<std::string> GetTranslationForAllAvailableLanguages_Term(Text) { return {}; }
    /// The texts of all terms whose keys start with the tag, in the table's order.
    static std::vector<std::string> TermListLocalization(Text termTag);

    /// The loaded modules' texts, in load order. Call `PopulateTextContentPool` after changing them.
    static std::vector<TextContentGroup>& textContentNodeGroupList();
    /// The merged pool: `{ id: { language code: text } }`.
    static const Json& allTextContentNodeGroupList();
    /// Forgets all groups and the pool.
    static void ClearTextContent();
    /// A later module's text replaces an earlier one's in all languages.
    static void PopulateTextContentPool();

    static Translations GetAllTextContentFromPoolAll(Text textId, Text type);
    /// A module text falls back to English. Empty when there is none.
    static std::string GetTextContentFromPoolAllByLanguage(Text textId, Text type, Text languageCode);
    /// As that module has it, or else as the pool does.
    static Translations GetAllTextContentFromPoolModule_Mod(Text textId, Text moduleName);
};
