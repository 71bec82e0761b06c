/*
 * Edits one passage on top of the game's event view and writes it to the module. PreviewEvent
 * starts the passage in the view, EnterEditMode fills the field groups from it, and ChangeState
 * switches between the overview of all fields and a page for a single one. Save gathers the
 * content of every group into one ModuleEdit and updates the passage in memory after the commit
 * succeeds. The passage is looked up by the view's current name each time, so the view and this
 * panel always mean the same one.
 */
#include "editors/event/event_editor_ui.h"

#include "campaign/events/event_pool.h"
#include "campaign/events/event_ui.h"
#include "content/editor_widgets/editor_controls_ui.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/ui_group.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "core/shell/settings.h"
#include "editors/common/module_edit.h"
#include "editors/event/choice_editor.h"
#include "editors/event/event_editor.h"
#include "editors/event/event_image_groups.h"
#include "editors/event/event_tag_editor.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditorUI);

namespace {

using Mode = KM_EventEditorUI::EditMode;

// Uses the text's own key and type with the language now set, so the same reference gives another
// string after a language change.
std::string InCurrentLanguage(const KM_TextContentIdentifier& text) {
    return KM_Localizer::GetTextContentFromPoolAllByLanguage(text.m_TranslationKey, text.m_TranslationType,
                                                             KM_Localizer::CurrentLanguage().LangCode());
}

// Returns the passages as part of the given edit. Callers change them in place, and the changes
// belong to that edit until its Commit.
Json& Passages(ModuleEdit& edit) {
    return edit.Data(&KM_SO_Module::event_content_Asset);
}

/// A text without a key of its own is keyed after its passage, so that no two texts share one.
std::string TextKeyOf(const KM_TextContentIdentifier& text, const std::string& eventId, const std::string& suffix) {
    // For a passage "inn", a title without a key gets "inn_title", while a title already keyed
    // "inn_intro" keeps that key.
    return text.m_TranslationKey.empty() ? eventId + suffix : text.m_TranslationKey;
}

// True for the pages that show a single field. The command window does not count, as it opens over
// the current page instead of replacing it.
bool IsEditFace(Mode mode) {
    return mode != Mode::PREVIEW && mode != Mode::PICK_EDIT && mode != Mode::EDIT_COMMAND;
}

}  // namespace

void KM_EventEditorUI::Describe(Fields& fields) {
    // The scene sets the top bar, the event view and the tag editor, which lie outside the panel.
    fields("editorControlsUI", editorControlsUI)("eventPreviewUI", eventPreviewUI)("commandEditor", commandEditor);
    fields.Required("fieldsPanel", fieldsPanel).Required("saveButton", saveButton);
    fields.Required("editEventButton", editEventButton).Required("revertButton", revertButton);
    fields.Required("previewButton", previewButton).Required("editCommandButton", editCommandButton);
    fields.Required("backButton", backButton).Required("exitSceneButton", exitSceneButton);
    fields.Required("titleEditorUI", titleEditorUI).Required("dialogEditorUI", dialogEditorUI);
    fields.Required("portraitEditorUI", portraitEditorUI).Required("eventImgEditorUI", eventImgEditorUI);
    fields.Required("choiceButtonEditorUI", choiceButtonEditorUI);
}

// Connects the buttons once. Each group's toggle button leads to the page of that group, and Back
// returns from there to the overview.
void KM_EventEditorUI::OnFirstFrame() {
    editEventButton->onClick.Add(this, &KM_EventEditorUI::EnterEditMode);
    saveButton->onClick.Add(this, [this] { Save(); });
    // Starts the current passage afresh, so the view shows what the passage holds in memory,
    // including the last successful save.
    previewButton->onClick.Add(this, [this] { PreviewEvent(eventPreviewUI->currentPassageName); });
    backButton->onClick.Add(this, &KM_EventEditorUI::Back);
    revertButton->onClick.Add(this, &KM_EventEditorUI::Revert);
    // Changes the mode without going through ShowButtons, so the page under the command window
    // keeps its buttons.
    editCommandButton->onClick.Add(this, [this] {
        prevEditMode = std::exchange(currEditMode, Mode::EDIT_COMMAND);
        StartEditCommand();
    });
    titleEditorUI->AssignOnEditorToggleButtonClickedAction([this] { ChangeState(Mode::EDIT_TITLE); });
    dialogEditorUI->AssignOnEditorToggleButtonClickedAction([this] { ChangeState(Mode::EDIT_DIALOG); });
    portraitEditorUI->AssignOnEditorToggleButtonClickedAction([this] { ChangeState(Mode::EDIT_PORTRAIT); });
    eventImgEditorUI->AssignOnEditorToggleButtonClickedAction([this] { ChangeState(Mode::EDIT_EVENTIMAGE); });
    choiceButtonEditorUI->AssignOnEditorToggleButtonClickedAction([this] { ChangeState(Mode::EDIT_CHOICES); });
    // Typing triggers no action here: Save reads both texts straight from their groups.
    titleEditorUI->AssignOnInputValueChangedAction({});
    dialogEditorUI->AssignOnInputValueChangedAction({});
    commandEditor->Init();
}

