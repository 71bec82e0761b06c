/*
 * Runs the two image choosers of a passage, one for its background picture and one for its
 * portrait. Both keep a chosen ID with the asset looked up for it. Hovering a button changes just
 * the preview, leaving the button restores the preview from the chosen state, and clicking
 * replaces that state. Picker buttons are pooled by index and get their callbacks once, when first
 * made. Animated portraits are drawn by a separate viewer into a render texture, which needs a
 * laid-out rectangle before it can be created.
 */
#include "editors/event/event_image_groups.h"

#include "battle_ui/previews/skeletal_model_viewer.h"
#include "campaign/events/event.h"
#include "content/editor_widgets/image_picker_button.h"
#include "content/images/image_database.h"
#include "content/widgets/widget_pool.h"
#include "core/shell/window_type.h"
#include "core/shell/windows_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor_UIGroup_EventImgContent);
REGISTER_TYPE(KM_EventEditor_UIGroup_PortraitContent);

namespace {

// Both tints are white and differ in alpha alone, so a preview can be made invisible while its
// object stays active.
constexpr Color kShown{1, 1, 1, 1};
constexpr Color kClear{1, 1, 1, 0};
constexpr float kCentredOnFigure = -1;

}  // namespace

void KM_EventEditor_UIGroup_EventImgContent::Describe(Fields& fields) {
    KM_ImageEditor_UIGroup::Describe(fields);
    fields.Required("editorFrameObject", editorFrameObject);
}

// The empty button carries the ID "" and stands for having no picture. The callbacks capture this,
// so they must not run after the group is gone.
void KM_EventEditor_UIGroup_EventImgContent::OnCreated() {
    KM_ImageEditor_UIGroup::OnCreated();
    imagePickerButtonSetEmpty->InitImageID("");
    imagePickerButtonSetEmpty->mouseEnterAction = [this](const std::string&) { PreviewEmptyImage(); };
    imagePickerButtonSetEmpty->mouseExitAction = [this] { ShowCurrentPreviewImage(); };
    imagePickerButtonSetEmpty->mouseClickAction = [this](const std::string&) { RemoveImage(); };
}

// A null sprite goes with shown = false in the callers' empty case, so the frame is never left
// around a picture that was not chosen.
void KM_EventEditor_UIGroup_EventImgContent::ShowPicture(Sprite* sprite, bool shown) {
    editorPreviewImage->sprite = sprite;
    EditorShown(shown);
}

void KM_EventEditor_UIGroup_EventImgContent::EditorShown(bool shown) {
    editorFrameObject->SetActive(shown);
    editorPreviewImage->SetActive(shown);
}

// The sprite is looked up once and kept, so ending a hover can restore it without asking the
// database again.
void KM_EventEditor_UIGroup_EventImgContent::InitEditorContent(const std::string& imageID) {
    chosenImageId = imageID;
    chosenImageSprite = imageID.empty() ? nullptr : imageDatabase->GetEventSpriteByID(imageID);
    EditorShown(!imageID.empty());
}

// An empty choice stays hidden even when visibility is requested, which keeps an empty frame off
// the screen.
void KM_EventEditor_UIGroup_EventImgContent::TogglePreviewVisibility(bool visible) {
    EditorShown(visible && !chosenImageId.empty());
}

// The base runs for both directions. The buttons are refilled on opening alone, so they follow the
// database list as it is at that moment.
void KM_EventEditor_UIGroup_EventImgContent::ToggleImagePickerVisibility(bool visible) {
    KM_ImageEditor_UIGroup::ToggleImagePickerVisibility(visible);
    if (!visible) return;
    SpawnImageButtons();
    ShowCurrentPreviewImage();
}

