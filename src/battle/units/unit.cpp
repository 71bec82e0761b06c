/*
 * Carries a pooled soldier through its lives: wiring on creation, rebuilding for each reuse, the
 * per-frame clockwork and the movement calls. Init is the centre. It switches the unit off, wipes
 * what the last life left, takes over the new data and modifiers, and only after switching it on
 * again resets health and targets, joins the runtime set and claims a tower's grid cell. Side-wide
 * buffs and abilities follow a moment later through a delayed call. Movement is handed to the
 * movement component, with the animator kept in step.
 */
#include "battle/units/unit.h"

#include "battle/buildings/building.h"
#include "battle/units/ability_controller.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_movement.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/global_stats_mod.h"
#include "cards/spells/spell_manager.h"
#include "core/data_holders.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr const char* kTutorialSoldierId = "Unit_AD_T1_002_1_0";
constexpr float kSideBonusDelay = 0.2f;
constexpr float kDeadlyDepth = -10;

}  // namespace

REGISTER_TYPE(KM_Unit);

void KM_Unit::Describe(Fields& fields) {
    Combatant::Describe(fields);
    fields("m_UnitRuntimeSets", m_UnitRuntimeSets)("m_HitboxRadius", m_HitboxRadius);
    fields.Required("m_MovementBehavior", m_MovementBehavior).Required("m_MyAnimator", m_MyAnimator);
    fields.Required("m_MyRig", m_MyRig).Required("m_MyCollider", m_MyCollider);
    fields.Required("m_RendererContainerTransform", m_RendererContainerTransform).Required("m_Shadow", m_Shadow);
    fields.Required("m_HeadRenderer", m_HeadRenderer).Required("m_BodyRenderer", m_BodyRenderer);
    fields.Required("m_ArmLRenderer", m_ArmLRenderer).Required("m_ArmRRenderer", m_ArmRRenderer);
    fields.Required("m_HitEffectPrefab", m_HitEffectPrefab);
    fields.Required("m_CriticalHitEffectPrefab", m_CriticalHitEffectPrefab);
    fields.Required("m_HealBaseParticlePrefab", m_HealBaseParticlePrefab);
    fields.Required("m_HealParticle", m_HealParticle).Required("m_CharmParticle", m_CharmParticle);
    fields("m_CriticalHitSfx", m_CriticalHitSfx);
}

void KM_Unit::OnCreated() {
    Combatant::OnCreated();
    m_GameParameters = KM_SenceScripableDataSaver::Instance()->gameParameters;
    // The object's tag decides the side once, here; later changes go through SwapSide, which
    // writes tag and allegiance together.
    m_Allegiance = Object()->Tag() == PLAYER_TAG ? KM_Allegiance::PLAYER : KM_Allegiance::ENEMY;
    m_DefaultMass = m_MyRig->mass;
    m_MyCollider->onTriggerExit.Add(this, &KM_Unit::OnLeftTrigger);
    // The pools make their copies when first needed: most units never send a wisp or take a critical hit.
    m_HitEffectPooler.PoolObject(m_HitEffectPrefab, Object(), 0);
    m_CriticalHitEffectPooler.PoolObject(m_CriticalHitEffectPrefab, Object(), 0);
    m_HealBaseParticlePooler.PoolObject(m_HealBaseParticlePrefab, Object(), 0);
    RecordDoll();
}

void KM_Unit::OnFirstFrame() {
    Combatant::OnFirstFrame();
    ResetCastTime();
}

void KM_Unit::OnFrame() {
    const float elapsed = Time::Delta();
    Combatant::OnFrame();
    UpdateAttackCooldown(elapsed);
    UpdateBuffs();
    UpdateAbilities();
    m_TimePassedAfterAttacking += elapsed;
    m_TimePassedAfterTakingDamage += elapsed;
    // Kills a unit that has fallen below y = -10. The m_IsDead test keeps the hit from repeating
    // each frame while the corpse is still down there.
    if (!m_IsDead && Position().y < kDeadlyDepth) TakeDamage(GetMaxHealth(), KM_Allegiance::NEUTRAL, true, true);
}

void KM_Unit::OnPhysicsStep() {
    m_MovementBehavior->UpdateMoveSpeed(*this);
}

void KM_Unit::Init(KM_SO_UnitData* unitData, int gridSpawnIndex, const StatList& increaseStatsMod,
                   const StatList& multiplyStatsMod) {
    SetActive(false);
    // Comes first so that the set, health and bonuses given below go to a unit that is already
    // bare and back on its own side.
    ForgetLastLife();
    m_UnitData = unitData;
    m_IsTutorialSoldier = unitData->UnitId() == kTutorialSoldierId;
    m_IncreaseStatsMods = increaseStatsMod;
    m_MultiplyStatsMods = multiplyStatsMod;
    Object()->SetLayer(unitData->IsBoss() || unitData->IsTower() ? BOSS_LAYER : UNIT_LAYER);
    DressDoll();
    ChangeToState(unitData->UnitBehavior());
    SetActive(true);

    // Health starts at GetMaxHealth, so data and modifiers must be in place by now.
    ResetTempStats();
    RefreshBar();
    InitiateAbilities(unitData->Abilities());
    if (m_UnitRuntimeSets) m_UnitRuntimeSets->Add(this);
    m_GridSpawnIndex = gridSpawnIndex;
    SetTowerCellFree(false);
    // Kept in a member so that ForgetLastLife can cancel it; a unit reused within the 0.2 seconds
    // would otherwise collect its side's bonuses twice.
    m_SideBonusCall = Tween::DelayedCall(this, kSideBonusDelay, [this] { ReceiveSideBonuses(); }).UseRealTime();
}

