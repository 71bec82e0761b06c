/*
 * Works out a fighter's attack figures and runs its attack cycle. Figures start in the attack that
 * GetAttackBehavior returns and pass through GetModifiedStats, directly or, for the cast,
 * animation and cooldown times, by way of the attack speed. Attack goes through rest, cooldown and
 * cast in that order before it starts the sequence; OnAttackCompleted then reloads the counters
 * and allows the next one. The cooldown runs down in UpdateAttackCooldown, rest and cast only in
 * Attack, so the cycle needs both calls.
 */
#include "battle/combat/combatant.h"

#include "battle/combat/attack.h"
#include "battle/combat/attack_effect.h"
#include "battle/flow/battle_resources.h"
#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"

namespace {

// Spends one charge of each mod and adds its effect to a copy of the attack's own list, which
// stays as it was. A mod that gives its last charge remains with a count of 0 and is erased on the
// following call.
std::vector<KM_SO_AttackEffect*> WithChargedEffects(std::vector<KM_SO_AttackEffect*> effects,
                                                    std::vector<KM_AttackEffectMod>& mods) {
    // Backwards, so that an erase shifts only entries already visited. The newest mods therefore
    // come first among the added effects.
    for (int i = Count(mods) - 1; i >= 0; --i) {
        if (KM_SO_AttackEffect* effect = mods[i].UseAttackEffect())
            effects.push_back(effect);
        else
            mods.erase(mods.begin() + i);
    }
    return effects;
}

template <class Figure>
float ModifiedAttackStat(const Combatant& owner, Figure figure, KM_StatsType statsType) {
    // Without an attack the modifiers are not consulted either, so a flat bonus cannot lift the
    // figure above 0.
    const KM_SO_Attack* attack = owner.GetAttackBehavior();
    return attack ? owner.GetModifiedStats(static_cast<float>((attack->*figure)()), statsType) : 0;
}

// Sets a base time against the duration mod that the attack gives for the modified attack speed.
// Speed modifiers reach the cast, animation and cooldown times through here.
float TimeAtAttackSpeed(const Combatant& owner, float (KM_SO_Attack::*baseTime)() const) {
    const KM_SO_Attack* attack = owner.GetAttackBehavior();
    return attack ? Ratio((attack->*baseTime)(), attack->GetAttackDurationMod(owner.GetAttackSpeed())) : 0;
}

}  // namespace

void KM_AttackEffectMod::Describe(Fields& fields) {
    fields("m_AttackEffect", m_AttackEffect)("m_ChargeCount", m_ChargeCount);
}

// With 2 charges, two calls give the effect and the third gives null, which tells
// WithChargedEffects to drop the mod.
KM_SO_AttackEffect* KM_AttackEffectMod::UseAttackEffect() {
    if (m_ChargeCount <= 0) return nullptr;
    --m_ChargeCount;
    return m_AttackEffect;
}

