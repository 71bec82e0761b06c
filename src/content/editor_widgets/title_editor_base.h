#pragma once

#include "engine/engine.h"

class Button;
class KM_EditorTools_BiomeHolder;
class Label;
class TextField;

/// The controls of a window that creates an entry, or renames, clones, deletes and opens one.
class KM_TitleEditorBase final : public Component {
public:
    struct Actions {
        Action acceptTitle;  ///< Of both the create button and the rename controls.
        Action edit;
        Action clone;
        Action remove;
        Action confirm;
    };

    void Describe(Fields& fields) override;

    /// Binds every button but those of the biomes. Call once.
    void Bind(const Owner& owner, const Actions& actions);
    /// These two show the window. The caption, such as "Current Relic ID : ", goes before the id.
    void ShowForNewEntry(const std::string& caption);
    void ShowForEntry(const std::string& caption, const std::string& id);
    /// Whether the typed id will do; if not, says why.
    bool CheckTitle(bool isTaken);
    std::string TypedTitle() const;

    void ToggleTitleEditor(bool visible);
    void ToggleBiomeEditor(bool visible);

    Ref<Label> currentTitleText;
    Ref<Label> editTitleText;
    Ref<TextField> titleInputField;
    Ref<Label> titleWarningText;
    Ref<Button> changeTitleButton;
    Ref<Button> saveTitleChangesButton;
    Ref<Button> cancelTitleChangeButton;
    Ref<Button> changeBiomeButton;
    Ref<Button> saveBiomeChangeButton;
    Ref<Button> cancelBiomeChangeButton;
    Ref<Button> confirmButton;
    Ref<Button> editButton;
    Ref<Button> deleteButton;
    Ref<Button> createButton;
    Ref<Button> cloneButton;
    Ref<KM_EditorTools_BiomeHolder> biomeHolder;

private:
    void Show(const std::string& heading, const std::string& id, bool isNew);
};
