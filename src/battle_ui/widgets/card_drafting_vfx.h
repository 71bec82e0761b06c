#pragma once

#include "core/framework/object_pooler.h"
#include "engine/tween/tween.h"

class AudioClip;

/// Flies card shapes across the screen: for drafts, purchases and moves between the hand and the piles.
class KM_CardDraftingVfx final : public Component {
public:
    /// The one created last.
    static Ref<KM_CardDraftingVfx> insetace();

    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// A flight between the component's own start and end points.
    void PlayDraftCardVfx(const Vec3& startScale, const Vec3& endScale, float draftingAnimSpeedMultiplier,
                          std::function<void()> draftingOnCompleteAct);
    void PlayDraftCardVfx(std::function<void()> draftingOnCompleteAct, const Vec3& overrideStartPos,
                          const Vec3& startScale, const Vec3& endScale, float draftingAnimSpeedMultiplier);
    /// A paused flight between two points, for the caller to set its speed and play.
    Sequence MoveCardSeq(std::function<void()> draftingOnCompleteAct, const Vec3& overrideStartPos,
                         const Vec3& overrideEndPos, const Vec3& startScale, const Vec3& endScale);

    KM_ObjectPooler& VfxPooler() { return m_CardDraftingVfxPooler; }
    const KM_ObjectPooler& VfxPooler() const { return m_CardDraftingVfxPooler; }
    Ref<SceneObject> EndPoint() const { return m_endPoint; }
    void SetEndPoint(Ref<SceneObject> value) { m_endPoint = value; }

private:
    Ref<SceneObject> m_CardDraftingVfxPrefab;
    KM_ObjectPooler m_CardDraftingVfxPooler;
    bool m_UseStartPointRef = false;
    bool m_UseEndPointRef = false;
    Ref<SceneObject> m_startPoint;
    Ref<SceneObject> m_endPoint;
    float m_MoveDuration = 0.6f;
    float m_ScaleDuration = 0.6f;
    AudioClip* m_Sfx = nullptr;
};
