/*
 * Declares the two choosers that hold an editor's current picture and portrait until they are read
 * for saving. Each pairs a string ID, which identifies the choice, with a pointer to the asset
 * that previews it. The picture chooser builds on a shared image group, while the portrait chooser
 * also tracks a kind and owns the texture for animated previews.
 */
#pragma once

#include "content/editor_widgets/image_ui_group.h"

class KM_ImagePicker_Anim_Button;
class KM_SkeletalModelViewer;
class RenderTexture;
class SkeletonData;
class ToggleGroup;

/// Chooses the background picture of a passage among the event pictures.
class KM_EventEditor_UIGroup_EventImgContent final : public KM_ImageEditor_UIGroup {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void TogglePreviewVisibility(bool visible) override;
    void InitEditorContent(const std::string& imageID) override;
    void PreviewEmptyImage() override;
    void ShowCurrentPreviewImage() override;
    void ChangeSelectedImage(const std::string& ID) override;
    void ToggleImagePickerVisibility(bool visible) override;
    void RemoveImage() override;

    void SpawnImageButtons();
    void HideImagePickerStaticButtonListFromIndex(int index);
    void PreviewStaticImageByIDOnButtonHover(const std::string& ID);

private:
    void ShowPicture(Sprite* sprite, bool shown);
    /// The frame and the preview together.
    void EditorShown(bool shown);

    // Switched on and off together with the preview image, through EditorShown.
    Ref<Image> editorFrameObject;
    // Pool that is hidden from an index on, never shortened; entry i shows entry i of the
    // database's event pictures.
    std::vector<Ref<KM_ImagePicker_Static_Button>> imagePickerStaticButtonList;
};

/// Chooses the portrait of a passage: a picture, an animation, or the run's own commander.
class KM_EventEditor_UIGroup_PortraitContent final : public KM_Editor_UIGroup {
public:
    // InitEditorContent compares a passage's portrait tag with these two spellings, so they must
    // match the stored tags exactly.
    static constexpr const char* STATIC = "static";
    static constexpr const char* ANIM = "anim";

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    virtual void TogglePreviewVisibility(bool visible);
    Routine InitPortraitAnimationViewer();
    void InitEditorContent(const std::string& portraitTypeTag, const std::string& imageID);
    void ToggleImagePickerVisibility(bool visible);
    void ShowCurrentPreviewImage();
    void SpawnImageButtons(const std::string& portraitTypeTag);
    void OnImageTypeAnimToggleButtonClicked(bool isOn);
    void HideImagePickerAnimButtonListFromIndex(int index);
    void HideImagePickerStaticButtonListFromIndex(int index);
    void PreviewCurrentCommanderImageOnButtonHover();
    void PreviewStaticImageByIDOnButtonHover(const std::string& ID);
    void PreviewAnimationByIDOnButtonHover(const std::string& ID);
    void ChangeSelectedImageToCurrentCommander();
    void ChangeSelectedAnimPortrait(const std::string& ID);
    void ChangeSelectedStaticImage(const std::string& ID);
    void PreviewEmptyImage();
    void RemoveImage();
    // Both getters return references to members, so a kept reference sees the next choice instead
    // of the old one.
    const std::string& GetImageType() const { return chosenImageType; }
    const std::string& GetImageID() const { return chosenImageId; }

    // Empty for no portrait, CURRENT_COMMANDER for the run's commander, otherwise a database ID.
    std::string chosenImageId;
    // STATIC, ANIM, or empty when there is no ID. The commander is stored with one of the two
    // kinds as well.
    std::string chosenImageType;

private:
    void SetUpAnimationViewer();
    void ShowStill(Sprite* sprite);
    void ShowAnimation(SkeletonData* data);
    void Choose(const std::string& ID, const std::string& kind);

    KM_SO_ImageDatabase* imageDatabase = nullptr;
    Ref<Image> editorPreviewImage;
    Ref<Image> editorPreviewAnimationRenderTexture;
    int m_RenderTextureDepth = 16;
    Ref<KM_SkeletalModelViewer> m_AnimationViewer;
    // Shared with the preview image and the viewer's camera, and replaced on each successful
    // setup.
    std::shared_ptr<RenderTexture> m_RenderTexture;
    // Becomes true once a texture of non-zero size exists; until then animations are tinted clear.
    bool animationViewerIsInitialized = false;
    Ref<SceneObject> imagePickerObject;
    Ref<ToggleGroup> imageTypeToggleGroup;
    Ref<Toggle> imageTypeToggle_Anim;
    Ref<Toggle> imageTypeToggle_Static;
    Ref<SceneObject> imagePickerButtonsHolder;
    Ref<KM_ImagePicker_Static_Button> imagePickerStaticButtonPrefab;
    Ref<KM_ImagePicker_Anim_Button> imagePickerAnimButtonPrefab;
    Ref<KM_ImagePickerButton> imagePickerButtonSetEmpty;
    Ref<KM_ImagePickerButton> imagePickerButtonSetCurrent;
    // Both pools live under imagePickerButtonsHolder, and one is hidden whenever the other is
    // filled.
    std::vector<Ref<KM_ImagePicker_Static_Button>> imagePickerStaticButtonList;
    std::vector<Ref<KM_ImagePicker_Anim_Button>> imagePickerAnimButtonList;
    // Stands for the commander under both kinds, as no animation is looked up for it on a click.
    Sprite* currentCommanderSprite = nullptr;
    // At most one of these two is set, matching chosenImageType. The class does not delete them.
    Sprite* chosenImageSprite = nullptr;
    SkeletonData* chosenAnimationData = nullptr;
};