// Button i shows picture i. With 5 pooled buttons and 7 pictures, buttons 5 and 6 are made and
// wired; if the list later holds 4, buttons from index 4 on are hidden and kept for reuse.
void KM_EventEditor_UIGroup_EventImgContent::SpawnImageButtons() {
    const auto& pictures = imageDatabase->eventSpriteList;
    const auto prefab = imagePickerButtonTemplate->GetComponent<KM_ImagePicker_Static_Button>();
    for (int i = 0; i < Count(pictures); ++i) {
        // This must be read before ShowPooledWidget, which can lengthen the list and so make a new
        // button look like an old one.
        const bool isNew = i >= Count(imagePickerStaticButtonList);
        const auto button = ShowPooledWidget(imagePickerStaticButtonList, i, prefab, imagePickerButtonsHolder);
        if (isNew) {
            // The callbacks take the ID as an argument instead of capturing it, so the wiring
            // stays right when a later fill gives the button another picture.
            button->mouseEnterAction = [this](const std::string& id) { PreviewStaticImageByIDOnButtonHover(id); };
            button->mouseExitAction = [this] { ShowCurrentPreviewImage(); };
            button->mouseClickAction = [this](const std::string& id) { ChangeSelectedImage(id); };
        }
        button->InitButton(pictures[i].ID, pictures[i].sprite);
    }
    HideImagePickerStaticButtonListFromIndex(Count(pictures));
}

void KM_EventEditor_UIGroup_EventImgContent::HideImagePickerStaticButtonListFromIndex(int index) {
    HidePooledWidgetsFrom(imagePickerStaticButtonList, index);
}

// The chosen ID and sprite are left alone, which is what lets ShowCurrentPreviewImage undo the
// hover.
void KM_EventEditor_UIGroup_EventImgContent::PreviewStaticImageByIDOnButtonHover(const std::string& ID) {
    ShowPicture(ID.empty() ? nullptr : imageDatabase->GetEventSpriteByID(ID), !ID.empty());
}

void KM_EventEditor_UIGroup_EventImgContent::ChangeSelectedImage(const std::string& ID) {
    chosenImageId = ID;
    chosenImageSprite = ID.empty() ? nullptr : imageDatabase->GetEventSpriteByID(ID);
    ShowCurrentPreviewImage();
}

// Visibility follows the chosen ID, not the sprite pointer, in line with InitEditorContent and
// TogglePreviewVisibility.
void KM_EventEditor_UIGroup_EventImgContent::ShowCurrentPreviewImage() {
    ShowPicture(chosenImageSprite, !chosenImageId.empty());
}

// Going through ChangeSelectedImage clears the ID and the sprite together and hides the frame.
void KM_EventEditor_UIGroup_EventImgContent::RemoveImage() {
    ChangeSelectedImage("");
}

void KM_EventEditor_UIGroup_EventImgContent::PreviewEmptyImage() {
    EditorShown(false);
}

void KM_EventEditor_UIGroup_PortraitContent::Describe(Fields& fields) {
    KM_Editor_UIGroup::Describe(fields);
    fields.Required("imageDatabase", imageDatabase).Required("editorPreviewImage", editorPreviewImage);
    fields.Required("editorPreviewAnimationRenderTexture", editorPreviewAnimationRenderTexture);
    fields("m_RenderTextureDepth", m_RenderTextureDepth).Required("imagePickerObject", imagePickerObject);
    fields.Required("imageTypeToggleGroup", imageTypeToggleGroup);
    fields.Required("imageTypeToggle_Anim", imageTypeToggle_Anim)
        .Required("imageTypeToggle_Static", imageTypeToggle_Static);
    fields.Required("imagePickerButtonsHolder", imagePickerButtonsHolder);
    fields.Required("imagePickerStaticButtonPrefab", imagePickerStaticButtonPrefab)
        .Required("imagePickerAnimButtonPrefab", imagePickerAnimButtonPrefab);
    fields.Required("imagePickerButtonSetEmpty", imagePickerButtonSetEmpty)
        .Required("imagePickerButtonSetCurrent", imagePickerButtonSetCurrent);
    fields.Required("currentCommanderSprite", currentCommanderSprite);
}

