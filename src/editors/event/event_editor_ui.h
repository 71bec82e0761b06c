/*
 * Declares the component that moves a passage between its preview and the editing of one part at a
 * time. The current mode and the one before it are kept side by side, and each editable part has
 * its own widget group or editor. Every content-saving helper takes the same kind of ModuleEdit by
 * reference, so the parts can be gathered into one edit.
 */
#pragma once

#include "campaign/events/event.h"

// Forward declarations are enough for types used here just as Ref targets or reference parameters.
// event.h has to be included instead, because EventChoice, Battle and Shop are nested in KM_Event
// and cannot be declared from outside it.
class Button;
class KM_EditorControlsUI;
class KM_Editor_UIGroup_TextContent;
class KM_EventEditor_EventTagEditor;
class KM_EventEditor_UIGroup_Choice;
class KM_EventEditor_UIGroup_EventImgContent;
class KM_EventEditor_UIGroup_PortraitContent;
class KM_EventUI;
class KM_SO_Settings;
class ModuleEdit;

/// Edits the passage that the event view shows: its title, text, portrait, picture, choices, battle and shop, and
/// through the tag editor its commands. Saving writes the module's files and the passage in memory, so that the
/// preview shows the change at once.
class KM_EventEditorUI final : public Component {
public:
    // Values count up from PREVIEW = 0 to EDIT_CHOICES = 7, so inserting one in the middle
    // renumbers all that follow it.
    enum class EditMode {
        PREVIEW = 0,
        PICK_EDIT,
        EDIT_TITLE,
        EDIT_DIALOG,
        EDIT_PORTRAIT,
        EDIT_EVENTIMAGE,
        EDIT_COMMAND,
        EDIT_CHOICES
    };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void PreviewEvent(const std::string& eventID);
    void EnterEditMode();
    void Back();
    void Revert();
    void ChangeState(EditMode editMode);
    /// Writes every field of the passage. False when nothing could be written.
    bool Save();
    void AddChoiceIDToJSON();
    void OnLanguageChange();
    /// Hides its windows, as the editor leaves the passage.
    void HidePanels();

    EditMode CurrentMode() const { return currEditMode; }

    Ref<Button> exitSceneButton;

private:
    // The result shares ownership, so the passage stays alive for as long as the caller holds it.
    std::shared_ptr<KM_Event> Passage() const;
    void InitTextContent();
    void InitPortraitContent();
    void InitEventImageContent();
    void InitChoices();

    void SaveStoryContent(ModuleEdit& edit, const std::string& savetarget, const std::string& content);
    void SavePortraitContent(ModuleEdit& edit, const std::string& portraitType, const std::string& portraitImageID);
    void SaveEventImageContent(ModuleEdit& edit, const std::string& eventImageID);
    // Battle and shop are optional, so a passage without one is passed as an empty optional, not
    // as a default-built value.
    void SaveChoiceContent(ModuleEdit& edit, const std::vector<KM_Event::EventChoice>& eventChoiceList,
                           const std::optional<KM_Event::Battle>& eventBattle,
                           const std::optional<KM_Event::Shop>& eventShop);
    void SaveChoicesTextContent_Mod(ModuleEdit& edit, const std::string& translationKey,
                                    const KM_TextContent& textContent);

    void ToggleEditorFieldsVisibility(bool visible);
    void ToggleEditorPreviewVisibility(bool visible);
    void ToggleEditorButtonVisibility(bool visible);
    void ToggleEditorSpecialConfigurationVisibility(bool visible);
    void ToggleEventPreviewUIFields(bool visible);
    void ShowButtons(EditMode editMode);
    // Title and dialog share one path and differ just in the group handed to StartEditText.
    void StartEditTitle() { StartEditText(titleEditorUI); }
    void StartEditDialog() { StartEditText(dialogEditorUI); }
    void StartEditText(Ref<KM_Editor_UIGroup_TextContent> group);
    void StartEditPortrait();
    void StartEditEventImage();
    void StartEditChoices();
    void StartEditCommand();
    void HideGroups();

    // Both modes start as PREVIEW, so CurrentMode has a valid answer before the first ChangeState.
    EditMode currEditMode = EditMode::PREVIEW;
    EditMode prevEditMode = EditMode::PREVIEW;
    Ref<KM_EditorControlsUI> editorControlsUI;
    Ref<KM_EventUI> eventPreviewUI;
    Ref<SceneObject> fieldsPanel;
    Ref<Button> saveButton;
    Ref<Button> editEventButton;
    Ref<Button> revertButton;
    Ref<Button> previewButton;
    Ref<Button> editCommandButton;
    Ref<Button> backButton;
    Ref<KM_Editor_UIGroup_TextContent> titleEditorUI;
    Ref<KM_Editor_UIGroup_TextContent> dialogEditorUI;
    Ref<KM_EventEditor_UIGroup_PortraitContent> portraitEditorUI;
    Ref<KM_EventEditor_UIGroup_EventImgContent> eventImgEditorUI;
    Ref<KM_EventEditor_UIGroup_Choice> choiceButtonEditorUI;
    Ref<KM_EventEditor_EventTagEditor> commandEditor;
};
