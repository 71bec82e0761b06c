/*
 * Lets the modder choose an icon by id, preview it and take it back. A choice runs through
 * ChangeSelectedImage, which stores the id with its sprite, then through ShowCurrentPreviewImage,
 * which draws it and tells the listener. Hovering over a picker button draws another icon without
 * touching the stored choice, so leaving the button can restore it. The sprite type decides
 * whether the card or the relic icons of the database are used, both for the lookup and for the
 * buttons.
 */
#include "content/editor_widgets/image_ui_group.h"

#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/image_picker_button.h"
#include "content/images/image_database.h"
#include "content/widgets/widget_pool.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_GameEditor_UIGroup_IconContent);
DESCRIBE_ENUM(KM_GameEditor_UIGroup_IconContent::SpriteType, CARD, RELIC);

void KM_ImageEditor_UIGroup::Describe(Fields& fields) {
    KM_Editor_UIGroup::Describe(fields);
    fields.Required("imageDatabase", imageDatabase).Required("editorPreviewImage", editorPreviewImage);
    fields.Required("imagePickerObject", imagePickerObject)
        .Required("imagePickerButtonsHolder", imagePickerButtonsHolder);
    fields.Required("imagePickerButtonTemplate", imagePickerButtonTemplate);
    fields.Required("imagePickerButtonSetEmpty", imagePickerButtonSetEmpty);
}

void KM_ImageEditor_UIGroup::TogglePreviewVisibility(bool visible) {
    editorPreviewImage->SetActive(visible && !chosenImageId.empty());
}

void KM_ImageEditor_UIGroup::ToggleImagePickerVisibility(bool visible) {
    imagePickerObject->SetActive(visible);
}

void KM_GameEditor_UIGroup_IconContent::Describe(Fields& fields) {
    KM_ImageEditor_UIGroup::Describe(fields);
    fields("spriteType", spriteType).Required("removeButton", removeButton);
}

void KM_GameEditor_UIGroup_IconContent::OnCreated() {
    KM_ImageEditor_UIGroup::OnCreated();
    // This group clears its choice with the remove button, so the picker's own empty choice is
    // hidden.
    imagePickerButtonSetEmpty->SetActive(false);
    removeButton->onClick.Add(this, &KM_GameEditor_UIGroup_IconContent::RemoveImage);
}

void KM_GameEditor_UIGroup_IconContent::OnFrame() {
    // Any press held elsewhere closes it; the release of the press that opened it is no longer held.
    const bool isPressing = std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled;
    });
    // A press over an object with this tag keeps the picker open, for cards as well as relics.
    if (!isPressing || EditorForms::IsPointerOverTag("RelicIconListButton")) return;
    ToggleImagePickerVisibility(false);
    ToggleEditorToggleButtonVisibility(true);
}

void KM_GameEditor_UIGroup_IconContent::PreviewEmptyImage() {
    // Hides the preview only; the chosen id and sprite stay.
    editorPreviewImage->SetActive(false);
}

void KM_GameEditor_UIGroup_IconContent::PreviewStaticImageByIDOnButtonHover(const std::string& ID) {
    ShowPreview(ID, FindIcon(ID));
}

void KM_GameEditor_UIGroup_IconContent::ShowCurrentPreviewImage() {
    ShowPreview(chosenImageId, chosenImageSprite);
    // Runs whenever the current choice is drawn again, also on opening the picker or leaving a
    // button, so a call does not mean that the choice has changed.
    if (_OnShowCurrentPreviewImage) _OnShowCurrentPreviewImage();
}

// An id that names no picture is still shown, as an empty frame, so that the modder sees it is kept.
void KM_GameEditor_UIGroup_IconContent::ShowPreview(const std::string& ID, Sprite* sprite) {
    editorPreviewImage->sprite = sprite;
    editorPreviewImage->SetActive(!ID.empty());
}

void KM_GameEditor_UIGroup_IconContent::ChangeSelectedImage(const std::string& ID) {
    // Id and sprite are set together, before the preview and the listener use them. An empty id is
    // how RemoveImage clears the choice.
    chosenImageId = ID;
    chosenImageSprite = FindIcon(ID);
    ShowCurrentPreviewImage();
}

Sprite* KM_GameEditor_UIGroup_IconContent::FindIcon(const std::string& id) const {
    return spriteType == SpriteType::CARD ? imageDatabase->GetCardSpriteByID(id)
                                          : imageDatabase->GetRelicSpriteByID(id);
}

void KM_GameEditor_UIGroup_IconContent::ToggleImagePickerVisibility(bool visible) {
    KM_ImageEditor_UIGroup::ToggleImagePickerVisibility(visible);
    // Only opening fills the picker and redraws the choice; closing stops here.
    if (!visible) return;
    SpawnImageButtons();
    ShowCurrentPreviewImage();
}

void KM_GameEditor_UIGroup_IconContent::SpawnImageButtons() {
    const auto& icons = spriteType == SpriteType::CARD ? imageDatabase->cardSpriteList : imageDatabase->relicSpriteList;
    const auto prefab = imagePickerButtonTemplate->GetComponent<KM_ImagePicker_Static_Button>();
    for (int i = 0; i < Count(icons); ++i) {
        // Buttons are pooled by index: after a list of 5 icons, a list of 3 reuses buttons 0 to 2,
        // and the call after the loop deals with those from 3 on.
        const auto button = ShowPooledWidget(imagePickerStaticButtonList, i, prefab, imagePickerButtonsHolder);
        button->InitButton(icons[i].ID, icons[i].sprite);
        // Assigned rather than added, so a reused button does not pile up handlers each time the
        // picker opens.
        button->mouseEnterAction = [this](const std::string& id) { PreviewStaticImageByIDOnButtonHover(id); };
        button->mouseExitAction = [this] { ShowCurrentPreviewImage(); };
        button->mouseClickAction = [this](const std::string& id) { ChangeSelectedImage(id); };
    }
    HidePooledWidgetsFrom(imagePickerStaticButtonList, Count(icons));
}