void Combatant::Describe(Fields& fields) {
    KM_StateController::Describe(fields);
    fields("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod)("m_EnemyGlobalStatsMod", m_EnemyGlobalStatsMod);
    fields("m_PlayerRelicPersistents", m_PlayerRelicPersistents)("m_EnemyRelicPersistents", m_EnemyRelicPersistents);
    fields("m_BattleResourcesPlayer", m_BattleResourcesPlayer)("m_MaxHistory", m_MaxHistory);
}

void Combatant::OnCreated() {
    // The holder must exist by now. Only null fields are filled, so an asset set on the template
    // wins.
    const KM_SenceScripableDataSaver& holder = *KM_SenceScripableDataSaver::Instance();
    if (!m_PlayerGlobalStatsMod) m_PlayerGlobalStatsMod = holder.m_PlayerGlobalStatsMod;
    if (!m_EnemyGlobalStatsMod) m_EnemyGlobalStatsMod = holder.m_EnemyGlobalStatsMod;
    if (!m_PlayerRelicPersistents) m_PlayerRelicPersistents = holder.m_PlayerRelicPersistents;
    if (!m_EnemyRelicPersistents) m_EnemyRelicPersistents = holder.m_EnemyRelicPersistents;
    if (!m_BattleResourcesPlayer) m_BattleResourcesPlayer = holder.m_PlayerResource;
}

void Combatant::ChangeToState(KM_SO_State* state) {
    if (state == m_RemainInState) return;
    // Trims before it adds, so with a limit of 10 the list settles at 11 states.
    if (Count(m_StateHistory) > m_MaxHistory) m_StateHistory.erase(m_StateHistory.begin());
    m_StateHistory.push_back(state);
    EnterState(state);
}

Ref<SceneObject> Combatant::GetTransform() const {
    return Object();
}

Vec3 Combatant::GetPosition() const {
    return Position();
}

std::string Combatant::GetObjectName() const {
    return Name();
}

void Combatant::SaveIncreaseStatMod(float value, KM_StatsType statsType) {
    SaveStatMod(KM_StatsModifierCalculationType::INCREASE, value, statsType);
}

void Combatant::SaveMultiplyStatMod(float value, KM_StatsType statsType) {
    SaveStatMod(KM_StatsModifierCalculationType::MULTIPLY, value, statsType);
}

void Combatant::SaveStatMod(KM_StatsModifierCalculationType calculation, float value, KM_StatsType statsType) {
    if (calculation == KM_StatsModifierCalculationType::NONE) return;
    const bool increases = calculation == KM_StatsModifierCalculationType::INCREASE;
    KM_Stat::SaveStatMod(increases ? m_IncreaseStatsMods : m_MultiplyStatsMods, value, statsType);
    // Runs after the modifier is stored, so that GetMaxHealth is read with it in place. With 100
    // base health and a new maximum of 120 it restores 20.
    if (statsType == KM_StatsType::MAX_HEALTH) RestoreHealth(GetMaxHealth() - BaseHealth());
}

// Passing the present target again makes both fields equal, and the earlier last target is lost.
void Combatant::ChangeCurrentTarget(EntityRef<KM_ITargetable> target) {
    m_LastTarget = m_CurrentTarget;
    m_CurrentTarget = target;
}

// The last target is kept, so LastTarget still answers after a reset.
void Combatant::ResetTempTargets() {
    m_CurrentTarget = nullptr;
    m_TempTargetedUnit = nullptr;
    m_TempTargetedBuilding = nullptr;
    m_TempTargetedDestructible = nullptr;
}

int Combatant::GetDamage(bool& isCritical) const {
    isCritical = false;
    const KM_SO_Attack* attack = GetAttackBehavior();
    if (!attack) return 0;
    float damage = attack->Damage().GetRoundedRandomValue();
    // Both ends count, so even a rate of 0 is critical once in 101 hits.
    isCritical = Random::Range(0, 101) <= RoundToInt(GetCriticalRate() * 100);
    // The critical multiplier comes before the damage modifiers and is rounded on its own, halves
    // going to the even number: 5 damage at 1.5 gives 7.5, so 8, and 3 gives 4.5, so 4. The
    // modifiers then work on that whole number.
    if (isCritical) damage = RoundHalfEven(GetCritDamageMultiplier() * damage);
    return RoundToInt(GetModifiedStats(damage, KM_StatsType::DAMAGE));
}

int Combatant::DamageAfterArmor(int damage, bool ignoreArmor) const {
    // The floor of 0 keeps strong armor from turning a hit into healing: 5 damage against 8 armor
    // does 0.
    return ignoreArmor ? damage : RoundToInt(std::max(static_cast<float>(damage) - GetArmor(), 0.f));
}

float Combatant::GetCriticalRate() const {
    return ModifiedAttackStat(*this, &KM_SO_Attack::CriticalRate, KM_StatsType::CRITICAL_RATE);
}

float Combatant::GetCritDamageMultiplier() const {
    return ModifiedAttackStat(*this, &KM_SO_Attack::CritDamageMultiplier, KM_StatsType::CRITICAL_MULTIPLIER);
}

int Combatant::GetHitsPerAttack() const {
    return RoundToInt(ModifiedAttackStat(*this, &KM_SO_Attack::HitsPerAttack, KM_StatsType::HITS_PER_ATTACK));
}

float Combatant::GetAttackSpeed() const {
    return ModifiedAttackStat(*this, &KM_SO_Attack::AttackSpeed, KM_StatsType::ATTACK_SPEED);
}

int Combatant::GetAttackCountBeforeRest() const {
    return RoundToInt(
        ModifiedAttackStat(*this, &KM_SO_Attack::AttackCountBeforeRest, KM_StatsType::ATTACK_COUNT_BEFORE_REST));
}

float Combatant::GetRestTime() const {
    return ModifiedAttackStat(*this, &KM_SO_Attack::RestTime, KM_StatsType::REST_TIME);
}

float Combatant::GetAttackRange() const {
    return ModifiedAttackStat(*this, &KM_SO_Attack::AttackRange, KM_StatsType::ATTACK_RANGE);
}

float Combatant::GetHitDelay() const {
    const KM_SO_Attack* attack = GetAttackBehavior();
    // Taken straight from the attack: neither modifiers nor attack speed change it.
    return attack ? attack->HitDelay() : 0;
}

float Combatant::GetCastTime() const {
    return TimeAtAttackSpeed(*this, &KM_SO_Attack::CastTime);
}

float Combatant::GetAttackAnimTime() const {
    return TimeAtAttackSpeed(*this, &KM_SO_Attack::AttackAnimTime);
}

float Combatant::GetAttackCooldown() const {
    return TimeAtAttackSpeed(*this, &KM_SO_Attack::AttackCooldown);
}

// Not a plain getter: each call spends a charge of each on-hit mod, so call it once per attack.
// Without an attack it returns early and no charge is lost.
std::vector<KM_SO_AttackEffect*> Combatant::GetOnHitAttackEffects() {
    const KM_SO_Attack* attack = GetAttackBehavior();
    if (!attack) return {};
    return WithChargedEffects(attack->OnHitEffects(), m_OnHitAttackEffectMods);
}

std::vector<KM_SO_AttackEffect*> Combatant::GetOnTargetKilledAttackEffects() {
    const KM_SO_Attack* attack = GetAttackBehavior();
    if (!attack) return {};
    return WithChargedEffects(attack->OnTargetKilledEffects(), m_OnTargetKilledAttackEffectMods);
}

std::vector<KM_SO_AttackEffectRange*> Combatant::GetAttackEffectRanges() const {
    const KM_SO_Attack* attack = GetAttackBehavior();
    if (!attack) return {};
    return attack->AttackEffectRanges();
}

// Call it repeatedly while the target is to be attacked; one call advances at most one of rest and
// cast. With 3 attacks before rest, the call after the third completed attack clears the count and
// loads the rest time.
void Combatant::Attack(float elapsedTime, KM_IDamageable& target, KM_SO_Attack& attackBehavior) {
    // An equality: with no attacks before rest and a rest time, the attacker rests without end.
    if (m_AttackCountBeforeRestCounter == GetAttackCountBeforeRest()) {
        m_AttackCountBeforeRestCounter = 0;
        m_RestTimeCounter = GetRestTime();
    }
    // The call that uses up the rest still returns. Cooldown can run down meanwhile, so the two
    // pauses overlap instead of adding up.
    if (m_RestTimeCounter > 0) {
        m_RestTimeCounter -= elapsedTime;
        return;
    }
    if (m_AttackCooldownCounter > 0) return;
    if (m_CastTimeCounter > 0) {
        // The call that uses up the cast does not start the sequence; the next one does.
        m_CastTimeCounter -= elapsedTime;
    } else if (!m_IsAttackSequenceCalled) {
        // Set before StartAttack, so that a sequence which completes within the call can clear it
        // again through OnAttackCompleted. Until it is cleared, further calls start nothing.
        m_IsAttackSequenceCalled = true;
        StartAttack(target, attackBehavior);
    }
}

void Combatant::StartAttack(KM_IDamageable& target, KM_SO_Attack& attackBehavior) {
    attackBehavior.PlayAttackSequence(*this, target);
}

void Combatant::OnAttackCompleted() {
    ++m_AttackCountBeforeRestCounter;
    // Attack leaves the cast alone while a cooldown is left, so the two follow each other: 1 s and
    // 0.5 s put the next sequence about 1.5 s away. Both use the attack speed in force now.
    m_AttackCooldownCounter = GetAttackCooldown();
    m_CastTimeCounter = GetCastTime();
    m_IsAttackSequenceCalled = false;
}

void Combatant::UpdateAttackCooldown(float elapsedTime) {
    if (m_AttackCooldownCounter > 0) m_AttackCooldownCounter -= elapsedTime;
}

void Combatant::ResetCastTime() {
    m_CastTimeCounter = GetCastTime();
}

void Combatant::ResetAttackCycle() {
    m_CastTimeCounter = GetCastTime();
    m_AttackCooldownCounter = 0;
    m_AttackCountBeforeRestCounter = 0;
    m_RestTimeCounter = 0;
    m_IsAttackSequenceCalled = false;
}
