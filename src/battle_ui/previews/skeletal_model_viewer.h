#pragma once

#include "engine/engine.h"

class Camera;
class Image;
class SkeletonData;
class SkeletonView;

/// A window that films an animated portrait for whoever points its camera at a render texture.
class KM_SkeletalModelViewer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnLateFrame() override;

    /// Shows the figure, with the camera at height `yPos`; -1 stands for half the figure's height.
    void ChangeSkeletonDataAsset(SkeletonData* skeletonDataAsset, float yPos);
    /// Films into a new texture of the image's size and shows it there.
    void ShowIn(Image& image);
    /// Also hides the loading screen.
    void Enable();
    /// Destroys the window.
    void Disable();

    Ref<::Camera> Camera() const { return m_Camera; }

    Ref<SkeletonView> skeletonAnimation;

private:
    Ref<::Camera> m_Camera;
    Vec3 m_Stage{0};  ///< Where it stands in the world, out of every other camera's sight.
};