void KM_EventEditor_UIGroup_PortraitContent::OnCreated() {
    KM_Editor_UIGroup::OnCreated();
    // Listening to one toggle covers both kinds: its value true fills the animations and false
    // fills the still pictures.
    imageTypeToggle_Anim->onValueChanged.Add(
        this, &KM_EventEditor_UIGroup_PortraitContent::OnImageTypeAnimToggleButtonClicked);
    imagePickerButtonSetEmpty->InitImageID("");
    imagePickerButtonSetEmpty->mouseEnterAction = [this](const std::string&) { PreviewEmptyImage(); };
    imagePickerButtonSetEmpty->mouseExitAction = [this] { ShowCurrentPreviewImage(); };
    imagePickerButtonSetEmpty->mouseClickAction = [this](const std::string&) { RemoveImage(); };
    // This reserved ID marks the run's commander. Choose looks up no asset for it, and the preview
    // code compares against it.
    imagePickerButtonSetCurrent->InitImageID(KM_Event::Portrait::CURRENT_COMMANDER);
    imagePickerButtonSetCurrent->mouseEnterAction = [this](const std::string&) {
        PreviewCurrentCommanderImageOnButtonHover();
    };
    imagePickerButtonSetCurrent->mouseExitAction = [this] { ShowCurrentPreviewImage(); };
    // The click passes no kind, so the handler reads it from the toggles instead of using the
    // button's ID.
    imagePickerButtonSetCurrent->mouseClickAction = [this](const std::string&) {
        ChangeSelectedImageToCurrentCommander();
    };
    StartRoutine(InitPortraitAnimationViewer());
}

// The viewer may not exist yet if the group goes away before the first setup, hence the test.
void KM_EventEditor_UIGroup_PortraitContent::OnDestroyed() {
    if (m_AnimationViewer) m_AnimationViewer->Disable();
}

// The preview's rectangle has its size only once the frame has been laid out.
Routine KM_EventEditor_UIGroup_PortraitContent::InitPortraitAnimationViewer() {
    co_await WaitEndOfFrame();
    SetUpAnimationViewer();
}

// May run more than once: from the routine after layout and from ShowAnimation. The viewer is
// cloned once, while each successful run makes a new texture. A rectangle of 0 by 240 returns
// early and leaves animationViewerIsInitialized false, so the next ShowAnimation with data tries
// again.
void KM_EventEditor_UIGroup_PortraitContent::SetUpAnimationViewer() {
    if (!m_AnimationViewer) {
        m_AnimationViewer = KM_WindowsManager::Instance()->CloneWindow<KM_SkeletalModelViewer>(
            KM_WindowType::CommderPrefab::CommanderPortraitSkeletalModelViewer);
    }
    const IVec2 size(editorPreviewAnimationRenderTexture->GetRect().Size());
    if (!m_AnimationViewer || size.x <= 0 || size.y <= 0) return;
    m_RenderTexture = std::make_shared<RenderTexture>(size.x, size.y);
    // The image and the viewer's camera must be given the same texture, as the camera draws into
    // what the image displays. Replacing one without the other would leave the preview showing an
    // old picture.
    editorPreviewAnimationRenderTexture->renderTexture = m_RenderTexture;
    m_AnimationViewer->Camera()->target = m_RenderTexture;
    m_AnimationViewer->Enable();
    animationViewerIsInitialized = true;
}

void KM_EventEditor_UIGroup_PortraitContent::InitEditorContent(const std::string& portraitTypeTag,
                                                               const std::string& imageID) {
    std::string id = imageID;
    std::string kind = portraitTypeTag;
    const bool isAnim = portraitTypeTag == ANIM;
    if (!isAnim && portraitTypeTag != STATIC) return;
    imageTypeToggle_Anim->SetIsOn(isAnim);
    imageTypeToggle_Static->SetIsOn(!isAnim);
    // Filling the buttons directly makes the list match the tag whether or not setting the toggles
    // raised onValueChanged.
    SpawnImageButtons(portraitTypeTag);
    chosenImageSprite = nullptr;
    chosenAnimationData = nullptr;
    // Without an ID the kind is dropped as well: "anim" with "" stores two empty strings and shows
    // no preview, while the toggle and the buttons still follow "anim".
    if (id.empty()) {
        kind.clear();
    } else if (isAnim) {
        chosenAnimationData = imageDatabase->GetSkeletonDataByID(id);
    } else {
        chosenImageSprite = imageDatabase->GetPortraitSpriteByID(id);
    }
    chosenImageId = id;
    chosenImageType = kind;
    ShowCurrentPreviewImage();
}

void KM_EventEditor_UIGroup_PortraitContent::ToggleImagePickerVisibility(bool visible) {
    imagePickerObject->SetActive(visible);
    if (visible) ShowCurrentPreviewImage();
}

