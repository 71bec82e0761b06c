/*
 * Holds a relic's rules and passes the controller's calls on to them: one question to the
 * conditions, and start, update and end to the effects. It keeps no running state, so everything
 * that changes during play belongs to the KM_RelicController handed through. Texts come from the
 * localizer, by translation key for module relics and by relic id for the others.
 */
#include "cards/relics/relic_data.h"

#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_effect.h"
#include "core/shell/localizer.h"
#include "engine/data/terms.h"
#include "engine/render/sprite.h"

namespace {

std::string ModText(const KM_TextContentIdentifier& text) {
    return KM_Localizer::GetTextContentFromPoolAllByLanguage(text.m_TranslationKey, KM_TextContentIdentifier::MOD,
                                                             Terms::Language());
}

}  // namespace

REGISTER_TYPE(KM_SO_RelicData);

// A member without a pair here stays unknown to whatever walks the fields, so a new one has to be
// added to this list too.
void KM_SO_RelicData::Describe(Fields& fields) {
    fields("isMod", isMod)("m_RelicID", m_RelicID)("m_RelicTier", m_RelicTier)("m_RelicName", m_RelicName);
    fields("m_RelicIcon", m_RelicIcon)("m_RelicDesc", m_RelicDesc);
    fields("m_RelicIconSpriteImageID", m_RelicIconSpriteImageID)("m_ActiveTime", m_ActiveTime);
    fields("m_RequirementList", m_RequirementList)("m_RelicEffects", m_RelicEffects);
    fields("m_UpdateEffects", m_UpdateEffects)("m_UpdateTick", m_UpdateTick)("m_EnemyOnlyRelic", m_EnemyOnlyRelic);
    fields("showRelicRequirementTooltip", showRelicRequirementTooltip);
    fields("m_RelicShopCost", m_RelicShopCost)("m_AppearInShop", m_AppearInShop)("m_PoolType", m_PoolType);
    fields("m_CardOwnership", m_CardOwnership)("ownerCommanderID", ownerCommanderID);
    fields("relicNameTextContent_Mod", relicNameTextContent_Mod)("relicDescTextContent_Mod", relicDescTextContent_Mod);
}

void KM_SO_RelicData::OnLoaded() {
    if (m_RelicID.empty()) {
        m_RelicID = Name();
    }
}

// An empty list counts as met, so a relic without conditions may act at once. The check stops at
// the first condition that fails, so later ones are not asked in that call.
bool KM_SO_RelicData::IsRequirementsMeets(const KM_RelicController& relicController) const {
    return std::ranges::all_of(m_RequirementList, [&](const KM_SO_RelicCondition* condition) {
        return condition->IsConditionMeet(relicController);
    });
}

// Effects run in list order, and EndRelicEffects keeps that same order rather than reversing it.
void KM_SO_RelicData::StartRelicEffects(KM_RelicController& relicController) const {
    for (KM_SO_RelicEffect* effect : m_RelicEffects) {
        effect->OnStart(relicController);
    }
}

void KM_SO_RelicData::UpdateRelicEffects(KM_RelicController& relicController) const {
    for (KM_SO_RelicEffect* effect : m_RelicEffects) {
        effect->OnUpdate(relicController);
    }
}

void KM_SO_RelicData::EndRelicEffects(KM_RelicController& relicController) const {
    for (KM_SO_RelicEffect* effect : m_RelicEffects) {
        effect->OnEnd(relicController);
    }
}

// The stored m_RelicName plays no part here; a built-in relic's id doubles as its localizer key.
std::string KM_SO_RelicData::GetRelicName() const {
    return isMod ? ModText(relicNameTextContent_Mod) : KM_Localizer::GetRelicName_Term(m_RelicID);
}

std::string KM_SO_RelicData::GetRelicDesc() const {
    return isMod ? ModText(relicDescTextContent_Mod) : KM_Localizer::GetRelicDescription_Term(m_RelicID);
}

// The condition and effect lists are copied as pointers, so both relics share the same objects and
// a change to one of those shows in both.
void KM_SO_RelicData::CopyRelicData(const KM_SO_RelicData& source) {
    isMod = source.isMod;
    m_RelicIconSpriteImageID = source.m_RelicIconSpriteImageID;
    m_RelicTier = source.m_RelicTier;
    m_PoolType = source.m_PoolType;
    ownerCommanderID = source.ownerCommanderID;
    m_ActiveTime = source.m_ActiveTime;
    m_EnemyOnlyRelic = source.m_EnemyOnlyRelic;
    showRelicRequirementTooltip = source.showRelicRequirementTooltip;
    m_AppearInShop = source.m_AppearInShop;
    m_UpdateEffects = source.m_UpdateEffects;
    m_UpdateTick = source.m_UpdateTick;
    m_RelicShopCost = source.m_RelicShopCost;
    m_RelicEffects = source.m_RelicEffects;
    m_RequirementList = source.m_RequirementList;
}
