/*
 * Finds the parts squads are built from by id or name, and lists the keys a caller can ask for.
 * Abilities are matched by their own AbilityID and AbilityName, while animations, effect ranges
 * and projectile templates are matched by NameOf. Lookups and key lists read the same vectors, so
 * a key taken from a list fits the lookup that uses the same accessor.
 */
#include "cards/data/squad_database.h"

#include "battle/combat/attack_anim.h"
#include "battle/combat/attack_effect.h"
#include "battle/combat/attack_motion.h"
#include "battle/units/ability.h"
#include "cards/data/lists.h"

REGISTER_TYPE(KM_SO_SquadDatabase);

using namespace CardLists;

// The base call adds the inherited card database fields; without it only the squad fields would be
// described.
void KM_SO_SquadDatabase::Describe(Fields& fields) {
    KM_SO_CardDatabase::Describe(fields);
    fields("abilitySOFolderPath", abilitySOFolderPath)("projectilePrefabFolderPath", projectilePrefabFolderPath);
    fields("squadAbilityList", squadAbilityList)("squadAttackAnimList", squadAttackAnimList);
    fields("attackEffectRangeList", attackEffectRangeList)("projectilePrefabList", projectilePrefabList);
    fields("projectileMotion_Direct", projectileMotion_Direct);
    fields("projectileMotion_Parabolic", projectileMotion_Parabolic);
}

KM_SO_Ability* KM_SO_SquadDatabase::GetAbilityByID(const std::string& id) const {
    return FindBy(squadAbilityList, &KM_SO_Ability::AbilityID, id);
}

KM_SO_Ability* KM_SO_SquadDatabase::GetAbilityByName(const std::string& name) const {
    return FindBy(squadAbilityList, &KM_SO_Ability::AbilityName, name);
}

// These are names, so they go back to GetAbilityByName and not to GetAbilityByID.
std::vector<std::string> KM_SO_SquadDatabase::GetAbilityNameStringList() const {
    return KeysOf(squadAbilityList, &KM_SO_Ability::AbilityName);
}

KM_SO_AttackAnim* KM_SO_SquadDatabase::GetAttackAnimByID(const std::string& id) const {
    return FindBy(squadAttackAnimList, NameOf, id);
}

// Uses the same NameOf key as GetAttackAnimByID, so each string can be passed back to it.
std::vector<std::string> KM_SO_SquadDatabase::GetAttackAnimIDStringList() const {
    return KeysOf(squadAttackAnimList, NameOf);
}

KM_SO_AttackEffectRange* KM_SO_SquadDatabase::GetAttackEffectRangeByID(const std::string& id) const {
    return FindBy(attackEffectRangeList, NameOf, id);
}

std::vector<std::string> KM_SO_SquadDatabase::GetAttackEffectIDStringList() const {
    return KeysOf(attackEffectRangeList, NameOf);
}

Ref<SceneObject> KM_SO_SquadDatabase::GetProjectilePrefabByID(const std::string& id) const {
    return FindBy(projectilePrefabList, NameOf, id);
}

std::vector<std::string> KM_SO_SquadDatabase::GetProjectilePrefabIDList() const {
    return KeysOf(projectilePrefabList, NameOf);
}
