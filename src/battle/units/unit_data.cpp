/*
 * Registers the three unit asset types, names their members for Fields, and lets the unit database
 * shed its null entries.
 */
#include "battle/units/unit_data.h"

#include "battle/combat/attack.h"
#include "battle/combat/attack_anim.h"
#include "battle/flow/state.h"
#include "battle/units/ability.h"
#include "battle/units/factions.h"
#include "battle/units/unit_dead.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_UnitArchetype);
REGISTER_TYPE(KM_SO_UnitData);
REGISTER_TYPE(KM_SO_UnitDatabase);

void KM_SO_UnitArchetype::Describe(Fields& fields) {
    fields("m_ArchetypeName", m_ArchetypeName);
}

// Each key repeats its member's name, down to the lower-case b of m_bodySprite. Renaming a member
// doesn't require a new key, and anything stored under the old key needs it unchanged.
void KM_SO_UnitData::Describe(Fields& fields) {
    fields("m_UnitId", m_UnitId)("m_Tier", m_Tier)("m_UnitName", m_UnitName);
    fields("m_Archetype", m_Archetype)("m_Faction", m_Faction);
    fields("m_UnitSize", m_UnitSize)("m_IsBoss", m_IsBoss)("m_IsTower", m_IsTower)("m_UnitStats", m_UnitStats);
    fields("m_UnitBehavior", m_UnitBehavior)("m_NormalAttackBehavior", m_NormalAttackBehavior);
    fields("m_Abilities", m_Abilities)("m_DeadBehavior", m_DeadBehavior)("m_RendererScale", m_RendererScale);
    fields("m_HeadSprite", m_HeadSprite)("m_HeadBackSprite", m_HeadBackSprite);
    fields("m_bodySprite", m_bodySprite)("m_BodyBackSprite", m_BodyBackSprite);
    fields("m_ArmLSprite", m_ArmLSprite)("m_ArmRSprite", m_ArmRSprite);
    fields("m_AttackAnim", m_AttackAnim)("m_AnimController", m_AnimController)("m_SpawnSfxList", m_SpawnSfxList);
}

void KM_SO_UnitDatabase::Describe(Fields& fields) {
    fields("unitDataFolderPath", unitDataFolderPath)("unitListDatabase", unitListDatabase);
}

void KM_SO_UnitDatabase::CleanUnitDatabase() {
    // Takes out null pointers only and keeps the others in order; the assets themselves are
    // untouched. Iterators into the list from GetUnitDataList may no longer be valid afterwards.
    std::erase(unitListDatabase, nullptr);
}
