// How a unit looks: its doll, its effects and its bar.

#include "battle/flow/state.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_ui.h"
#include "core/shell/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kFacingStride = 1;
constexpr float kHitFlashStrength = 0.75f;
constexpr float kHitFlashSeconds = 0.15f;
constexpr Color kSelectedOutline{1, 1, 0, 1};

/// Activates a free effect of the pool; it deactivates itself when it is over.
Ref<SceneObject> PlayPooled(KM_ObjectPooler& pool) {
    const Ref<SceneObject> effect = pool.GetPooledObject();
    effect->SetActive(true);
    return effect;
}

}  // namespace

// Records the doll as it was built. DressDoll derives scale, position and pose from these values,
// so this must run before it and before anything alters the doll; otherwise a changed size would
// be taken for the original.
void KM_Unit::RecordDoll() {
    const std::array renderers{m_HeadRenderer, m_BodyRenderer, m_ArmLRenderer, m_ArmRRenderer};
    for (size_t i = 0; i < renderers.size(); ++i) {
        const SceneObject& part = *renderers[i]->Object();
        m_Parts[i] = {renderers[i], part.LocalPosition(), part.LocalRotation()};
    }
    m_HeadSortingOrder = m_HeadRenderer->order;
    m_BodySortingOrder = m_BodyRenderer->order;
    const SceneObject& doll = *m_RendererContainerTransform->Child(0);
    m_DefRendererScale = doll.LocalScale();
    m_DefRendererPos = doll.LocalPosition();
    m_DefShadowScale = m_Shadow->LocalScale();
}

// Puts the whole doll back to a fresh state for the current m_UnitData, which must be set,
// clearing whatever an earlier life left behind: pose, tint, flash, outline and running effects.
void KM_Unit::DressDoll() {
    // The controller comes first, because SetAnimatorBool drops values while there is none.
    m_MyAnimator->SetController(m_UnitData->AnimController());
    m_MyAnimator->SetEnabled(true);
    SetAnimatorBool("IsMoving", false);
    RestDoll();
    ShowView(true);
    // ShowView switches only the head and body, so the arms get their sprites here and keep them
    // in both views.
    m_ArmLRenderer->sprite = m_UnitData->ArmLSprite();
    m_ArmRRenderer->sprite = m_UnitData->ArmRSprite();

    // Killed before the colour is reset, or a tint still running would paint over the white.
    m_TintTween.Kill();
    m_CurrentSpriteColor = Color::White();
    m_HitFlash = 0;
    for (const DollPart& part : m_Parts) {
        // The sprites must be in place by now, as a part without one is switched off.
        part.renderer->SetActive(part.renderer->sprite != nullptr);
        part.renderer->color = m_CurrentSpriteColor;
        part.renderer->flashColor.a = 0;
    }
    SetSelected(false);

    const float scale = m_UnitData->RendererScale();
    m_RendererContainerTransform->SetLocalRotation(kNoRotation);
    SceneObject& doll = *m_RendererContainerTransform->Child(0);
    doll.SetLocalScale(m_DefRendererScale * scale);
    // Only the height follows the size: a rest position of (0, 0.5, 0) at scale 2 becomes (0, 1,
    // 0).
    doll.SetLocalPosition(m_DefRendererPos * Vec3(1, scale, 1));
    m_Shadow->SetLocalScale(m_DefShadowScale * scale);

    m_CharmParticle->SetActive(false);
    m_HealParticle->SetActive(false);
    for (const KM_ObjectPooler* pool : {&m_HitEffectPooler, &m_CriticalHitEffectPooler})
        for (const Ref<SceneObject>& effect : pool->PooledObjects()) effect->SetActive(false);
    // Without this, the move from the unit's former place would count as a stride and turn it.
    m_LastPosition = Position();
}

void KM_Unit::RestDoll() {
    for (const DollPart& part : m_Parts) {
        SceneObject& object = *part.renderer->Object();
        object.SetLocalPosition(part.restPosition);
        object.SetLocalRotation(part.restRotation);
    }
}

