/*
 * Runs an ability as data: the asset holds a list of conditions and a list of effects, and keeps
 * no running state of its own. That state sits in the KM_AbilityController, which asks
 * IsRequirementsMeets on each update, then calls StartEffects when the answer turns to yes,
 * UpdateEffects while it stays so and EndEffects when it turns to no.
 */
#include "battle/units/ability.h"

#include "battle/units/ability_controller.h"
#include "battle/units/unit.h"

REGISTER_TYPE(KM_SO_Ability);

void KM_SO_AbilityCondition::Describe(Fields& fields) {
    fields("newAssetName", newAssetName);
}

void KM_SO_AbilityEffect::Describe(Fields& fields) {
    fields("newAssetName", newAssetName);
}

void KM_SO_AbilityEffect::OnStart(KM_Unit& user, KM_AbilityController& controller) {
    // The flag goes up before Invoke, so an EndAbility reached from inside the effect is not
    // turned away as never started.
    controller.SetIsAbilityInvoked(true);
    Invoke(user);
    controller.SetLastTimeSinceAbilityInvoked(0);
}

void KM_SO_Ability::Describe(Fields& fields) {
    fields("m_AbilityID", m_AbilityID)("m_AbilityName", m_AbilityName)("m_Description", m_Description);
    fields("m_RequirementList", m_RequirementList)("m_EffectList", m_EffectList);
    fields("m_InvokeOnDead", m_InvokeOnDead)("m_AbilityVfx", m_AbilityVfx);
}

void KM_SO_Ability::InitializeData(std::string id, std::string name, std::string desc,
                                   std::vector<KM_SO_AbilityCondition*> requirements,
                                   std::vector<KM_SO_AbilityEffect*> effects) {
    m_AbilityID = std::move(id);
    m_AbilityName = std::move(name);
    m_Description = std::move(desc);
    m_RequirementList = std::move(requirements);
    m_EffectList = std::move(effects);
}

// A dead user fails before any condition is asked, unless m_InvokeOnDead is set. An empty
// requirement list counts as met.
bool KM_SO_Ability::IsRequirementsMeets(KM_Unit& user, float lastTimeSinceAbilityInvoked) const {
    if (user.IsDead() && !m_InvokeOnDead) return false;
    return std::ranges::all_of(m_RequirementList, [&](KM_SO_AbilityCondition* requirement) {
        return requirement->IsConditionMeet(user, lastTimeSinceAbilityInvoked);
    });
}

void KM_SO_Ability::StartEffects(KM_Unit& user, KM_AbilityController& controller) const {
    for (KM_SO_AbilityEffect* effect : m_EffectList) effect->OnStart(user, controller);
}

void KM_SO_Ability::UpdateEffects(KM_Unit& user) const {
    for (KM_SO_AbilityEffect* effect : m_EffectList) effect->OnUpdate(user);
}

void KM_SO_Ability::EndEffects(KM_Unit& user) const {
    for (KM_SO_AbilityEffect* effect : m_EffectList) effect->OnEnd(user);
}
