// Everything that hurts, heals, kills or turns a unit.

#include "battle/combat/attack.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_dead.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle/units/unit_ui.h"
#include "cards/relics/relic_persistents.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particle_emitter.h"
#include "progression/achievements/achievement_manager.h"

namespace {

constexpr Color kCorpseTint{0.25f, 0.25f, 0.25f, 1};
constexpr float kToppleAngle = 80;

void ReportBossKill(const std::string& unitId) {
    constexpr std::pair<const char*, KM_AchievementEnum> kBosses[] = {
        {"Unit_LA_T10_001_1_0", KM_AchievementEnum::KILL_BOSS_BRUMEHORN},
        {"Unit_LA_T10_002_1_0", KM_AchievementEnum::KILL_BOSS_AMSAHIR},
        {"Unit_LA_T10_003_1_0", KM_AchievementEnum::KILL_BOOS_HUNTRESS},
    };
    for (const auto& [id, achievement] : kBosses)
        if (unitId == id) KM_AchievementManager::SetAchievement(achievement);
}

}  // namespace

void KM_Unit::TakeDamage(int damage, KM_Allegiance, bool isCritical, bool ignoreArmor) {
    ShowHit(isCritical);
    // Clamped at zero, which the death test below relies on: 30 health minus 50 gives 0, not -20.
    m_CurrentHealth = std::max(m_CurrentHealth - DamageAfterArmor(damage, ignoreArmor), 0);
    m_TimePassedAfterTakingDamage = 0;
    if (m_CurrentHealth == 0) {
        m_IsDead = true;
        m_CharmParticle->SetActive(false);
        if (m_UnitUI) m_UnitUI->ShowHealthBarVisibility(false);
    } else if (m_CurrentHealth < GetMaxHealth() && IsActive() && m_UnitUI) {
        // Reached only by a wounded survivor, so a hit that leaves health at its maximum doesn't
        // bring up the bar.
        m_UnitUI->ShowHealthBarVisibility(true);
        RefreshBar();
    }
}

void KM_Unit::RestoreHealth(int healthRestored) {
    // Healing stops at the maximum: 90 plus 25 with a maximum of 100 gives 100.
    m_CurrentHealth = std::min(m_CurrentHealth + healthRestored, GetMaxHealth());
    m_HealParticle->SetActive(true);
    m_HealParticle->Play();
    RefreshBar();
}

void KM_Unit::Attack(float elapsedTime, KM_IDamageable& target, KM_SO_Attack& attackBehavior) {
    if (const KM_Unit* unit = target.AsUnit(); unit && unit->IsConverted()) {
        ChangeCurrentTarget(nullptr);
        SetTempTargetedUnit(nullptr);
    }
    Combatant::Attack(elapsedTime, target, attackBehavior);
}

void KM_Unit::StartAttack(KM_IDamageable& target, KM_SO_Attack& attackBehavior) {
    // The animator stays off for the length of the attack and comes back in OnAttackCompleted, so
    // it can't swing the limbs against the attack sequence.
    m_MyAnimator->SetEnabled(false);
    RestDoll();
    m_CurrentAttackSequence = attackBehavior.PlayAttackSequence(*this, target);
}

void KM_Unit::OnAttackCompleted() {
    Combatant::OnAttackCompleted();
    m_MyAnimator->SetEnabled(true);
    m_CurrentAttackSequence = {};
    m_TimePassedAfterAttacking = 0;
}

void KM_Unit::CompleteAttackSequence() {
    // The member is emptied before Complete runs, so anything the sequence triggers as it ends
    // already finds no attack stored there.
    std::exchange(m_CurrentAttackSequence, {}).Complete();
    m_IsAttackSequenceCalled = false;
}

void KM_Unit::DeadBehavior() {
    Object()->SetAsLastSibling();
    m_UnitData->DeadBehavior()->Dead(*this);
}

void KM_Unit::Decaying(float elapsedTime) {
    m_UnitData->DeadBehavior()->Decaying(*this, elapsedTime);
}

