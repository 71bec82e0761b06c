/*
 * Plays a commander's skeleton animation in an image. The routine gives the viewer the skeleton,
 * waits for the end of the frame and only then shows the viewer in the image.
 */
#include "battle_ui/previews/skeletal_model_viewer.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

/// An animated commander for a menu's background. It stays blank until someone starts its routine.
class KM_BGMainMenu final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("commanderAnimationImage", commanderAnimationImage)
            .Required("m_AnimationViewer", m_AnimationViewer);
        // Optional, unlike the two references above; it stays null when none is set.
        fields("skeletonDataAsset", skeletonDataAsset);
    }

    Routine InitPortraitAnimationViewer() {
        m_AnimationViewer->ChangeSkeletonDataAsset(skeletonDataAsset, -1);
        co_await WaitEndOfFrame();
        m_AnimationViewer->ShowIn(*commanderAnimationImage);
    }

private:
    Ref<Image> commanderAnimationImage;
    SkeletonData* skeletonDataAsset = nullptr;
    Ref<KM_SkeletalModelViewer> m_AnimationViewer;
};
REGISTER_TYPE(KM_BGMainMenu);