void KM_Unit::OnLateFrame() {
    if (!m_UnitData) return;
    const Vec3 position = Position();
    if (m_UnitUI) m_UnitUI->UpdatePosition(position, m_UnitData->RendererScale(), m_UnitData->UnitSize());
    // The reference point trails the unit by up to one stride, so facing is judged over a distance
    // rather than from the jitter of a single frame.
    if (Distance(position, m_LastPosition) > kFacingStride) m_LastPosition = position;
    FadeHitFlash();
}

void KM_Unit::UpdateSpriteFacingByDirection(const Vec3& unitDirection) {
    if (!m_CameraMain) m_CameraMain = Camera::Main();
    if (!m_CameraMain) return;
    const Vec3 toCamera = m_CameraMain->Position() - Position();
    // The dot and cross products on the ground plane; only their signs matter, so neither vector
    // needs normalizing. With the camera at (0, 0, -10) from the unit, a move along (1, 0, 0)
    // gives 0 and -10: not flipped, seen from the back. A move along (-1, 0, 0) gives 0 and 10:
    // flipped, seen from the front.
    const float towardsCamera = toCamera.x * unitDirection.x + toCamera.z * unitDirection.z;
    const float towardsLeft = toCamera.z * unitDirection.x - toCamera.x * unitDirection.z;

    // The art looks to the right. Moving exactly sideways, it shows its back going right and its face going left.
    const bool flipped = towardsLeft > 0 || (towardsLeft == 0 && towardsCamera < 0);
    const bool front = towardsCamera > 0 || (towardsCamera == 0 && towardsLeft >= 0);
    // The mirroring sits on the container and the unit's size on its child, so neither overwrites
    // the other.
    const Vec3 scale(flipped ? -1 : 1, 1, 1);
    if (m_RendererContainerTransform->LocalScale() != scale) m_RendererContainerTransform->SetLocalScale(scale);
    if (front == m_IsFacingFront) return;
    // The back is shown only if both head and body have art for it. Otherwise the unit keeps its
    // front, merely mirrored, and m_IsFacingFront stays true.
    if (front || (m_UnitData->HeadBackSprite() && m_UnitData->BodyBackSprite())) ShowView(front);
}

void KM_Unit::ShowView(bool front) {
    m_IsFacingFront = front;
    m_HeadRenderer->sprite = front ? m_UnitData->HeadSprite() : m_UnitData->HeadBackSprite();
    // The animation sets hold no sprites, so the body turns here with or without one.
    m_BodyRenderer->sprite = front ? m_UnitData->BodySprite() : m_UnitData->BodyBackSprite();
    // From behind, the two trade places in the drawing order: a head at 3 and a body at 2 become 2
    // and 3, so the body covers the head.
    m_HeadRenderer->order = front ? m_HeadSortingOrder : m_BodySortingOrder;
    m_BodyRenderer->order = front ? m_BodySortingOrder : m_HeadSortingOrder;
    SetAnimatorBool("IsFacingFront", front);
}

void KM_Unit::SetAnimatorBool(const char* name, bool value) {
    if (m_MyAnimator->Controller()) m_MyAnimator->SetBool(name, value);
}

void KM_Unit::ChangeSpritesColor(const Color& color, float duration) {
    // Compares with the colour being faded to, not the one on screen, so asking again during a
    // fade does not restart it.
    if (color == m_CurrentSpriteColor) return;
    m_CurrentSpriteColor = color;
    m_TintTween.Kill();
    // Starts from the body's colour as it is now, so a fade that interrupts another continues
    // without a jump. All parts share that start.
    m_TintTween = Tween::Value(this, 0, 1, duration, [this, from = m_BodyRenderer->color](float progress) {
        for (const DollPart& part : m_Parts) part.renderer->color = Lerp(from, m_CurrentSpriteColor, progress);
    });
}

void KM_Unit::SetSelected(bool value) {
    for (const DollPart& part : m_Parts) part.renderer->outlineColor = value ? kSelectedOutline : Color::Clear();
}

