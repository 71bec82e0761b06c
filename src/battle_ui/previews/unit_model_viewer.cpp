/*
 * Builds a unit's picture from four sprites, points a camera at it, and lends out the rigs that do
 * so. Init dresses the parts, scales their container and fits the camera to the painted pixels,
 * whose bounds are measured once per sprite and then cached. Default positions and draw orders are
 * read in OnCreated, so that has to run before Init or ToggleFacing. The manager reuses a free rig
 * if it finds one and spawns another otherwise.
 */
#include "battle_ui/previews/unit_model_viewer.h"

#include "battle/units/unit_data.h"
#include "battle_ui/previews/preview_tools.h"
#include "engine/animation/animator.h"
#include "engine/render/extent.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/scenes.h"

REGISTER_TYPE(KM_UnitModelViewer);
REGISTER_TYPE(KM_UnitModelViewerManager);

namespace {

constexpr std::array kLargeBosses = {"Unit_LA_T10_001_1_0", "Unit_LA_T10_002_1_0", "Unit_LA_T10_003_1_0"};
constexpr float kLargeBossScale = 0.25f;
constexpr float kPictureAspect = 4.0f / 3.0f;
/// In the doll's own units: a soldier fills most of the picture, and smaller things are not blown up.
constexpr float kLeastHalfHeight = 0.34f;

/// Where each sprite has paint, around its pivot. A part's canvas is often mostly empty.
class PaintedAreas {
public:
    // Keyed by the sprite's address, so the pixels are read on the first request and not again. A
    // std::map does not move its entries, so the returned reference stays valid while others are
    // added.
    const Bounds& Of(const Sprite& sprite) {
        const auto [entry, isNew] = m_Areas.try_emplace(&sprite);
        if (isNew) entry->second = Measure(sprite);
        return entry->second;
    }

private:
    // Low and high start at the pivot, so the area includes it and an unpainted sprite gives a
    // zero size there. With the pivot at pixel (50, 50), paint from (40, 50) to (70, 90) and 100
    // pixels per unit, the centre is (55, 70) - (50, 50) = (5, 20), or (0.05, 0.2) units, and the
    // size is (0.3, 0.4).
    static Bounds Measure(const Sprite& sprite) {
        const Pixels pixels = sprite.ReadPixels();
        const Vec2 pivot = sprite.pivot * sprite.Size();
        Vec2 low = pivot;
        Vec2 high = pivot;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (pixels.At(x, y).a < kVisibleAlpha) continue;
                low = glm::min(low, Vec2(x, y));
                high = glm::max(high, Vec2(x, y));
            }
        }
        return {Vec3((low + high) / 2.0f - pivot, 0) / sprite.pixelsPerUnit,
                Vec3(high - low, 0) / sprite.pixelsPerUnit};
    }

    static constexpr int kVisibleAlpha = 128;
    std::map<const Sprite*, Bounds> m_Areas;
};

// Resets the position too, since a rig is reused and FrameUnit measures the part where it stands.
void Dress(SpriteRenderer& part, Sprite* sprite, const Vec3& position) {
    part.Object()->SetLocalPosition(position);
    part.sprite = sprite;
    part.SetActive(sprite != nullptr);
}

}  // namespace

void KM_UnitModelViewer::Describe(Fields& fields) {
    fields.Required("m_Camera", m_Camera).Required("m_MyAnimator", m_MyAnimator);
    fields.Required("m_HeadRenderer", m_HeadRenderer).Required("m_BodyRenderer", m_BodyRenderer);
    fields.Required("m_ArmLRenderer", m_ArmLRenderer).Required("m_ArmRRenderer", m_ArmRRenderer);
    fields.Required("m_RendererContainerTransform", m_RendererContainerTransform);
}

void KM_UnitModelViewer::OnCreated() {
    m_DefaultLArmPosition = m_ArmLRenderer->Object()->LocalPosition();
    m_DefaultRArmPosition = m_ArmRRenderer->Object()->LocalPosition();
    m_DefaultBodyPosition = m_BodyRenderer->Object()->LocalPosition();
    m_DefaultHeadPosition = m_HeadRenderer->Object()->LocalPosition();
    m_HeadSortingOrder = m_HeadRenderer->order;
    m_BodySortingOrder = m_BodyRenderer->order;
    m_ArmLSortingOrder = m_ArmLRenderer->order;
    m_ArmRSortingOrder = m_ArmRRenderer->order;
}

void KM_UnitModelViewer::Init(KM_SO_UnitData* unitData, bool activateCamera) {
    m_Camera->SetActive(activateCamera);
    // Comes before the flags below because it gives the animator the controller they are set on.
    InitSprite(unitData->HeadSprite(), unitData->ArmLSprite(), unitData->ArmRSprite(), unitData->BodySprite(),
               unitData->AnimController());
    InitBossView(unitData);
    m_MyAnimator->SetBool("IsFacingFront", true);
    m_MyAnimator->SetBool("IsMoving", false);
}

