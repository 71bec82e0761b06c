/*
 * Keeps the picker's state private and leaves the settings and the two bound buttons open to the
 * editor.
 */
#pragma once

#include "engine/engine.h"

class Button;
class KM_SO_Settings;
class Label;

/// The editors' top bar: a language picker, and two buttons that the editor binds.
class KM_EditorControlsUI final : public Component {
public:
    // _SwitchLanguage compares its argument with these two; another text leaves the index alone
    // and applies the same language again.
    static constexpr std::string_view next = "NEXT";
    static constexpr std::string_view prev = "PREV";

    void Describe(Fields& fields) override;

    /// Call once.
    void InitLanguageControls();
    void ShowLanguagePicker() { languagePickerObject->SetActive(true); }
    void HideLanguagePicker() { languagePickerObject->SetActive(false); }
    void _SwitchLanguage(std::string_view changeLanguage);

    KM_SO_Settings* SO_Settings = nullptr;
    Ref<Button> backButton;
    Ref<Button> exitButton;

private:
    void ShowLanguageName(const std::string& name);

    Ref<Button> nextLanguageButton;
    Ref<Button> prevLanguageButton;
    Ref<SceneObject> languagePickerObject;
    Ref<Label> languageText;
    // Position in the list of available languages.
    int languageIndex = 0;
};
