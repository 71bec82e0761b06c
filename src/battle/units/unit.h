#pragma once

#include "battle/combat/combatant.h"
#include "battle/lanes/lane_position.h"
#include "battle/layers.h"
#include "core/framework/object_pooler.h"
#include "engine/tween/tween.h"

class Animator;
class Body;
class Camera;
class Collider;
class KM_AbilityController;
class KM_BuffController;
class KM_SO_Ability;
class KM_SO_Attack;
class KM_SO_AttackAnim;
class KM_SO_BuffData;
class KM_SO_GameParameters;
class KM_SO_GlobalStatsMod;
class KM_SO_UnitData;
class KM_SO_UnitRuntimeSets;
class KM_UnitMovement;
class KM_UnitUI;
class KM_WorldObjectUI;
class AudioClip;
class ParticleEmitter;
class SpriteRenderer;

/// One soldier. Units are pooled by their squad: Init makes one new, and a decayed corpse deactivates itself.
class KM_Unit final : public Combatant, public KM_IHaveAbilities {
public:
    static constexpr const char* PLAYER_TAG = "PlayerUnit";
    static constexpr const char* ENEMY_TAG = "EnemyUnit";
    static constexpr int UNIT_LAYER = BattleLayer::Chara;
    static constexpr int BOSS_LAYER = BattleLayer::CharaBoss;
    static constexpr float MAX_DIST_WITH_LEADER = 3;
    static constexpr float MIN_DIST_TO_REACH_TARGET = 1.5f;
    static constexpr int NoCell = -1;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    KM_Unit* AsUnit() override { return this; }

    void Init(KM_SO_UnitData* unitData, int gridSpawnIndex, const StatList& increaseStatsMod = {},
              const StatList& multiplyStatsMod = {});
    /// Full health, no targets, no lane.
    void ResetTempStats();
    /// Lets it pass through the building, untargetable, until it leaves the trigger.
    void InitSpawnerCollisions(Ref<Collider> buildingCollider, Ref<Collider> triggerCollider);

    KM_SO_UnitRuntimeSets* UnitRuntimeSets() const { return m_UnitRuntimeSets; }
    Ref<Body> MyRig() const { return m_MyRig; }
    Ref<Collider> MyCollider() const { return m_MyCollider; }
    Ref<Animator> MyAnimator() const { return m_MyAnimator; }
    Ref<SceneObject> RendererContainerTransform() const { return m_RendererContainerTransform; }
    Ref<SpriteRenderer> HeadRenderer() const { return m_HeadRenderer; }
    Ref<SpriteRenderer> BodyRenderer() const { return m_BodyRenderer; }
    Ref<SpriteRenderer> ArmLRenderer() const { return m_ArmLRenderer; }
    Ref<SpriteRenderer> ArmRRenderer() const { return m_ArmRRenderer; }
    float HitboxRadius() const { return m_HitboxRadius; }
    KM_SO_UnitData* UnitData() const { return m_UnitData; }
    KM_SO_UnitRuntimeSets* ConvertedSets() const { return m_ConvertedSets; }
    bool IsConverted() const { return m_IsConverted; }
    bool IsSummonedUnit() const { return m_IsSummonedUnit; }
    void SetIsSummonedUnit(bool value) { m_IsSummonedUnit = value; }
    bool Targetable() const { return m_Targetable; }
    void SetTargetable(bool value) { m_Targetable = value; }
    bool IsDead() const { return m_IsDead; }
    LanePosition& Lane() { return m_Lane; }
    LanePosition Lane() const { return m_Lane; }
    float TimePassedAfterAttacking() const { return m_TimePassedAfterAttacking; }
    float TimePassedAfterTakingDamage() const { return m_TimePassedAfterTakingDamage; }
    float DecayingTimeCounter() const { return m_DecayingTimeCounter; }
    void SetDecayingTimeCounter(float value) { m_DecayingTimeCounter = value; }
    Sequence CurrentAttackSequence() const { return m_CurrentAttackSequence; }
    Ref<KM_UnitUI> UnitUI() const { return m_UnitUI; }
    const Vec3& LastPosition() const { return m_LastPosition; }
    /// PLAYER exactly while it is tagged PLAYER_TAG, else ENEMY.
    KM_Allegiance Allegiance() const override { return m_Allegiance; }
    KM_SO_GlobalStatsMod* GlobalStatsMod() const;
    /// The tutorial's own soldier, who cannot lose.
    bool IsNovice() const;
    float GetHitboxHeight() const override;
    bool IsDisabled(KM_Allegiance attackerAllegiance) const override;