void KM_UnitModelViewer::InitSprite(Sprite* headSprite, Sprite* leftArmSprite, Sprite* rightArmSprite,
                                    Sprite* bodySprite, AnimationSet* runtimeAnimatorController) {
    m_MyAnimator->SetController(runtimeAnimatorController);
    Dress(*m_HeadRenderer, headSprite, m_DefaultHeadPosition);
    Dress(*m_ArmLRenderer, leftArmSprite, m_DefaultLArmPosition);
    Dress(*m_ArmRRenderer, rightArmSprite, m_DefaultRArmPosition);
    Dress(*m_BodyRenderer, bodySprite, m_DefaultBodyPosition);
    FrameUnit();
}

void KM_UnitModelViewer::InitBossView(KM_SO_UnitData* unitData) {
    if (!unitData || !unitData->Archetype()) return;
    const bool isLarge = std::ranges::find(kLargeBosses, unitData->UnitId()) != kLargeBosses.end();
    const float scale = isLarge ? kLargeBossScale : 1;
    // Setting 1 for the others undoes the 0.25 left by a large boss shown earlier on the same rig.
    // The camera is then fitted again, as the scale changes the figure's extent.
    m_RendererContainerTransform->SetLocalScale({scale, scale, 1});
    FrameUnit();
}

void KM_UnitModelViewer::AddFigureTo(Extent& extent) const {
    // The rig's own position goes in first, so the extent holds a point even when no part has a
    // sprite.
    extent.Add(Position());
    for (const Ref<SpriteRenderer>& part : {m_HeadRenderer, m_BodyRenderer, m_ArmLRenderer, m_ArmRRenderer}) {
        if (!part->sprite) continue;
        extent.Add(Service<PaintedAreas>().Of(*part->sprite), part->Object()->WorldMatrix());
    }
}

void KM_UnitModelViewer::FrameUnit() {
    Extent extent;
    AddFigureTo(extent);
    // Turns the least half height from doll units into world units: at a world scale of 0.25 it
    // becomes 0.34 * 0.25 = 0.085.
    const float dollScale = m_RendererContainerTransform->WorldScale().y;
    Previews::Frame(*m_Camera, extent.ToBounds(), kPictureAspect, kLeastHalfHeight * dollScale);
}

void KM_UnitModelViewer::PlayAnimation() {
    // A call while the animator is inactive is dropped, not remembered.
    if (!m_MyAnimator->IsActive()) return;
    m_MyAnimator->SetBool("IsMoving", true);
    m_MyAnimator->realTime = true;
}

void KM_UnitModelViewer::PauseAnimation() {
    if (m_MyAnimator->IsActive()) m_MyAnimator->SetBool("IsMoving", false);
}

// Head and body trade draw orders: with 3 and 2 saved, facing back gives the head 2 and the body
// 3. Working from the saved values keeps repeated calls from swapping them back.
void KM_UnitModelViewer::ToggleFacing(bool front) {
    m_HeadRenderer->order = front ? m_HeadSortingOrder : m_BodySortingOrder;
    m_BodyRenderer->order = front ? m_BodySortingOrder : m_HeadSortingOrder;
    if (m_MyAnimator->Controller()) m_MyAnimator->SetBool("IsFacingFront", front);
}

void KM_UnitModelViewerManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_UnitModelViewerPrefab", m_UnitModelViewerPrefab);
    fields("m_SpawnPosY", m_SpawnPosY)("m_SpawnDistanceX", m_SpawnDistanceX);
}

void KM_UnitModelViewerManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    // std::exchange returns the old flag, so a second OnCreated does not subscribe again.
    if (!std::exchange(isInitialized, true))
        Scenes::Loaded().Add(this, &KM_UnitModelViewerManager::HideAllUnitModelViewer);
}

Ref<KM_UnitModelViewer> KM_UnitModelViewerManager::GetFreeModelViewer() {
    const Ref<KM_UnitModelViewer> rig = Previews::TakeFree(m_SpawnedUnitModelViewerList);
    return rig ? rig : SpawnUnitModelViewer();
}

Ref<KM_UnitModelViewer> KM_UnitModelViewerManager::SpawnUnitModelViewer() {
    return Previews::AddToRow(m_SpawnedUnitModelViewerList, m_UnitModelViewerPrefab, Object(), m_SpawnDistanceX,
                              m_SpawnPosY);
}

std::vector<Ref<KM_UnitModelViewer>> KM_UnitModelViewerManager::GetListOfFreeModelViewer(int count) {
    std::vector<Ref<KM_UnitModelViewer>> rigs;
    while (Count(rigs) < count) rigs.push_back(GetFreeModelViewer());
    return rigs;
}

void KM_UnitModelViewerManager::HideAllUnitModelViewer() {
    for (const Ref<KM_UnitModelViewer>& rig : m_SpawnedUnitModelViewerList) rig->SetActive(false);
}
