/*
 * Implements the spell card as a list of effects and a list of targeting rules that it puts to
 * work at a point of the map. A caller can test the point with IsPointTargetable, preview it with
 * MarkTargetInRadius and strike with ActivateSpell; none of these calls the others, so the order
 * is up to the caller. The rest supplies what the card base class asks of each kind of card: its
 * texts, its upgrade links and a way to copy itself.
 */
#include "cards/data/spell_data.h"

#include "cards/spells/spell_effect.h"
#include "cards/spells/spell_targeting.h"
#include "core/shell/localizer.h"
#include "engine/audio/audio.h"

REGISTER_TYPE(KM_SO_SpellData);

void KM_SO_SpellData::Describe(Fields& fields) {
    KM_SO_CardData::Describe(fields);
    fields("m_IsDamagingSpell", m_IsDamagingSpell);
    fields("m_SpellEffects", m_SpellEffects)("m_SpellTargetings", m_SpellTargetings);
    fields("m_MagicCirclePrefab", m_MagicCirclePrefab)("m_VisualEffectPrefab", m_VisualEffectPrefab);
    fields("m_SpellSfx", m_SpellSfx);
    fields("m_SpellUpgradeFrom", m_SpellUpgradeFrom)("m_SpellUpgradeChoiceData", m_SpellUpgradeChoiceData);
}

std::string KM_SO_SpellData::GetCardName(const std::string& languageCode) const {
    // The language code matters only for module cards; the localizer is asked by card ID alone.
    return isMod ? ModName(languageCode) : KM_Localizer::GetSpellName(CardID());
}

std::string KM_SO_SpellData::GetCardDesc() const {
    return isMod ? ModDesc() : KM_Localizer::GetSpellDescription(CardID());
}

void KM_SO_SpellData::CopyCardData(const KM_SO_CardData& source) {
    // The cast throws std::bad_cast if the source is not a spell. It comes first so that a wrong
    // source leaves this card untouched.
    const auto& spell = dynamic_cast<const KM_SO_SpellData&>(source);
    KM_SO_CardData::CopyCardData(source);
    m_IsDamagingSpell = spell.m_IsDamagingSpell;
    // Copies the pointers and not the effects, so both cards then share the same effect and
    // targeting objects. The upgrade links are not copied here.
    m_SpellEffects = spell.m_SpellEffects;
    m_SpellTargetings = spell.m_SpellTargetings;
    m_SpellSfx = spell.m_SpellSfx;
    m_MagicCirclePrefab = spell.m_MagicCirclePrefab;
    m_VisualEffectPrefab = spell.m_VisualEffectPrefab;
}

CardList KM_SO_SpellData::UpgradeSources() const {
    // The iterator pair builds a new list of the same cards seen as their base type, so changing
    // the result leaves the spell's own links alone.
    return {m_SpellUpgradeFrom.begin(), m_SpellUpgradeFrom.end()};
}

CardList KM_SO_SpellData::UpgradeChoices() const {
    return {m_SpellUpgradeChoiceData.begin(), m_SpellUpgradeChoiceData.end()};
}

void KM_SO_SpellData::ActivateSpell(const Vec3& point) {
    // Entries must not be null. A spell without effects does nothing.
    for (KM_SO_SpellEffect* effect : m_SpellEffects) {
        effect->InvokeEffect(point);
    }
}

void KM_SO_SpellData::MarkTargetInRadius(const Vec3& point) {
    if (!m_SpellEffects.empty()) {
        m_SpellEffects.front()->MarkTargetsInRadius(point);
    }
}

float KM_SO_SpellData::GetSpellRadius() const {
    if (m_SpellEffects.empty()) {
        return 0;
    }
    // Starting from the first effect is why the empty list is handled above. Radii of 3, 5 and 4
    // give 5.
    float radius = m_SpellEffects.front()->GetRadius();
    for (const KM_SO_SpellEffect* effect : m_SpellEffects) {
        radius = std::max(radius, effect->GetRadius());
    }
    return radius;
}

bool KM_SO_SpellData::IsPointTargetable(const Vec3& point) {
    bool targetable = true;
    for (KM_SO_SpellTargeting* rule : m_SpellTargetings) {
        // The call stands left of && on purpose: swapped, a false result so far would skip the
        // remaining rules. With no rules, any point is targetable.
        targetable = rule->IsPointTargetable(point) && targetable;
    }
    return targetable;
}