// Exactly one of the two preview objects is active after this or ShowAnimation. A null sprite
// makes the image transparent instead of inactive.
void KM_EventEditor_UIGroup_PortraitContent::ShowStill(Sprite* sprite) {
    editorPreviewImage->SetActive(true);
    editorPreviewAnimationRenderTexture->SetActive(false);
    editorPreviewImage->sprite = sprite;
    editorPreviewImage->color = sprite ? kShown : kClear;
}

void KM_EventEditor_UIGroup_PortraitContent::ShowAnimation(SkeletonData* data) {
    editorPreviewImage->SetActive(false);
    editorPreviewAnimationRenderTexture->SetActive(true);
    // The preview is activated before this point, and setup measures its rectangle. This is the
    // retry for a setup that found no size earlier.
    if (data && !animationViewerIsInitialized) SetUpAnimationViewer();
    editorPreviewAnimationRenderTexture->color = data && animationViewerIsInitialized ? kShown : kClear;
    // With null data the viewer keeps its last skeleton, and the clear tint set above hides it.
    if (data && m_AnimationViewer) m_AnimationViewer->ChangeSkeletonDataAsset(data, kCentredOnFigure);
}

void KM_EventEditor_UIGroup_PortraitContent::ShowCurrentPreviewImage() {
    // The commander must be tested before the kind, since its ID is stored with either one and
    // without an asset. Under "anim" the later branch would call ShowAnimation with null data and
    // show nothing.
    if (chosenImageId == KM_Event::Portrait::CURRENT_COMMANDER) return ShowStill(currentCommanderSprite);
    if (chosenImageType == STATIC) return ShowStill(chosenImageSprite);
    if (chosenImageType == ANIM) return ShowAnimation(chosenAnimationData);
    editorPreviewImage->SetActive(false);
    editorPreviewAnimationRenderTexture->SetActive(false);
}

// Each kind has its own pool under one shared holder, so filling one pool must hide the other from
// index 0. Otherwise still pictures and animations would appear together.
void KM_EventEditor_UIGroup_PortraitContent::SpawnImageButtons(const std::string& portraitTypeTag) {
    if (portraitTypeTag == ANIM) {
        const auto& animations = imageDatabase->skeletonDataList;
        for (int i = 0; i < Count(animations); ++i) {
            const bool isNew = i >= Count(imagePickerAnimButtonList);
            const auto button =
                ShowPooledWidget(imagePickerAnimButtonList, i, imagePickerAnimButtonPrefab, imagePickerButtonsHolder);
            // Old buttons already have their callbacks, so a refill changes just their ID and
            // asset.
            if (isNew) {
                button->mouseEnterAction = [this](const std::string& id) { PreviewAnimationByIDOnButtonHover(id); };
                button->mouseExitAction = [this] { ShowCurrentPreviewImage(); };
                button->mouseClickAction = [this](const std::string& id) { ChangeSelectedAnimPortrait(id); };
            }
            button->InitButton(animations[i].ID, animations[i].skeletonData);
        }
        HideImagePickerAnimButtonListFromIndex(Count(animations));
        HideImagePickerStaticButtonListFromIndex(0);
    } else if (portraitTypeTag == STATIC) {
        const auto& pictures = imageDatabase->portraitSpriteList;
        for (int i = 0; i < Count(pictures); ++i) {
            const bool isNew = i >= Count(imagePickerStaticButtonList);
            const auto button = ShowPooledWidget(imagePickerStaticButtonList, i, imagePickerStaticButtonPrefab,
                                                 imagePickerButtonsHolder);
            if (isNew) {
                button->mouseEnterAction = [this](const std::string& id) { PreviewStaticImageByIDOnButtonHover(id); };
                button->mouseExitAction = [this] { ShowCurrentPreviewImage(); };
                button->mouseClickAction = [this](const std::string& id) { ChangeSelectedStaticImage(id); };
            }
            button->InitButton(pictures[i].ID, pictures[i].sprite);
        }
        HideImagePickerStaticButtonListFromIndex(Count(pictures));
        HideImagePickerAnimButtonListFromIndex(0);
    }
}