void KM_Unit::ShowHit(bool isCritical) {
    // A hit during a running flash brings it back to full strength.
    m_HitFlash = 1;
    PlayPooled(isCritical ? m_CriticalHitEffectPooler : m_HitEffectPooler);
    if (!isCritical) return;
    if (const Ref<KM_AudioManager> audio = KM_AudioManager::Existing()) audio->PlaySfx(m_CriticalHitSfx);
}

void KM_Unit::FadeHitFlash() {
    if (m_HitFlash == 0) return;
    // A frame of 0.05 s takes off a third: 1 falls to 0.67, which gives an alpha of 0.5. Clamping
    // to exactly 0 writes a last clear alpha and lets the test above end the work.
    m_HitFlash = std::max(m_HitFlash - Time::Delta() / kHitFlashSeconds, 0.f);
    for (const DollPart& part : m_Parts) part.renderer->flashColor.a = m_HitFlash * kHitFlashStrength;
}

void KM_Unit::PlayerBaseHealEffect(const Vec3& destination, std::function<void()> onComplete) {
    const Ref<SceneObject> wisp = PlayPooled(m_HealBaseParticlePooler);
    // The callback captures the wisp but not the unit. The wisp is moved back to its parent's
    // origin before it is deactivated, so its next flight starts from there.
    Tween::Move(wisp, destination, 1).SetEase(Ease::InOutCirc).OnComplete([wisp, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        wisp->SetLocalPosition(Vec3(0));
        wisp->SetActive(false);
    });
}

void KM_Unit::SetWorldUI(Ref<KM_WorldObjectUI> widget) {
    m_UnitUI = widget.As<KM_UnitUI>();
    m_UnitUI->SetActive(true);
    // A bar given back while a spell marked its corpse would otherwise bring the mark to its next unit.
    m_UnitUI->SetDeadIconVisibility(false);
    m_UnitUI->SetCharmIconVisibility(false);
    m_UnitUI->Show();
    RefreshBar();
    // An unhurt unit shows no health bar. This comes after Show so that it has the last word.
    m_UnitUI->ShowHealthBarVisibility(m_CurrentHealth < GetMaxHealth());
}

void KM_Unit::RefreshBar() {
    if (!m_UnitUI) return;
    const int maxHealth = GetMaxHealth();
    // Set at every refresh, so that a unit brought back on its own side wears that side's colour at once.
    m_UnitUI->SetHealtBarImageBasedOnAllegiance(m_Allegiance);
    m_UnitUI->UpdateHealthBar(static_cast<float>(m_CurrentHealth), static_cast<float>(maxHealth));
}

void KM_Unit::RemoveUI() {
    if (m_UnitUI) m_UnitUI->ResetUI();
    // The other methods take null to mean that there is no bar, and skip it.
    m_UnitUI = nullptr;
}

/// Turns a unit the way it walks.
class KM_SO_UnitFacingPath final : public KM_SO_StateAction {
public:
    void UpdateAction(KM_StateController& controller) override {
        KM_Unit* unit = controller.AsUnit();
        if (!unit) return;
        const Vec3 stride = unit->Position() - unit->LastPosition();
        // A stride straight up or down points no way to face, and would turn a falling unit to the front.
        if (stride.x != 0 || stride.z != 0) unit->UpdateSpriteFacingByDirection(stride);
    }
};
REGISTER_TYPE(KM_SO_UnitFacingPath);

/// Turns a unit towards its current target.
class KM_SO_UnitFacingTarget final : public KM_SO_StateAction {
public:
    void UpdateAction(KM_StateController& controller) override {
        KM_Unit* unit = controller.AsUnit();
        if (!unit) return;
        // With no target the unit keeps the way it faces.
        if (const auto target = unit->GetCurrentTarget())
            unit->UpdateSpriteFacingByDirection(target->GetPosition() - unit->Position());
    }
};
REGISTER_TYPE(KM_SO_UnitFacingTarget);
