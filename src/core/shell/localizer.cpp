/*
 * Looks up player texts in two stores: the engine's term table, keyed by family and id, and a pool
 * merged from the loaded modules' JSON. The term getters build a key and end in
 * FindTranslation_Term, which turns a language name into the code the table is searched by. Module
 * texts have to be put in the group list and then merged by PopulateTextContentPool before the
 * pool lookups can see them. Lookups that take a type use it to choose between the two stores.
 */
#include "core/shell/localizer.h"

#include "engine/data/terms.h"
#include "engine/engine.h"

namespace {

// The groups are the source and the pool is derived from them; a change to the groups shows in the
// pool only after the next merge.
struct ModuleTexts {
    std::vector<KM_Localizer::TextContentGroup> groups;
    Json pool = Json::Object();
};

// Adds to the list without looking for a code already in it, so two sources with the same code
// leave two entries.
void AppendTranslations(const Json& textsByLanguage, KM_Localizer::Translations& list) {
    for (const auto& [code, text] : textsByLanguage.Members()) list.push_back({code, text.AsString()});
}

}  // namespace

std::vector<std::string> KM_Localizer::GetAllAvailableLanguages() {
    std::vector<std::string> names;
    for (const auto& language : KM_Languages::availableLanguages) names.push_back(language.LangName());
    return names;
}

void KM_Localizer::SwitchLanguage(Text languageName) {
    // An unknown name leaves the current language as it was.
    if (const auto* language = KM_Languages::GetLanguageGroup(languageName)) Terms::SetLanguage(language->LangCode());
}

const KM_Languages::LanguageGroup& KM_Localizer::CurrentLanguage() {
    // Goes from code to name to entry; a code outside the table ends at the first entry, so there
    // is always something to refer to.
    const auto* language = KM_Languages::GetLanguageGroup(KM_Languages::GetLanguageName(Terms::Language()));
    return language ? *language : KM_Languages::availableLanguages.front();
}