// Paired with OnDisabled, which removes the same object and method. Without that pairing, a
// disabled panel would go on receiving language changes.
void KM_EventEditorUI::OnEnabled() {
    ScripableDataSaver::Instance()->Settings->m_ChangeLanguageCallback.Add(this, &KM_EventEditorUI::OnLanguageChange);
}

void KM_EventEditorUI::OnDisabled() {
    ScripableDataSaver::Instance()->Settings->m_ChangeLanguageCallback.Remove(this,
                                                                              &KM_EventEditorUI::OnLanguageChange);
}

// Null when the pool has no passage of that name. The Init methods for the fields and the Save
// helpers dereference the result unchecked, so their callers test it first.
std::shared_ptr<KM_Event> KM_EventEditorUI::Passage() const {
    return KM_EventEditor::Pool().GetEventWithIDFromPool_All(eventPreviewUI->currentPassageName);
}

// The panel is made active and the edit fields are put away before the view starts the passage, so
// the passage begins with the view's own texts switched on.
void KM_EventEditorUI::PreviewEvent(const std::string& eventID) {
    SetActive(true);
    ChangeState(Mode::PREVIEW);
    ToggleEventPreviewUIFields(true);
    eventPreviewUI->StartEventByID(eventID, 0);
    HidePanels();
}

// Closes the choice panel and the command window, which no change of mode closes. KM_EventEditor
// calls it too when a passage is left.
void KM_EventEditorUI::HidePanels() {
    choiceButtonEditorUI->choiceEditor->SetActive(false);
    commandEditor->SetActive(false);
}

// Does nothing without a passage, as every step after the check reads from it.
void KM_EventEditorUI::EnterEditMode() {
    if (!Passage()) return;
    ChangeState(Mode::PICK_EDIT);
    InitTextContent();
    InitPortraitContent();
    InitEventImageContent();
    InitChoices();
    // The view's own title, story and portrait give way to the previews of the field groups, which
    // show the same content.
    ToggleEventPreviewUIFields(false);
}

void KM_EventEditorUI::Back() {
    ChangeState(Mode::PICK_EDIT);
}

// Refills the groups from the passage in memory. Save updates that passage just after a successful
// commit, so this returns to the last saved state and drops what was entered since.
void KM_EventEditorUI::Revert() {
    if (!Passage()) return;
    InitTextContent();
    InitPortraitContent();
    InitEventImageContent();
    InitChoices();
}

// Hands over the text in the current language with its type and key, first for the title and then
// for the dialog.
void KM_EventEditorUI::InitTextContent() {
    const std::shared_ptr<KM_Event> passage = Passage();
    for (const auto& [group, text] : {std::pair{titleEditorUI, passage->title}, {dialogEditorUI, passage->dialog}}) {
        group->InitEditorContent(InCurrentLanguage(text), text.m_TranslationType, text.m_TranslationKey);
    }
}

void KM_EventEditorUI::InitPortraitContent() {
    const std::optional<KM_Event::Portrait>& portrait = Passage()->eventPortrait;
    // An empty id stands for no portrait, both here and in Save, so opening and saving a passage
    // without one does not create one.
    if (!portrait) return portraitEditorUI->InitEditorContent(KM_EventEditor_UIGroup_PortraitContent::STATIC, "");
    const bool isAnim = portrait->portraitType == KM_Event::PortraitType::ANIM;
    portraitEditorUI->InitEditorContent(
        isAnim ? KM_EventEditor_UIGroup_PortraitContent::ANIM : KM_EventEditor_UIGroup_PortraitContent::STATIC,
        portrait->portraitID);
}

