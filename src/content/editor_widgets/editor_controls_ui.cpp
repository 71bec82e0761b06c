/*
 * Steps through the available languages in a ring and shows the name of the current one. Setup
 * finds the starting index; each click then moves it, applies the language through the settings
 * and refreshes the label.
 */
#include "content/editor_widgets/editor_controls_ui.h"

#include "core/save/stored_values.h"
#include "core/shell/localizer.h"
#include "core/shell/settings.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EditorControlsUI);

namespace {
const auto& availableLanguageList = KM_Languages::availableLanguages;
}

void KM_EditorControlsUI::Describe(Fields& fields) {
    fields.Required("SO_Settings", SO_Settings).Required("backButton", backButton).Required("exitButton", exitButton);
    fields.Required("nextLanguageButton", nextLanguageButton).Required("prevLanguageButton", prevLanguageButton);
    fields.Required("languagePickerObject", languagePickerObject).Required("languageText", languageText);
}

// Reads the current language without applying it again. A language that is not in the list is
// still shown by name, but the index stays 0, so the next click leads to entry 1.
void KM_EditorControlsUI::InitLanguageControls() {
    nextLanguageButton->onClick.Add(this, [this] { _SwitchLanguage(next); });
    prevLanguageButton->onClick.Add(this, [this] { _SwitchLanguage(prev); });
    const std::string& current = GameData::Settings::CurrentLanguage().LangName();
    ShowLanguageName(current);
    const auto found = std::ranges::find(availableLanguageList, current, &KM_Languages::LanguageGroup::LangName);
    if (found != availableLanguageList.end()) languageIndex = static_cast<int>(found - availableLanguageList.begin());
}

void KM_EditorControlsUI::_SwitchLanguage(std::string_view changeLanguage) {
    const int count = Count(availableLanguageList);
    if (changeLanguage == next) languageIndex = (languageIndex + 1) % count;
    // Adding count first keeps the value from going negative: from 0 of 4 languages, (0 + 4 - 1) %
    // 4 gives 3.
    if (changeLanguage == prev) languageIndex = (languageIndex + count - 1) % count;
    SO_Settings->ChangeLanguage(availableLanguageList[languageIndex]);
    ShowLanguageName(availableLanguageList[languageIndex].LangName());
}

void KM_EditorControlsUI::ShowLanguageName(const std::string& name) {
    // Without a translation the language's own name is shown, also in capitals.
    languageText->SetText(ToUpper(KM_Localizer::FindTranslation_Term("languages/" + name, name).value_or(name)));
}
