/*
 * Films an animated figure on a stage far below the world's origin, so that an image in the
 * interface can show it. On creation the viewer claims a stage, and it then holds its place there
 * every late frame against the movement of its parent. ChangeSkeletonDataAsset frames the figure,
 * and ShowIn joins the camera to an image through a shared texture.
 */
#include "battle_ui/previews/skeletal_model_viewer.h"

#include "core/shell/loading_screen.h"
#include "core/shell/windows_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

REGISTER_TYPE(KM_SkeletalModelViewer);

namespace {

// A marker rather than a height: passed as `yPos`, it asks for the middle of the figure.
constexpr float kHalfFigureHeight = -1;
/// Room around the figure for its motion.
constexpr float kMargin = 1.04f;
constexpr float kStageY = -3000;
constexpr float kStageSpacing = 60;

/// Several viewers may be open at once, each on a stage of its own.
struct Stages {
    std::vector<Ref<SceneObject>> occupants;

    // Takes the first stage whose viewer no longer exists, or adds one at the end. With viewers at
    // x 0, 60 and 120, destroying the second makes 60 the next place given out.
    Vec3 Claim(Ref<SceneObject> viewer) {
        auto stage = std::ranges::find_if(occupants, [](const Ref<SceneObject>& occupant) { return !occupant; });
        // Growing the vector invalidates iterators, so the one returned by emplace is used from
        // here on.
        if (stage == occupants.end()) stage = occupants.emplace(stage);
        *stage = viewer;
        return {kStageSpacing * static_cast<float>(stage - occupants.begin()), kStageY, 0};
    }
};

}  // namespace

void KM_SkeletalModelViewer::Describe(Fields& fields) {
    fields.Required("skeletonAnimation", skeletonAnimation).Required("m_Camera", m_Camera);
}

void KM_SkeletalModelViewer::OnCreated() {
    m_Stage = Service<Stages>().Claim(Object());
    // Places the viewer at once, without waiting for the first late frame.
    OnLateFrame();
}

void KM_SkeletalModelViewer::OnLateFrame() {
    // The window layer is a canvas, which moves and scales with the screen.
    const Ref<SceneObject> parent = Object()->Parent();
    // Cancels the parent's scale, so the figure keeps its size in the world whatever the screen's.
    if (parent) Object()->SetLocalScale(1.0f / parent->WorldScale());
    SetPosition(m_Stage);
}

void KM_SkeletalModelViewer::ChangeSkeletonDataAsset(SkeletonData* skeletonDataAsset, float yPos) {
    // Only the data is skipped when unchanged. The framing below still runs, so a new `yPos` takes
    // effect on the same figure.
    if (skeletonAnimation->Data() != skeletonDataAsset) skeletonAnimation->SetData(skeletonDataAsset);

    const float halfHeight = skeletonAnimation->LocalBounds().size.y / 2;
    if (yPos == kHalfFigureHeight) yPos = halfHeight;
    const Vec3 place = m_Camera->Object()->LocalPosition();
    m_Camera->Object()->SetLocalPosition({place.x, yPos, place.z});
    // Takes the figure to stand on height 0 and covers the farther of its two ends. A figure 4
    // high seen from height 3 has 3 below and 1 above, giving 3 × 1.04 = 3.12. Empty bounds leave
    // the view as it was.
    if (halfHeight > 0) m_Camera->orthographicSize = std::max(yPos, 2 * halfHeight - yPos) * kMargin;
}

void KM_SkeletalModelViewer::ShowIn(Image& image) {
    const IVec2 size = image.FilmSize();
    image.renderTexture = m_Camera->target = std::make_shared<RenderTexture>(size.x, size.y);
    Enable();
}

void KM_SkeletalModelViewer::Enable() {
    KM_LoadingScreen::Instance()->HideLoadingInterface(false);
    SetActive(true);
}

// Once the object is destroyed, the reference held by its stage goes empty and the stage can be
// claimed again.
void KM_SkeletalModelViewer::Disable() {
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}