    float GetModifiedStats(float statsValue, KM_StatsType statsType) const override;
    int GetMaxHealth() const override;
    float GetArmor() const override;
    float GetViewDistance() const override;
    float GetMoveSpeed() const;
    /// One roll that is never critical.
    int GetDamage() const;
    int GetDamage(bool& isCritical) const override;
    float GetCriticalRate() const override;
    float GetCritDamageMultiplier() const override;
    float GetCastTime() const override;
    int GetHitsPerAttack() const override;
    float GetHitDelay() const override;
    float GetAttackCooldown() const override;
    float GetAttackAnimTime() const override;
    float GetAttackSpeed() const override;
    int GetAttackCountBeforeRest() const override;
    float GetRestTime() const override;
    float GetAttackRange() const override;
    KM_SO_Attack* GetAttackBehavior() const override;
    KM_SO_AttackAnim* GetAttackAnim() const;

    void SetLeader(Ref<KM_Unit> leader) { m_Leader = leader; }
    Ref<KM_Unit> GetLeader() const { return m_Leader; }
    bool IsLeader() const { return !m_Leader; }
    /// It follows a leader who is alive.
    bool HaveLeader() const;
    bool IsToFarFromLeader() const;
    void MoveToTarget(Ref<SceneObject> target);
    void ContinueMovement();
    void StopMovement();

    void AddBuff(KM_SO_BuffData* buffData);
    bool IsBuffExisted(const std::string& buffID) const;
    KM_BuffController* GetExistedBuffByID(const std::string& buffID) const;
    void UpdateBuffs();
    void RemoveAllBuffs();

    void InitiateAbilities(const std::vector<KM_SO_Ability*>& abilities) override;
    void AddTempAbility(KM_SO_Ability* ability) override;
    void RemoveTempAbility(KM_SO_Ability* ability) override;
    void UpdateAbilities() override;
    /// Ends and drops the permanent ones.
    void RemoveAllAbilities();

    /// A killing hit only marks it dead; its graph does the rest.
    void TakeDamage(int damage, KM_Allegiance attackerAllegiance, bool isCritical, bool ignoreArmor) override;
    void RestoreHealth(int healthRestored) override;
    void Attack(float elapsedTime, KM_IDamageable& target, KM_SO_Attack& attackBehavior) override;
    void OnAttackCompleted() override;
    /// Ends a running attack at once; its remaining hits never land.
    void CompleteAttackSequence();

    void DeadBehavior();
    void Decaying(float elapsedTime);
    /// Reports the death to the squad manager, the relics and, for a boss, its set.
    void UpdateDeadCounter();
    void IgnoreCollisionsAndDisableRigidbody();
    void PlayDeadSequence();
    void StopDeadSequence();
    void Resurrect();
    /// Changes sides. Bosses and converted units are immune.
    void Convert(KM_SO_UnitRuntimeSets* newUnitSets);
    void RestoreFromConvert();

    /// Flips the doll and picks its front or back view, as seen from the camera.
    void UpdateSpriteFacingByDirection(const Vec3& unitDirection);
    void ChangeSpritesColor(const Color& color, float duration);
    /// Outlines it.
    void SetSelected(bool value);
    /// Sends a wisp to `destination`.
    void PlayerBaseHealEffect(const Vec3& destination, std::function<void()> onComplete);
    void SetWorldUI(Ref<KM_WorldObjectUI> widget) override;
    bool HaveWorldUI() const override { return static_cast<bool>(m_UnitUI); }
    void RemoveUI();

private:
    /// One sprite of the doll, as the template placed it.
    struct DollPart {
        Ref<SpriteRenderer> renderer;
        Vec3 restPosition{0};
        Quat restRotation = kNoRotation;
    };
    using Abilities = std::vector<std::shared_ptr<KM_AbilityController>>;