void KM_EventEditorUI::InitEventImageContent() {
    eventImgEditorUI->InitEditorContent(Passage()->eventImageString);
}

// The group receives Save as its action, so saving a single choice writes the whole passage, with
// title, dialog and pictures as they stand in their groups. The view's own choice and control
// buttons are cleared because the group shows its own.
void KM_EventEditorUI::InitChoices() {
    choiceButtonEditorUI->Init(Passage(), [this] { Save(); });
    eventPreviewUI->ClearChoiceButtons();
    eventPreviewUI->HideAllControlButtons();
}

// Applies to the overview of all fields alone. For title and dialog just the preview labels change
// and the input fields are left as they are; the choices are listed anew from the passage.
void KM_EventEditorUI::OnLanguageChange() {
    if (currEditMode != Mode::PICK_EDIT || !Passage()) return;
    const std::shared_ptr<KM_Event> passage = Passage();
    titleEditorUI->editorPreviewText->SetText(InCurrentLanguage(passage->title));
    dialogEditorUI->editorPreviewText->SetText(InCurrentLanguage(passage->dialog));
    choiceButtonEditorUI->AddCurrentEventChoicesToEditor(passage->eventChoices, passage->battle, passage->shop);
}

// Returns false without a passage or when the commit does not succeed. In both cases the passage
// in memory stays as it was.
bool KM_EventEditorUI::Save() {
    const std::shared_ptr<KM_Event> passage = Passage();
    if (!passage) return false;
    ModuleEdit edit;
    // The outcomes' weights come from the passage as read, with the stand-in for one the game names.
    edit.RefuseStandIns();
    SaveStoryContent(edit, "dialog", dialogEditorUI->GetEditorTextContent());
    SaveStoryContent(edit, "title", titleEditorUI->GetEditorTextContent());
    SavePortraitContent(edit, portraitEditorUI->GetImageType(), portraitEditorUI->GetImageID());
    SaveEventImageContent(edit, eventImgEditorUI->GetImageID());
    // Taken once, so that the file and the passage in memory receive the same list.
    const std::vector<KM_Event::EventChoice> choices = choiceButtonEditorUI->GetEventChoiceList();
    SaveChoiceContent(edit, choices, choiceButtonEditorUI->GetEventBattle(), choiceButtonEditorUI->GetEventShop());
    if (!edit.Commit()) return false;

    // Only what was written reaches the passage in memory.
    passage->dialog = {KM_TextContentIdentifier::MOD, TextKeyOf(passage->dialog, passage->event_id, "_dialog")};
    passage->title = {KM_TextContentIdentifier::MOD, TextKeyOf(passage->title, passage->event_id, "_title")};
    // Follows SavePortraitContent, which removes the stored portrait for an empty id.
    if (portraitEditorUI->GetImageID().empty()) {
        passage->RemovePortrait();
    } else {
        const bool isAnim = portraitEditorUI->GetImageType() == KM_EventEditor_UIGroup_PortraitContent::ANIM;
        passage->AddPortrait(portraitEditorUI->GetImageID(),
                             isAnim ? KM_Event::PortraitType::ANIM : KM_Event::PortraitType::STATIC);
    }
    passage->eventImageString = eventImgEditorUI->GetImageID();
    passage->ModifyEventBattle(choiceButtonEditorUI->GetEventBattle());
    passage->ModifyEventShop(choiceButtonEditorUI->GetEventShop());
    passage->ModifyEventChoices(choices);
    return true;
}

// The target is the name of the JSON field and, after an underscore, the suffix of a new key. Any
// target other than "dialog" reads the title's reference, so a further text field would need a
// case of its own.
void KM_EventEditorUI::SaveStoryContent(ModuleEdit& edit, const std::string& savetarget, const std::string& content) {
    const std::shared_ptr<KM_Event> passage = Passage();
    const KM_TextContentIdentifier& reference = savetarget == "dialog" ? passage->dialog : passage->title;
    const std::string key = TextKeyOf(reference, passage->event_id, "_" + savetarget);
    edit.SetText(key, content);
    // The type becomes MOD whatever it was before, because the text has just been stored in the
    // module under this key.
    Passages(edit).At(passage->event_id).At(savetarget).Set("type", KM_TextContentIdentifier::MOD).Set("key", key);
}

