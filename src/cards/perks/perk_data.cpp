/*
 * Holds what a perk is made of and passes the controller's calls on to its effects. It keeps no
 * running state, so several controllers can share one asset.
 */
#include "cards/perks/perk_data.h"

#include "cards/perks/perk_condition.h"
#include "cards/perks/perk_effect.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_PerkData);

void KM_SO_PerkData::Describe(Fields& fields) {
    fields("m_PerkID", m_PerkID)("m_PerkName", m_PerkName)("m_PerkIcon", m_PerkIcon)("m_PerkDesc", m_PerkDesc);
    fields("m_IsStackable", m_IsStackable)("m_RequirementList", m_RequirementList);
    fields("m_PerkEffectList", m_PerkEffectList);
    fields("m_UpdateEffects", m_UpdateEffects)("m_PerkUpdateTick", m_PerkUpdateTick);
}

void KM_SO_PerkData::OnLoaded() {
    if (m_PerkID.empty()) {
        // Gives perks without an id distinct names to be told apart by, since KM_SO_PerkPersistent
        // finds copies by comparing ids.
        m_PerkID = Name();
    }
}

bool KM_SO_PerkData::IsRequirementsMeets(const KM_PerkController& perkController) const {
    // An empty list counts as met, so a perk without conditions starts on its first update.
    return std::ranges::all_of(m_RequirementList, [&](const KM_SO_PerkCondition* condition) {
        return condition->IsConditionMeet(perkController);
    });
}

void KM_SO_PerkData::StartPerkEffects(KM_PerkController& perkController) const {
    for (KM_SO_PerkEffect* effect : m_PerkEffectList) {
        effect->OnStart(perkController);
    }
}

void KM_SO_PerkData::UpdatePerkEffects(KM_PerkController& perkController) const {
    for (KM_SO_PerkEffect* effect : m_PerkEffectList) {
        effect->OnUpdate(perkController);
    }
}

void KM_SO_PerkData::EndPerkEffects(KM_PerkController& perkController) const {
    // Runs in list order, the same as the start, not in reverse.
    for (KM_SO_PerkEffect* effect : m_PerkEffectList) {
        effect->OnEnd(perkController);
    }
}
