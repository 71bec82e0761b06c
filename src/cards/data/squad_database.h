/*
 * Declares the card database for the squad type, extended with lists of abilities, attack
 * animations, effect ranges and projectile templates. Const getters search those public lists by
 * key or return the keys, and Describe names the lists as fields.
 */
#pragma once

#include "cards/data/card_database.h"

// Forward declarations are enough here because the header only handles pointers to these types.
class KM_SO_Ability;
class KM_SO_AttackAnim;
class KM_SO_AttackEffectRange;
class KM_SO_AttackMotion;

/// The squad cards, and the parts from which modules put their own squads together.
class KM_SO_SquadDatabase final : public KM_SO_CardDatabase {
public:
    void Describe(Fields& fields) override;

    KM_SO_Ability* GetAbilityByID(const std::string& id) const;
    KM_SO_Ability* GetAbilityByName(const std::string& name) const;
    std::vector<std::string> GetAbilityNameStringList() const;
    KM_SO_AttackAnim* GetAttackAnimByID(const std::string& id) const;
    std::vector<std::string> GetAttackAnimIDStringList() const;
    KM_SO_AttackEffectRange* GetAttackEffectRangeByID(const std::string& id) const;
    std::vector<std::string> GetAttackEffectIDStringList() const;
    /// A projectile's id is the name of its template's root object.
    Ref<SceneObject> GetProjectilePrefabByID(const std::string& id) const;
    std::vector<std::string> GetProjectilePrefabIDList() const;

    std::string abilitySOFolderPath;
    std::string projectilePrefabFolderPath;
    // The lists hold raw pointers that this class never deletes.
    std::vector<KM_SO_Ability*> squadAbilityList;
    std::vector<KM_SO_AttackAnim*> squadAttackAnimList;
    std::vector<KM_SO_AttackEffectRange*> attackEffectRangeList;
    std::vector<Ref<SceneObject>> projectilePrefabList;
    // Both motions are null until something sets them.
    KM_SO_AttackMotion* projectileMotion_Direct = nullptr;
    KM_SO_AttackMotion* projectileMotion_Parabolic = nullptr;

private:
    KM_CardType CardType() const override { return KM_CardType::SQUAD; }
};
