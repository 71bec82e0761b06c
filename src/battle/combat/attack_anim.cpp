#include "battle/combat/attack_anim.h"

#include "battle/units/unit.h"
#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"

namespace {

/// What one part of the doll does in one phase: a turn in degrees and a shift in rig units.
struct Gesture {
    float turn = 0;
    Vec2 shift{0};
};

/// One part's share of a hit.
struct PartStroke {
    Ref<SpriteRenderer> part;
    Gesture anticipation;
    Gesture swing;
    /// Whether the recovery brings back its turn and its place even though this stroke does not change them.
    bool resetsTurn = false;
    bool resetsShift = false;

    bool Turns() const { return resetsTurn || anticipation.turn != 0 || swing.turn != 0; }
    bool Shifts() const { return resetsShift || anticipation.shift != Vec2(0) || swing.shift != Vec2(0); }
};

using Stroke = std::vector<PartStroke>;

Sequence Phase(KM_Unit& unit, const Stroke& stroke, Gesture PartStroke::*phase, float seconds) {
    const Sequence together = Sequence::Create(&unit);
    for (const PartStroke& each : stroke) {
        const Gesture& gesture = each.*phase;
        const Ref<SceneObject> part = each.part->Object();
        if (gesture.turn != 0) together.Insert(0, Tween::LocalRotateBy(part, {0, 0, gesture.turn}, seconds));
        if (gesture.shift != Vec2(0)) together.Insert(0, Tween::LocalMoveBy(part, Vec3(gesture.shift, 0), seconds));
    }
    return together;
}

/// Back to the pose that the parts have now.
Sequence Recovery(KM_Unit& unit, const Stroke& stroke, float seconds) {
    const Sequence together = Sequence::Create(&unit);
    for (const PartStroke& each : stroke) {
        const Ref<SceneObject> part = each.part->Object();
        if (each.Turns()) together.Insert(0, Tween::LocalRotate(part, part->LocalEuler(), seconds));
        if (each.Shifts()) together.Insert(0, Tween::LocalMove(part, part->LocalPosition(), seconds));
    }
    return together;
}

/// The arm rises over the head and comes down, while the other swings back.
Stroke OverheadStroke(const KM_Unit& unit, bool withLeftArm) {
    const auto raised = static_cast<float>(Random::Range(120, 150));
    const Vec2 drawBack = withLeftArm ? Vec2(-0.2f, 0.1f) : Vec2(0);
    return {{withLeftArm ? unit.ArmLRenderer() : unit.ArmRRenderer(), {raised, drawBack}, {-150, -drawBack}},
            {withLeftArm ? unit.ArmRRenderer() : unit.ArmLRenderer(), {}, {-30}},
            {unit.HeadRenderer(), {10, {-0.02f, 0}}, {-12, {0.02f, -0.01f}}}};
}

}  // namespace

void KM_SO_AttackAnim::Describe(Fields& fields) {
    fields("m_AnimName", m_AnimName)("m_Description", m_Description);
}

/// Winds up, holds, swings, hits, holds and recovers. The kinds differ in the stroke.
class PhasedAttackAnim : public KM_SO_AttackAnim {
public:
    void Describe(Fields& fields) override {
        KM_SO_AttackAnim::Describe(fields);
        fields("m_AnticipationTime", m_AnticipationTime)("m_AnticipationHoldTime", m_AnticipationHoldTime);
        fields("m_SwingTime", m_SwingTime)("m_SwingHoldTime", m_SwingHoldTime);
        fields("m_FollowThroughHoldTime", m_FollowThroughHoldTime)("m_ResetTime", m_ResetTime);
    }