// An empty image id removes the portrait altogether, so no entry with a type but no picture is
// left behind.
void KM_EventEditorUI::SavePortraitContent(ModuleEdit& edit, const std::string& portraitType,
                                           const std::string& portraitImageID) {
    Json& node = Passages(edit).At(Passage()->event_id);
    if (portraitImageID.empty()) {
        node.Remove("portrait");
        return;
    }
    Json& portrait = node.At("portrait");
    // A missing portrait, or one that is not an object, first becomes an object with both fields;
    // an existing object keeps any further fields it has.
    if (!portrait.IsObject()) portrait.Set("type", "").Set("image_id", "");
    portrait.Set("type", portraitType).Set("image_id", portraitImageID);
}

void KM_EventEditorUI::SaveEventImageContent(ModuleEdit& edit, const std::string& eventImageID) {
    Json& node = Passages(edit).At(Passage()->event_id);
    // Both arms are cast to void because a conditional expression needs matching types and the two
    // calls are used just for their effect.
    eventImageID.empty() ? static_cast<void>(node.Remove("eventImg"))
                         : static_cast<void>(node.Set("eventImg", eventImageID));
}

// Replaces the stored choices as a whole, in the order of the list. A field that is not written
// below does not survive in them, so a new property of a choice has to be added here as well.
// Battle and shop are written or removed independently of the choices.
void KM_EventEditorUI::SaveChoiceContent(ModuleEdit& edit, const std::vector<KM_Event::EventChoice>& eventChoiceList,
                                         const std::optional<KM_Event::Battle>& eventBattle,
                                         const std::optional<KM_Event::Shop>& eventShop) {
    const std::string id = Passage()->event_id;
    Json& node = Passages(edit).At(id);
    if (eventChoiceList.empty()) {
        node.Remove("choice");
    } else {
        Json choices = Json::Array();
        for (const KM_Event::EventChoice& choice : eventChoiceList) {
            // The reference points into the array being built and is not used after the next Add,
            // which could move the elements.
            Json& written = choices.Add(Json::Object());
            written.Set("choice_id", choice.choiceID);
            written.At("dialog")
                .Set("type", choice.choiceDialog.m_TranslationType)
                .Set("key", choice.choiceDialog.m_TranslationKey);
            Json outcomes = Json::Array();
            for (const KM_Event::TargetEvent& outcome : choice.targetEvents) {
                outcomes.Add(Json::Object({{"target_event_id", outcome.targetEventId}, {"chance", outcome.chance}}));
            }
            written.Set("target_events", std::move(outcomes));
            // A choice without requirements gets no "require" field at all, not an empty array.
            if (!choice.requirementTags.empty()) {
                Json tags = Json::Array();
                for (const std::string& tag : choice.requirementTags) tags.Add(tag);
                written.Set("require", std::move(tags));
            }
            // A choice of another type merely refers to its text by type and key, so nothing is
            // written to the module's texts for it.
            if (choice.choiceDialog.m_TranslationType == KM_TextContentIdentifier::MOD)
                SaveChoicesTextContent_Mod(edit, choice.choiceDialog.m_TranslationKey, choice.tempChoiceDialogContent);
        }
        // Fetched again by id, since the loop has changed texts in the same edit after the first
        // reference was taken.
        Passages(edit).At(id).Set("choice", std::move(choices));
    }
    Json& passage = Passages(edit).At(id);
    // An empty optional deletes the entry, so removing a battle or a shop in the editor also
    // clears it from the module.
    if (eventBattle) {
        passage.Set("battle", Json::Object({{"battleID", eventBattle->_battleID},
                                            {"winID", eventBattle->_winID},
                                            {"loseID", eventBattle->_loseID}}));
    } else {
        passage.Remove("battle");
    }
    if (eventShop) {
        passage.Set("shop", Json::Object({{"buy", eventShop->_buyID}, {"noBuy", eventShop->_noBuyID}}));
    } else {
        passage.Remove("shop");
    }
}

// The entry is rebuilt from the choice's own texts, in every language it has.
void KM_EventEditorUI::SaveChoicesTextContent_Mod(ModuleEdit& edit, const std::string& translationKey,
                                                  const KM_TextContent& textContent) {
    // Without a key there is nowhere to write, and without any text the removal below would wipe
    // an existing entry and put nothing in its place.
    if (translationKey.empty() || textContent.m_ContentTextList.empty()) return;
    // Removed first so that a language the choice no longer has disappears: if English and French
    // were stored and just English is left in the list, the French text goes.
    edit.Texts().Remove(translationKey);
    for (const KM_TextContent::ContentText& entry : textContent.m_ContentTextList)
        edit.SetText(translationKey, entry.m_Content, entry.m_Language);
}