    int BaseHealth() const override;
    void StartAttack(KM_IDamageable& target, KM_SO_Attack& attackBehavior) override;

    void ForgetLastLife();
    void ReceiveSideBonuses();
    void OnLeftTrigger(Ref<Collider> trigger);
    void SetTowerCellFree(bool isFree);
    void SwapSide();
    void RestartOnNewSide();
    void ForgetTargetsAndLane();

    void RecordDoll();
    void DressDoll();
    void RestDoll();
    void ShowView(bool front);
    void SetAnimatorBool(const char* name, bool value);
    void ShowHit(bool isCritical);
    void FadeHitFlash();
    /// Shows its health and side on the bar; whether the health part shows is left as it is.
    void RefreshBar();

    /// The set of the side it was spawned for.
    KM_SO_UnitRuntimeSets* m_UnitRuntimeSets = nullptr;
    KM_SO_GameParameters* m_GameParameters = nullptr;
    Ref<KM_UnitMovement> m_MovementBehavior;
    Ref<Body> m_MyRig;
    Ref<Collider> m_MyCollider;
    Ref<Animator> m_MyAnimator;
    Ref<SceneObject> m_RendererContainerTransform;
    Ref<SpriteRenderer> m_HeadRenderer;
    Ref<SpriteRenderer> m_BodyRenderer;
    Ref<SpriteRenderer> m_ArmLRenderer;
    Ref<SpriteRenderer> m_ArmRRenderer;
    Ref<SceneObject> m_Shadow;
    Ref<SceneObject> m_HitEffectPrefab;
    Ref<SceneObject> m_CriticalHitEffectPrefab;
    Ref<SceneObject> m_HealBaseParticlePrefab;
    Ref<ParticleEmitter> m_HealParticle;
    Ref<ParticleEmitter> m_CharmParticle;
    AudioClip* m_CriticalHitSfx = nullptr;
    float m_HitboxRadius = 0.8f;

    KM_SO_UnitData* m_UnitData = nullptr;
    KM_Allegiance m_Allegiance = KM_Allegiance::PLAYER;
    KM_SO_UnitRuntimeSets* m_ConvertedSets = nullptr;
    bool m_IsConverted = false;
    bool m_IsSummonedUnit = false;
    bool m_Targetable = true;
    bool m_IsDead = false;
    Ref<KM_Unit> m_Leader;
    LanePosition m_Lane;
    float m_TimePassedAfterAttacking = 0;
    float m_TimePassedAfterTakingDamage = 0;
    float m_DecayingTimeCounter = 0;
    Sequence m_CurrentAttackSequence;
    Ref<KM_UnitUI> m_UnitUI;
    /// Trails its position by up to one unit of distance, which steadies its facing.
    Vec3 m_LastPosition{0};
    float m_DefaultMass = 1;
    bool m_IsTutorialSoldier = false;
    int m_GridSpawnIndex = NoCell;
    Ref<Collider> spawnerBuildingRealCollider;
    Ref<Collider> spawnerTriggerCollider;
    Tween m_SideBonusCall;
    Sequence m_DeadSequence;

    /// Oldest first.
    std::vector<std::shared_ptr<KM_BuffController>> m_BuffControllerList;
    Abilities m_AbilityControllerList;
    Abilities m_TempAbilityControllerList;

    std::array<DollPart, 4> m_Parts;
    int m_HeadSortingOrder = 0;
    int m_BodySortingOrder = 0;
    Vec3 m_DefRendererScale{1};
    Vec3 m_DefRendererPos{0};
    Vec3 m_DefShadowScale{1};
    bool m_IsFacingFront = true;
    Color m_CurrentSpriteColor;
    Tween m_TintTween;
    float m_HitFlash = 0;
    Ref<Camera> m_CameraMain;
    KM_ObjectPooler m_HitEffectPooler;
    KM_ObjectPooler m_CriticalHitEffectPooler;
    KM_ObjectPooler m_HealBaseParticlePooler;
};
