// The `content` command's check of the translations: what each language lacks, and what it garbles.

#include "core/shell/languages.h"
#include "drive/content.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"

namespace {

/// The base module's texts as the build made them: `{ id: { language code: text } }`.
Json BaseModuleTexts() {
    const Json file = Files::ReadAsset(Files::BakedFolder() + "/modules/base/text_content.json");
    return file["data"];
}

/// A translation that loses or adds a placeholder or tag would show garbage or lose a number, so it is an error.
bool KeepsTheMarks(const std::string& where, const std::string& english, const std::string& translated) {
    if (Terms::Marks(english) == Terms::Marks(translated)) return true;
    Log::Error("{}: \"{}\" does not keep the placeholders and tags of \"{}\"", where, translated, english);
    return false;
}

int CheckTerms(const std::string& code) {
    int missing = 0;
    for (const std::string& key : Terms::Keys(Terms::kBaseLanguage)) {
        const std::string* translated = Terms::Find(key, code);
        if (!translated) {
            Log::Warning("the {} terms lack \"{}\"", code, key);
            ++missing;
        } else {
            KeepsTheMarks(fmt::format("the {} term \"{}\"", code, key), *Terms::Find(key, Terms::kBaseLanguage),
                          *translated);
        }
    }
    for (const std::string& key : Terms::Keys(code))
        if (!Terms::Has(key)) Log::Warning("the {} term \"{}\" has no English and is never shown", code, key);
    return missing;
}

int CheckModuleTexts(const Json& texts, const std::string& code) {
    int missing = 0;
    for (const auto& [id, byLanguage] : texts.Members()) {
        const Json* translated = byLanguage.Find(code);
        if (!translated) {
            Log::Warning("the base module's text \"{}\" lacks {}", id, code);
            ++missing;
        } else {
            KeepsTheMarks(fmt::format("the base module's {} text \"{}\"", code, id), byLanguage["en"].AsString(),
                          translated->AsString());
        }
    }
    return missing;
}

/// English is counted by the `content` command itself: the keys that were asked for and do not exist.
void CheckLanguages(Player&, Json& figures) {
    const Json moduleTexts = BaseModuleTexts();
    Json& missing = figures.At("missing_terms");
    for (const KM_Languages::LanguageGroup& language : KM_Languages::availableLanguages) {
        const std::string& code = language.LangCode();
        if (code == Terms::kBaseLanguage) continue;
        missing.Set(code, CheckTerms(code) + CheckModuleTexts(moduleTexts, code));
    }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckLanguages);