void KM_EventEditor_UIGroup_PortraitContent::OnImageTypeAnimToggleButtonClicked(bool isOn) {
    SpawnImageButtons(isOn ? ANIM : STATIC);
}

void KM_EventEditor_UIGroup_PortraitContent::HideImagePickerAnimButtonListFromIndex(int index) {
    HidePooledWidgetsFrom(imagePickerAnimButtonList, index);
}

void KM_EventEditor_UIGroup_PortraitContent::HideImagePickerStaticButtonListFromIndex(int index) {
    HidePooledWidgetsFrom(imagePickerStaticButtonList, index);
}

// Shows the still picture even while the animations are listed, matching what
// ShowCurrentPreviewImage shows after a click.
void KM_EventEditor_UIGroup_PortraitContent::PreviewCurrentCommanderImageOnButtonHover() {
    ShowStill(currentCommanderSprite);
}

void KM_EventEditor_UIGroup_PortraitContent::PreviewStaticImageByIDOnButtonHover(const std::string& ID) {
    ShowStill(ID.empty() ? nullptr : imageDatabase->GetPortraitSpriteByID(ID));
}

void KM_EventEditor_UIGroup_PortraitContent::PreviewAnimationByIDOnButtonHover(const std::string& ID) {
    ShowAnimation(ID.empty() ? nullptr : imageDatabase->GetSkeletonDataByID(ID));
}

// The one place where a click changes the portrait. Both assets are cleared first, so at most one
// is set afterwards. An empty ID also empties the kind. CURRENT_COMMANDER with ANIM keeps the kind
// "anim" but leaves both pointers null, as the preview uses currentCommanderSprite.
void KM_EventEditor_UIGroup_PortraitContent::Choose(const std::string& ID, const std::string& kind) {
    chosenImageSprite = nullptr;
    chosenAnimationData = nullptr;
    chosenImageId = ID;
    chosenImageType = ID.empty() ? "" : kind;
    if (!ID.empty() && ID != KM_Event::Portrait::CURRENT_COMMANDER) {
        if (kind == ANIM)
            chosenAnimationData = imageDatabase->GetSkeletonDataByID(ID);
        else
            chosenImageSprite = imageDatabase->GetPortraitSpriteByID(ID);
    }
    ShowCurrentPreviewImage();
}

void KM_EventEditor_UIGroup_PortraitContent::ChangeSelectedStaticImage(const std::string& ID) {
    Choose(ID, STATIC);
}

void KM_EventEditor_UIGroup_PortraitContent::ChangeSelectedAnimPortrait(const std::string& ID) {
    Choose(ID, ANIM);
}

// The kind saved for the run's commander is the kind shown in the picker at the click.
void KM_EventEditor_UIGroup_PortraitContent::ChangeSelectedImageToCurrentCommander() {
    // If neither toggle is on, the choice stays as it was.
    if (imageTypeToggle_Anim->IsOn()) return ChangeSelectedAnimPortrait(KM_Event::Portrait::CURRENT_COMMANDER);
    if (imageTypeToggle_Static->IsOn()) ChangeSelectedStaticImage(KM_Event::Portrait::CURRENT_COMMANDER);
}

// Changes the tint alone. The mouse exit calls ShowCurrentPreviewImage, which sets the tint again
// for whichever preview it shows.
void KM_EventEditor_UIGroup_PortraitContent::PreviewEmptyImage() {
    editorPreviewImage->color = kClear;
    editorPreviewAnimationRenderTexture->color = kClear;
}

// Leaves ID and kind both empty, which is how GetImageID and GetImageType report a passage without
// a portrait.
void KM_EventEditor_UIGroup_PortraitContent::RemoveImage() {
    Choose("", "");
}

void KM_EventEditor_UIGroup_PortraitContent::TogglePreviewVisibility(bool visible) {
    // The run's commander shows as its still picture of either kind, so its preview is the still one.
    const bool isStill = chosenImageType == STATIC || chosenImageId == KM_Event::Portrait::CURRENT_COMMANDER;
    editorPreviewImage->SetActive(isStill && visible && !chosenImageId.empty());
    // No ID test is needed here, because InitEditorContent and Choose both empty the kind along
    // with the ID.
    editorPreviewAnimationRenderTexture->SetActive(!isStill && chosenImageType == ANIM && visible);
}