// Counts on every call, so it must run once per death. A converted unit is counted for the side it
// is on when it dies.
void KM_Unit::UpdateDeadCounter() {
    if (const Ref<KM_SquadManager> squads = KM_SquadManager::Existing()) squads->CountDeath(m_Allegiance);
    for (KM_SO_RelicPersistents* relics : {m_PlayerRelicPersistents, m_EnemyRelicPersistents})
        if (relics) relics->RegisterDeadUnits(m_Allegiance);

    if (!m_UnitData->IsBoss()) return;
    // Convert refuses bosses, so m_UnitRuntimeSets is still the set a boss belongs to.
    m_UnitRuntimeSets->SetBossUnitDeadCounter(m_UnitRuntimeSets->BossUnitDeadCounter() + 1);
    m_UnitRuntimeSets->DeadBossPositions().push_back(Position());
    ReportBossKill(m_UnitData->UnitId());
}

void KM_Unit::IgnoreCollisionsAndDisableRigidbody() {
    m_MyRig->isKinematic = true;
    m_MyRig->detectCollisions = false;
}

void KM_Unit::PlayDeadSequence() {
    // A corpse would otherwise go on searching its way and swinging its limbs as it topples.
    StopMovement();
    m_MyAnimator->SetEnabled(false);
    const Vec3 fallen(0, 0, Random::Value() < 0.5f ? -kToppleAngle : kToppleAngle);
    // Half a second of shaking, then one second of falling; after these 1.5 seconds the corpse
    // darkens and a tower's cell becomes free.
    m_DeadSequence = Sequence::Create(this)
                         .Append(Tween::ShakeRotation(m_RendererContainerTransform, 0.5f, Vec3(0, 0, 30), 100, 90))
                         .Append(Tween::LocalRotate(m_RendererContainerTransform, fallen, 1).SetEase(Ease::OutBounce));
    m_DeadSequence.OnComplete([this] {
        ChangeSpritesColor(kCorpseTint, 0.15f);
        SetTowerCellFree(true);
    });
}

void KM_Unit::StopDeadSequence() {
    m_DeadSequence.Complete();
}

void KM_Unit::Resurrect() {
    // Finishes the fall first, since Init would otherwise cut it off halfway. Init gets no
    // modifier lists here, so the unit returns without those it was spawned with.
    StopDeadSequence();
    Init(m_UnitData, m_GridSpawnIndex);
}

void KM_Unit::Convert(KM_SO_UnitRuntimeSets* newUnitSets) {
    if (m_IsConverted || m_UnitData->IsBoss()) return;
    m_IsConverted = true;
    m_IsSummonedUnit = true;
    m_ConvertedSets = newUnitSets;
    // Only membership changes; m_UnitRuntimeSets still points to the original set, where
    // RestoreFromConvert puts the unit back.
    m_UnitRuntimeSets->Remove(this);
    m_ConvertedSets->Add(this);
    RestartOnNewSide();
}

void KM_Unit::RestoreFromConvert() {
    if (!m_IsConverted) return;
    m_IsConverted = false;
    m_ConvertedSets->Remove(this);
    m_UnitRuntimeSets->Add(this);
    RestartOnNewSide();
}

// A toggle: two calls cancel out, so it has to be paired with a change of m_IsConverted to stay in
// step.
void KM_Unit::SwapSide() {
    const bool joinsPlayer = m_Allegiance != KM_Allegiance::PLAYER;
    m_Allegiance = joinsPlayer ? KM_Allegiance::PLAYER : KM_Allegiance::ENEMY;
    Object()->SetTag(joinsPlayer ? PLAYER_TAG : ENEMY_TAG);
}

// Expects m_IsConverted to be up to date, as the charm effect follows it. The side changes before
// the bar is redrawn, and old targets go before the behaviour graph starts over, because they may
// now be allies.
void KM_Unit::RestartOnNewSide() {
    SwapSide();
    m_Leader = nullptr;
    CompleteAttackSequence();
    ForgetTargetsAndLane();
    m_CharmParticle->SetActive(m_IsConverted);
    RefreshBar();
    ChangeToState(m_UnitData->UnitBehavior());
}
