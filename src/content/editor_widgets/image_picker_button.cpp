/*
 * Passes pointer events on a picture button to whoever owns the picker, together with the button's
 * image id. The base class connects the events and holds the actions, while the two derived kinds
 * differ only in what they draw. InitButton can be called again to give the same button another
 * picture.
 */
#include "content/editor_widgets/image_picker_button.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ImagePickerButton);
REGISTER_TYPE(KM_ImagePicker_Static_Button);
REGISTER_TYPE(KM_ImagePicker_Anim_Button);

void KM_ImagePickerButton::Describe(Fields& fields) {
    fields.Required("button", button).Required("eventTrigger", eventTrigger);
}

void KM_ImagePickerButton::OnFirstFrame() {
    eventTrigger->onEnter.Add(this, &KM_ImagePickerButton::OnEnter);
    eventTrigger->onExit.Add(this, &KM_ImagePickerButton::OnExit);
    button->onClick.Add(this, &KM_ImagePickerButton::OnClick);
}

void KM_ImagePickerButton::InitImageID(const std::string& id) {
    imageID = id;
    // An empty id leaves the object's name as it was.
    if (!id.empty()) Object()->SetName(id);
}

void KM_ImagePickerButton::OnEnter() {
    // The actions are optional, and calling an empty std::function would throw.
    if (mouseEnterAction) mouseEnterAction(imageID);
}

void KM_ImagePickerButton::OnExit() {
    if (mouseExitAction) mouseExitAction();
}

void KM_ImagePickerButton::OnClick() {
    if (mouseClickAction) mouseClickAction(imageID);
}

void KM_ImagePicker_Static_Button::Describe(Fields& fields) {
    // The base call is needed, or the button and its event listener would not be described for
    // this type.
    KM_ImagePickerButton::Describe(fields);
    fields.Required("buttonImage", buttonImage);
}

void KM_ImagePicker_Static_Button::InitButton(const std::string& id, Sprite* sprite) {
    InitImageID(id);
    buttonImage->sprite = sprite;
}

void KM_ImagePicker_Anim_Button::Describe(Fields& fields) {
    KM_ImagePickerButton::Describe(fields);
    fields.Required("skeletonGraphic", skeletonGraphic);
}

// Sets id and portrait but no actions; the owner assigns those separately.
void KM_ImagePicker_Anim_Button::InitButton(const std::string& id, SkeletonData* skeletonDataAsset) {
    InitImageID(id);
    ChangeSkeletonData(skeletonDataAsset);
}

void KM_ImagePicker_Anim_Button::ChangeSkeletonData(SkeletonData* skeletonDataAsset) {
    // The view fits the figure at 0.85 of the button and centres it: standing on the centre, it would overflow the top.
    skeletonGraphic->SetData(skeletonDataAsset);
}