std::optional<std::string> KM_Localizer::FindTranslation_Term(Text key, Text language) {
    // Only an empty name means the current language: a name the table does not know has no texts.
    const std::string code = language.empty() ? Terms::Language() : KM_Languages::GetLanguageCode(language);
    if (code.empty()) return std::nullopt;
    const std::string* text = Terms::Find(key, code);
    // Hands out a copy, so callers hold no pointer into the term table.
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> KM_Localizer::GetEventTagTranslation_Term(Text key, Text language) {
    return FindTranslation_Term("Event Tags/" + key, language);
}

std::optional<std::string> KM_Localizer::GetGlobalDataRequirementTranslation_Term(Text key, Text language) {
    return FindTranslation_Term("Requirement/" + key, language);
}

std::string KM_Localizer::GetTranslation_Term(Text key, Text language) {
    // A missing term and one whose text is empty look alike here; FindTranslation_Term tells them
    // apart.
    return FindTranslation_Term(key, language).value_or("");
}

std::string KM_Localizer::GetSquadName(Text id, Text language) {
    return GetTranslation_Term("Squad Names/" + id, language);
}

std::string KM_Localizer::GetSquadFlavorText(Text id, Text language) {
    return GetTranslation_Term("Squad Flavor Text/" + id, language);
}

std::string KM_Localizer::GetSquadDescription(Text id, Text language) {
    return GetTranslation_Term("Squad Descriptions/" + id, language);
}

std::string KM_Localizer::GetSquadCardEffectDesc(Text id, Text language) {
    return GetTranslation_Term("Squad Card Effect/" + id, language);
}

std::string KM_Localizer::GetSpellName(Text id, Text language) {
    return GetTranslation_Term("Spell Names/" + id, language);
}

std::string KM_Localizer::GetSpellDescription(Text id, Text language) {
    return GetTranslation_Term("Spell Descriptions/" + id, language);
}

std::string KM_Localizer::GetUtilityName(Text id, Text language) {
    return GetTranslation_Term("Utility Names/" + id, language);
}

std::string KM_Localizer::GetUtilityDescription(Text id, Text language) {
    return GetTranslation_Term("Utility Descriptions/" + id, language);
}

std::string KM_Localizer::GetRelicName_Term(Text id, Text language) {
    return GetTranslation_Term("Relic Names/" + id, language);
}

std::string KM_Localizer::GetRelicDescription_Term(Text id, Text language) {
    return GetTranslation_Term("Relic Descriptions/" + id, language);
}

std::string KM_Localizer::GetAbilityName(Text id, Text language) {
    return GetTranslation_Term("Ability Names/" + id, language);
}

std::string KM_Localizer::GetAbilityDescription(Text id, Text language) {
    return GetTranslation_Term("Ability Descriptions/" + id, language);
}

std::string KM_Localizer::GetBuffName(Text id, Text language) {
    return GetTranslation_Term("Buff Names/" + id, language);
}

std::string KM_Localizer::GetBuffDescription(Text id, Text language) {
    return GetTranslation_Term("Buff Descriptions/" + id, language);
}

std::string KM_Localizer::GetCardEffectTooltipName(Text id, Text language) {
    return GetTranslation_Term("Card Effect Tooltip Names/" + id, language);
}

std::string KM_Localizer::GetCardEffectTooltipDesc(Text id, Text language) {
    return GetTranslation_Term("Card Effect Tooltip Desc/" + id, language);
}

std::string KM_Localizer::GetPerkName(Text id, Text language) {
    return GetTranslation_Term("Perk Names/" + id, language);
}

std::string KM_Localizer::GetPerkDescription(Text id, Text language) {
    return GetTranslation_Term("Perk Descriptions/" + id, language);
}

std::string KM_Localizer::GetCommanderName(Text id, Text language) {
    // The commander texts share one family and differ by suffix: the id "ada" reads "Commander
    // Info/ada_name" here.
    return GetTranslation_Term("Commander Info/" + id + "_name", language);
}

std::string KM_Localizer::GetCommanderAlias(Text id, Text language) {
    return GetTranslation_Term("Commander Info/" + id + "_alias", language);
}

std::string KM_Localizer::GetCommanderDesc(Text id, Text language) {
    return GetTranslation_Term("Commander Info/" + id + "_desc", language);
}

std::string KM_Localizer::GetCommanderAbility(Text id, Text language) {
    return GetTranslation_Term("Commander Info/" + id + "_ability", language);
}

std::string KM_Localizer::GetRarityLocalization(int tier, Text language) {
    const std::optional<std::string> name = FindTranslation_Term("Glossary/rarity_" + std::to_string(tier), language);
    // Tier 3 reads "Glossary/rarity_3"; a missing name gives no text at all rather than an empty
    // pair of tags.
    return name ? "<color=magenta>" + *name + "</color>" : "";
}

std::vector<std::string> KM_Localizer::TermListLocalization(Text termTag) {
    std::vector<std::string> texts;
    // The match is a plain prefix, so "Squad" would gather names, flavor texts and descriptions
    // alike; ending the tag with a slash keeps it to one family.
    for (const std::string& key : Terms::Keys())
        if (key.starts_with(termTag)) texts.push_back(GetTranslation_Term(key));
    return texts;
}

std::vector<KM_Localizer::TextContentGroup>& KM_Localizer::textContentNodeGroupList() {
    return Service<ModuleTexts>().groups;
}

const Json& KM_Localizer::allTextContentNodeGroupList() {
    return Service<ModuleTexts>().pool;
}

void KM_Localizer::ClearTextContent() {
    // Assigning a fresh value resets both together, so no merged text outlives its group.
    Service<ModuleTexts>() = {};
}

void KM_Localizer::PopulateTextContentPool() {
    // Starts from nothing, so texts of groups that have since gone do not linger.
    Json pool = Json::Object();
    // The whole entry of an id is replaced: if one module gives an id in en and de and a later one
    // only in en, the pool keeps just the later en.
    for (const TextContentGroup& group : textContentNodeGroupList())
        for (const auto& [textId, textsByLanguage] : group.textContentNodeGroup["data"].Members())
            pool.Set(textId, textsByLanguage);
    Service<ModuleTexts>().pool = std::move(pool);
}

KM_Localizer::Translations KM_Localizer::GetAllTextContentFromPoolAll(Text textId, Text type) {
    Translations list;
    // A term yields one entry per available language, with an empty text where it is missing; a
    // module text yields just the languages it was given.
    if (type == KM_TextContentIdentifier::TERM) {
        for (const auto& language : KM_Languages::availableLanguages)
            list.push_back({language.LangCode(), GetTranslation_Term(textId, language.LangName())});
    } else if (type == KM_TextContentIdentifier::MOD) {
        AppendTranslations(allTextContentNodeGroupList()[textId], list);
    } else {
        Log::Info("UNKNOWN TRANSLATION TYPE FOR KEY {} FOR{}", type, textId);
    }
    return list;
}

std::string KM_Localizer::GetTextContentFromPoolAllByLanguage(Text textId, Text type, Text languageCode) {
    // A code of no language gives an empty name, which reads the current language.
    if (type == KM_TextContentIdentifier::TERM)
        return GetTranslation_Term(textId, KM_Languages::GetLanguageName(languageCode));
    if (type != KM_TextContentIdentifier::MOD) return "";
    const Json& texts = allTextContentNodeGroupList()[textId];
    // A text held in en and de but asked for in fr comes back in the base language.
    return texts[texts.Has(languageCode) ? languageCode : Terms::kBaseLanguage].AsString();
}

KM_Localizer::Translations KM_Localizer::GetAllTextContentFromPoolModule_Mod(Text textId, Text moduleName) {
    Translations list;
    for (const TextContentGroup& group : textContentNodeGroupList())
        if (group.moduleName == moduleName) AppendTranslations(group.textContentNodeGroup["data"][textId], list);
    // The pool stands in only when the module has nothing for the id: a module with just en
    // returns that one entry, even if the pool has more languages.
    return list.empty() ? GetAllTextContentFromPoolAll(textId, KM_TextContentIdentifier::MOD) : list;
}