    Sequence GetHitSequence(KM_Unit& attacker, std::function<void()> onHitAction) final {
        const Stroke stroke = NextStroke(attacker);
        return Sequence::Create(&attacker)
            .Append(Phase(attacker, stroke, &PartStroke::anticipation, m_AnticipationTime))
            .AppendInterval(m_AnticipationHoldTime)
            .AppendCallback([this] { PlaySfx(); })
            .Append(Phase(attacker, stroke, &PartStroke::swing, m_SwingTime))
            .AppendCallback(std::move(onHitAction))
            .AppendInterval(m_SwingHoldTime + m_FollowThroughTime + m_FollowThroughHoldTime)
            .Append(Recovery(attacker, stroke, m_ResetTime));
    }

protected:
    float m_FollowThroughTime = 0;
    std::vector<AudioClip*> m_SfxList;

private:
    virtual Stroke NextStroke(const KM_Unit& unit) = 0;
    virtual bool HasSound() const { return false; }

    /// A shot has no sound of its own, and draws no clip.
    void PlaySfx() const {
        if (!HasSound()) return;
        const int pick = Random::Range(0, Count(m_SfxList));
        const Ref<KM_AudioManager> audio = KM_AudioManager::Existing();
        if (audio && pick < Count(m_SfxList)) audio->PlaySfx(m_SfxList[pick], true, true);
    }

    float m_AnticipationTime = 0.1f;
    float m_AnticipationHoldTime = 0.2f;
    float m_SwingTime = 0.05f;
    float m_SwingHoldTime = 0.2f;
    float m_FollowThroughHoldTime = 0;
    float m_ResetTime = 0.4f;
};

/// A blow has a follow-through and a sound; a shot leaves the sound to its projectile.
class BlowAnim : public PhasedAttackAnim {
public:
    void Describe(Fields& fields) override {
        PhasedAttackAnim::Describe(fields);
        fields("m_FollowThroughTime", m_FollowThroughTime)("m_SfxList", m_SfxList);
    }

private:
    bool HasSound() const override { return true; }
};

class KM_SO_AttackAnim_Swing final : public BlowAnim {
    Stroke NextStroke(const KM_Unit& unit) override { return OverheadStroke(unit, true); }
};
REGISTER_TYPE(KM_SO_AttackAnim_Swing);

/// The arms take turns across all the units that share the asset.
class KM_SO_AttackAnim_DualWieldSwing final : public BlowAnim {
public:
    void Describe(Fields& fields) override {
        BlowAnim::Describe(fields);
        fields("m_offHandSwing", m_offHandSwing);
    }

private:
    Stroke NextStroke(const KM_Unit& unit) override {
        return OverheadStroke(unit, std::exchange(m_offHandSwing, !m_offHandSwing));
    }

    bool m_offHandSwing = false;
};
REGISTER_TYPE(KM_SO_AttackAnim_DualWieldSwing);

class KM_SO_AttackAnim_Thrust final : public BlowAnim {
    Stroke NextStroke(const KM_Unit& unit) override {
        return {{unit.ArmLRenderer(), {-20, {-0.05f, 0.05f}}, {20, {0.08f, -0.05f}}},
                {unit.ArmRRenderer(), {0, {-0.05f, 0.1f}}, {0, {0.08f, -0.1f}}},
                {unit.HeadRenderer(), {-10, {0.02f, 0}}, {10, {-0.04f, 0}}}};
    }
};
REGISTER_TYPE(KM_SO_AttackAnim_Thrust);

class KM_SO_AttackAnim_Ram final : public BlowAnim {
    Stroke NextStroke(const KM_Unit& unit) override {
        return {{unit.BodyRenderer(), {0, {-0.05f, 0}}, {0, {0.1f, 0}}}};
    }
};
REGISTER_TYPE(KM_SO_AttackAnim_Ram);

/// Only the bow arm moves, but the other arm and the head are brought back to how they stood, too.
class KM_SO_AttackAnim_Shoot final : public PhasedAttackAnim {
    Stroke NextStroke(const KM_Unit& unit) override {
        return {{unit.ArmLRenderer(), {15}, {0, {-0.1f, -0.1f}}},
                {.part = unit.ArmRRenderer(), .resetsTurn = true},
                {.part = unit.HeadRenderer(), .resetsTurn = true, .resetsShift = true}};
    }
};
REGISTER_TYPE(KM_SO_AttackAnim_Shoot);
