// The `content` command's check of the translations: what each language lacks, and what it garbles.

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "core/shell/languages.h"
#include "drive/content.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace {

/// Named things of the content (cards, relics, units, commanders) may share an English name by chance; the check of one
/// word for one thing holds only the interface's own words, the card keywords and the passage outcomes.
constexpr std::array kNamedThings{"Squad ",   "Spell ", "Utility ", "Relic ",
                                  "Ability ", "Buff ",  "Perk ",    "Commander Info/"};
/// These share their English with other terms but name other things: the title screen's Continue resumes a saved run,
/// and its Shop sells commanders and skins, not cards.
constexpr std::array kOtherThings{"MainMenu/continue", "MainMenu/shop"};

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

/// One word for one thing: two interface terms with one English text have one translation in every language, so that a
/// button and the window it opens, or a passage and the shop, do not name one act in two ways.
void CheckOneWordForOneThing(const std::string& code) {
    const auto heldToIt = [](const std::string& key) {
        return std::ranges::none_of(kNamedThings, [&key](const char* prefix) { return key.starts_with(prefix); }) &&
               std::ranges::find(kOtherThings, key) == kOtherThings.end();
    };
    std::map<std::string, std::string> firstKeyOf;
    for (const std::string& key : Terms::Keys(Terms::kBaseLanguage)) {
        if (!heldToIt(key)) continue;
        const std::string& english = *Terms::Find(key, Terms::kBaseLanguage);
        const auto [first, fresh] = firstKeyOf.emplace(english, key);
        if (fresh) continue;
        const std::string* earlier = Terms::Find(first->second, code);
        const std::string* later = Terms::Find(key, code);
        if (earlier && later && *earlier != *later)
            Log::Error("the {} terms \"{}\" and \"{}\" are both \"{}\" in English, but \"{}\" and \"{}\"", code,
                       first->second, key, english, *earlier, *later);
    }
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

/// The game's buttons speak in sentence case ("Main menu", "Take 12 souls instead"): a capital after the first word
/// of an English button label is a slip. The editors' own labels are not terms, and follow the editors' Title Case.
void CheckButtonCase(Player&, Json&) {
    for (const std::string& name : Templates::Names()) {
        for (const Ref<Button>& button : Templates::Get(name)->GetComponentsInChildren<Button>(true)) {
            for (const Ref<Label>& label : button->Object()->GetComponentsInChildren<Label>(true)) {
                const std::string* english = Terms::Find(label->Term(), Terms::kBaseLanguage);
                if (!english) continue;
                const std::vector<std::string> words = Split(*english, ' ', false);
                if (std::any_of(
                        words.begin() + std::min<size_t>(1, words.size()), words.end(),
                        [](const std::string& word) { return std::isupper(static_cast<unsigned char>(word[0])); }))
                    Log::Error("{}: the button label \"{}\" is \"{}\", not in sentence case", name, label->Term(),
                               *english);
            }
        }
    }
}

/// English is counted by the `content` command itself: the keys that were asked for and do not exist.
void CheckLanguages(Player&, Json& figures) {
    const Json moduleTexts = BaseModuleTexts();
    Json& missing = figures.At("missing_terms");
    for (const KM_Languages::LanguageGroup& language : KM_Languages::availableLanguages) {
        const std::string& code = language.LangCode();
        if (code == Terms::kBaseLanguage) continue;
        missing.Set(code, CheckTerms(code) + CheckModuleTexts(moduleTexts, code));
        CheckOneWordForOneThing(code);
    }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckLanguages);
REGISTER_CONTENT_CHECK(CheckButtonCase);
