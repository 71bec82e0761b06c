#pragma once

#include "engine/engine.h"

class Button;
class Image;
class PointerListener;
class SkeletonData;
class SkeletonView;
class Sprite;

/// One choice of a picture picker. As it stands, with an empty id, it means "no picture".
class KM_ImagePickerButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void InitImageID(const std::string& id);
    void OnEnter();
    void OnExit();
    void OnClick();

    std::string imageID;
    std::function<void(const std::string& id)> mouseEnterAction;
    Action mouseExitAction;
    std::function<void(const std::string& id)> mouseClickAction;

private:
    Ref<Button> button;
    Ref<PointerListener> eventTrigger;
};

class KM_ImagePicker_Static_Button final : public KM_ImagePickerButton {
public:
    void Describe(Fields& fields) override;
    void InitButton(const std::string& id, Sprite* sprite);

private:
    Ref<Image> buttonImage;
};

/// Plays an animated portrait, fitted into the button.
class KM_ImagePicker_Anim_Button final : public KM_ImagePickerButton {
public:
    void Describe(Fields& fields) override;
    void InitButton(const std::string& id, SkeletonData* skeletonDataAsset);
    void ChangeSkeletonData(SkeletonData* skeletonDataAsset);

private:
    Ref<SkeletonView> skeletonGraphic;
};