// Numbers the choices of every passage by position, replacing ids they already have. Passages
// without an array of choices are skipped.
void KM_EventEditorUI::AddChoiceIDToJSON() {
    ModuleEdit edit;
    for (Json::Member& passage : Passages(edit).Members()) {
        if (!passage.value["choice"].IsArray()) continue;
        int number = 0;
        // The count restarts for each passage and is raised before use, so the choices of "inn"
        // become "inn_choice_1", "inn_choice_2" and so on.
        for (Json& choice : passage.value.At("choice").Items())
            choice.Set("choice_id", passage.key + "_choice_" + std::to_string(++number));
    }
    static_cast<void>(edit.Commit());
}

// The mode is recorded first, then the page is arranged, and the buttons follow last. A new mode
// needs a case here and a decision in IsEditFace on whether it counts as a page of its own.
void KM_EventEditorUI::ChangeState(EditMode editMode) {
    prevEditMode = std::exchange(currEditMode, editMode);
    switch (editMode) {
        case Mode::PREVIEW:
            fieldsPanel->SetActive(false);
            ToggleEditorFieldsVisibility(false);
            ToggleEditorPreviewVisibility(false);
            ToggleEditorButtonVisibility(false);
            ToggleEditorSpecialConfigurationVisibility(false);
            break;
        case Mode::PICK_EDIT:
            fieldsPanel->SetActive(true);
            HideGroups();
            for (const Ref<SceneObject>& group :
                 {titleEditorUI->Object(), dialogEditorUI->Object(), portraitEditorUI->Object(),
                  eventImgEditorUI->Object(), choiceButtonEditorUI->Object()}) {
                // Brings back the groups that a single-field page had taken off the screen. Their
                // inputs are then closed and their previews and toggle buttons shown.
                group->SetActive(true);
            }
            ToggleEditorFieldsVisibility(false);
            ToggleEditorSpecialConfigurationVisibility(false);
            ToggleEditorPreviewVisibility(true);
            ToggleEditorButtonVisibility(true);
            break;
        case Mode::EDIT_TITLE: StartEditTitle(); break;
        case Mode::EDIT_DIALOG: StartEditDialog(); break;
        case Mode::EDIT_PORTRAIT: StartEditPortrait(); break;
        case Mode::EDIT_EVENTIMAGE: StartEditEventImage(); break;
        case Mode::EDIT_CHOICES: StartEditChoices(); break;
        // Returns before ShowButtons, because the command window lies over the page and the
        // buttons beneath it should not change.
        case Mode::EDIT_COMMAND: return StartEditCommand();
    }
    ShowButtons(editMode);
}

// Derives each button from the mode alone. On the title's page, for example, Back and Save show,
// while Preview, Revert and Edit are hidden.
void KM_EventEditorUI::ShowButtons(EditMode editMode) {
    const bool isPreview = editMode == Mode::PREVIEW;
    const bool isPicking = editMode == Mode::PICK_EDIT;
    backButton->SetActive(IsEditFace(editMode));
    previewButton->SetActive(isPicking);
    saveButton->SetActive(!isPreview);
    editEventButton->SetActive(isPreview);
    revertButton->SetActive(isPicking);
    // A single-field page leaves this button as it was. Coming from the overview it therefore
    // stays visible.
    if (!IsEditFace(editMode)) editCommandButton->SetActive(isPicking);
    // The language can be picked from the top bar in the preview alone; the picker is hidden in
    // every mode that edits.
    isPreview ? editorControlsUI->ShowLanguagePicker() : editorControlsUI->HideLanguagePicker();
}

// In a face of its own, a field is the only one on the page.
void KM_EventEditorUI::HideGroups() {
    for (const Ref<SceneObject>& group : {titleEditorUI->Object(), dialogEditorUI->Object(), portraitEditorUI->Object(),
                                          eventImgEditorUI->Object(), choiceButtonEditorUI->Object()}) {
        group->SetActive(false);
    }
}