void KM_Unit::ForgetLastLife() {
    m_SideBonusCall.Kill();
    m_DeadSequence.Kill();
    m_CurrentAttackSequence.Kill();
    RemoveAllBuffs();
    // A reused unit starts bare: its side's abilities and charges would otherwise come twice.
    for (Abilities* abilities : {&m_AbilityControllerList, &m_TempAbilityControllerList}) {
        for (const auto& ability : *abilities) ability->DestroyVfx();
        abilities->clear();
    }
    m_OnHitAttackEffectMods.clear();
    m_OnTargetKilledAttackEffectMods.clear();
    // Returns the unit to the side it was spawned for. Unlike RestoreFromConvert this doesn't add
    // it to m_UnitRuntimeSets, because Init does that itself.
    if (m_IsConverted) {
        m_IsConverted = false;
        // A corpse brought back before it decayed is still in the other side's set.
        m_ConvertedSets->Remove(this);
        SwapSide();
    }
    m_MyRig->mass = m_DefaultMass;
    m_MovementBehavior->ForgetTarget();
    spawnerBuildingRealCollider = nullptr;
    spawnerTriggerCollider = nullptr;
}

void KM_Unit::ResetTempStats() {
    m_CurrentHealth = GetMaxHealth();
    m_Targetable = true;
    m_IsDead = false;
    m_TimePassedAfterAttacking = 0;
    m_TimePassedAfterTakingDamage = 0;
    m_DecayingTimeCounter = 0;
    ResetAttackCycle();
    ForgetTargetsAndLane();
    // Reverses IgnoreCollisionsAndDisableRigidbody, so a body reused after death can move and
    // collide again.
    m_MyRig->isKinematic = false;
    m_MyRig->detectCollisions = true;
}

void KM_Unit::ForgetTargetsAndLane() {
    ResetTempTargets();
    m_LastTarget = nullptr;
    m_Lane = {};
}

void KM_Unit::ReceiveSideBonuses() {
    const KM_SO_GlobalStatsMod* hub = GlobalStatsMod();
    if (!hub) return;
    // Walks a copy, so the loop stays valid even if the hub's list changes while a buff is being
    // added.
    for (KM_SO_BuffData* buff : std::vector(hub->Unit_BuffDataList())) AddBuff(buff);
    for (KM_SO_Ability* ability : hub->Unit_AdditionalAbilities()) AddTempAbility(ability);
}

// Does nothing for units that aren't towers or when no spell manager exists. With 10 cells, index
// 9 is written, while 10 and NoCell (-1) are skipped.
void KM_Unit::SetTowerCellFree(bool isFree) {
    if (!m_UnitData->IsTower()) return;
    const Ref<KM_SpellManager> spells = KM_SpellManager::Existing();
    if (!spells) return;
    auto& cells = spells->GridForTowerAvailability();
    // A tower raised before the map's first row or beyond its last has no cell: writing there would run off the list.
    if (m_GridSpawnIndex >= 0 && m_GridSpawnIndex < Count(cells)) cells[m_GridSpawnIndex] = isFree;
}

// Call it after Init, which makes the unit targetable again and clears both spawner colliders.
void KM_Unit::InitSpawnerCollisions(Ref<Collider> buildingCollider, Ref<Collider> triggerCollider) {
    m_Targetable = false;
    spawnerBuildingRealCollider = buildingCollider;
    spawnerTriggerCollider = triggerCollider;
    Physics::IgnoreCollision(m_MyCollider, buildingCollider);
}

// Ignores every trigger but the spawner's. Clearing spawnerTriggerCollider makes the release
// happen once per spawn.
void KM_Unit::OnLeftTrigger(Ref<Collider> trigger) {
    if (!spawnerTriggerCollider || trigger != spawnerTriggerCollider) return;
    Physics::IgnoreCollision(m_MyCollider, spawnerBuildingRealCollider, false);
    spawnerTriggerCollider = nullptr;
    m_Targetable = true;
}

float KM_Unit::GetHitboxHeight() const {
    return m_MyCollider->WorldBounds().size.y;
}

bool KM_Unit::IsDisabled(KM_Allegiance attackerAllegiance) const {
    return attackerAllegiance == m_Allegiance || m_IsDead || !m_Targetable || !IsActive();
}

// Not the opposite of IsLeader: while m_Leader points to a dead unit, both return false.
bool KM_Unit::HaveLeader() const {
    return m_Leader && !m_Leader->IsDead();
}

bool KM_Unit::IsToFarFromLeader() const {
    return m_Leader && Distance(Position(), m_Leader->Position()) > MAX_DIST_WITH_LEADER;
}

void KM_Unit::MoveToTarget(Ref<SceneObject> target) {
    // StartAttack and PlayDeadSequence switch the animator off, and walking needs it back.
    m_MyAnimator->SetEnabled(true);
    const Ref<KM_Unit> unit = TempTargetedUnit();
    const Ref<KM_Building> building = TempTargetedBuilding();
    const bool headsStraightThere = unit && building && (target == unit->Object() || target == building->Object());
    m_MovementBehavior->MoveToTarget(*this, target, !headsStraightThere);
    ContinueMovement();
}

void KM_Unit::ContinueMovement() {
    // A dead unit mustn't start walking again. StopMovement has no such test, since
    // PlayDeadSequence uses it on a corpse.
    if (m_IsDead) return;
    m_MovementBehavior->ContinueMovement();
    SetAnimatorBool("IsMoving", true);
}

void KM_Unit::StopMovement() {
    m_MovementBehavior->StopMovement();
    SetAnimatorBool("IsMoving", false);
}
