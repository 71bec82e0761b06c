#pragma once

#include "content/editor_widgets/ui_group.h"

class Image;
class KM_ImagePickerButton;
class KM_ImagePicker_Static_Button;
class KM_SO_ImageDatabase;
class Sprite;

/// Chooses a picture by id: a preview, and a picker full of buttons.
class KM_ImageEditor_UIGroup : public KM_Editor_UIGroup {
public:
    void Describe(Fields& fields) override;

    /// Without a choice the preview stays hidden.
    virtual void TogglePreviewVisibility(bool visible);
    virtual void InitEditorContent(const std::string& /*imageID*/) {}
    virtual void PreviewEmptyImage() {}
    virtual void ShowCurrentPreviewImage() {}
    virtual void ChangeSelectedImage(const std::string& /*ID*/) {}
    virtual void ToggleImagePickerVisibility(bool visible);
    virtual void RemoveImage() {}

    const std::string& GetImageID() const { return chosenImageId; }
    /// Null for an id that names no picture; such an id stays the choice.
    Sprite* GetImageSprite() const { return chosenImageSprite; }

protected:
    KM_SO_ImageDatabase* imageDatabase = nullptr;
    Ref<Image> editorPreviewImage;
    Ref<SceneObject> imagePickerObject;
    Ref<SceneObject> imagePickerButtonsHolder;
    Ref<SceneObject> imagePickerButtonTemplate;
    Ref<KM_ImagePickerButton> imagePickerButtonSetEmpty;
    std::string chosenImageId;
    Sprite* chosenImageSprite = nullptr;
};

/// Chooses the icon of a card or relic. A press anywhere else closes its picker.
class KM_GameEditor_UIGroup_IconContent final : public KM_ImageEditor_UIGroup {
public:
    enum class SpriteType { CARD = 0, RELIC = 1 };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    void AssignOnShowCurrentPreviewImageAction(Action action) { _OnShowCurrentPreviewImage = std::move(action); }
    void InitEditorContent(const std::string& imageID) override { ChangeSelectedImage(imageID); }
    void PreviewEmptyImage() override;
    void ShowCurrentPreviewImage() override;
    void ChangeSelectedImage(const std::string& ID) override;
    void ToggleImagePickerVisibility(bool visible) override;
    void RemoveImage() override { ChangeSelectedImage(""); }

    Action _OnShowCurrentPreviewImage;

private:
    void SpawnImageButtons();
    void PreviewStaticImageByIDOnButtonHover(const std::string& ID);
    void ShowPreview(const std::string& ID, Sprite* sprite);
    Sprite* FindIcon(const std::string& id) const;

    SpriteType spriteType = SpriteType::CARD;
    Ref<Button> removeButton;
    std::vector<Ref<KM_ImagePicker_Static_Button>> imagePickerStaticButtonList;
};