// Clears the page for all groups before showing the one given. The order matters: hiding the
// groups after activating this one would take it off the page again.
void KM_EventEditorUI::StartEditText(Ref<KM_Editor_UIGroup_TextContent> group) {
    ToggleEditorButtonVisibility(false);
    ToggleEditorPreviewVisibility(false);
    HideGroups();
    group->SetActive(true);
    group->ToggleInputFieldVisibility(true);
    group->ToggleTranslationTypeVisibility(true);
}

void KM_EventEditorUI::StartEditPortrait() {
    ToggleEditorButtonVisibility(false);
    ToggleEditorPreviewVisibility(false);
    HideGroups();
    portraitEditorUI->SetActive(true);
    portraitEditorUI->ToggleImagePickerVisibility(true);
}

void KM_EventEditorUI::StartEditEventImage() {
    ToggleEditorButtonVisibility(false);
    ToggleEditorPreviewVisibility(false);
    HideGroups();
    eventImgEditorUI->SetActive(true);
    eventImgEditorUI->ToggleImagePickerVisibility(true);
}

void KM_EventEditorUI::StartEditChoices() {
    ToggleEditorButtonVisibility(false);
    ToggleEditorPreviewVisibility(false);
    HideGroups();
    // These calls must follow the general ones above, which have just switched off the preview of
    // this group too. Unlike the other fields, the choices keep their preview on their own page,
    // since the list itself is edited there.
    choiceButtonEditorUI->SetActive(true);
    choiceButtonEditorUI->TogglePreviewVisibility(true);
    choiceButtonEditorUI->ToggleChoiceEditorButtons(true);
}

void KM_EventEditorUI::StartEditCommand() {
    // Opens nothing when the pool does not have the current passage.
    if (const std::shared_ptr<KM_Event> passage = Passage()) commandEditor->ShowCommandEditor(passage, {});
}

// Covers the inputs of all five groups. A single-field page opens its own input itself, and
// returning to the overview closes it through here.
void KM_EventEditorUI::ToggleEditorFieldsVisibility(bool visible) {
    titleEditorUI->ToggleInputFieldVisibility(visible);
    dialogEditorUI->ToggleInputFieldVisibility(visible);
    portraitEditorUI->ToggleImagePickerVisibility(visible);
    eventImgEditorUI->ToggleImagePickerVisibility(visible);
    choiceButtonEditorUI->ToggleChoiceEditorButtons(visible);
}

void KM_EventEditorUI::ToggleEditorPreviewVisibility(bool visible) {
    titleEditorUI->TogglePreviewVisibility(visible);
    dialogEditorUI->TogglePreviewVisibility(visible);
    portraitEditorUI->TogglePreviewVisibility(visible);
    eventImgEditorUI->TogglePreviewVisibility(visible);
    choiceButtonEditorUI->TogglePreviewVisibility(visible);
}

void KM_EventEditorUI::ToggleEditorButtonVisibility(bool visible) {
    titleEditorUI->ToggleEditorToggleButtonVisibility(visible);
    dialogEditorUI->ToggleEditorToggleButtonVisibility(visible);
    portraitEditorUI->ToggleEditorToggleButtonVisibility(visible);
    eventImgEditorUI->ToggleEditorToggleButtonVisibility(visible);
    choiceButtonEditorUI->ToggleEditorToggleButtonVisibility(visible);
}

// Just the title and the dialog have a translation type to set, so the other groups are left out.
void KM_EventEditorUI::ToggleEditorSpecialConfigurationVisibility(bool visible) {
    titleEditorUI->ToggleTranslationTypeVisibility(visible);
    dialogEditorUI->ToggleTranslationTypeVisibility(visible);
}

// Called with true before a preview and with false on entering the edit mode, so the passage's
// texts are not shown twice.
void KM_EventEditorUI::ToggleEventPreviewUIFields(bool visible) {
    EditorForms::SetShown(visible, eventPreviewUI->storyText, eventPreviewUI->titleText,
                          eventPreviewUI->m_CharacterPortrait, eventPreviewUI->m_CharacterPortraitAnim);
    // Hidden for both values of the argument. In PreviewEvent this runs before StartEventByID, so
    // whatever the view does with the frame for the passage comes afterwards. The frame may be
    // absent, hence the check.
    if (eventPreviewUI->eventImageFrame) eventPreviewUI->eventImageFrame->SetActive(false);
}
