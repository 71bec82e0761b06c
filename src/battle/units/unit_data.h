/*
 * Describes kinds of units as shared assets, apart from the single soldiers built from them. A
 * KM_Unit keeps a pointer to one KM_SO_UnitData and reads its first state, abilities, flags and
 * death behaviour there, while health, targets and side live in the unit. A change made through a
 * setter is therefore seen by the units of that kind the next time they read the value. The
 * database gathers these assets in one list. Pointers here are plain, and nothing in these classes
 * deletes them.
 */
#pragma once

#include "battle/units/stat.h"

// Declarations are enough for types held by pointer; stat.h is included because KM_UnitStats is
// held by value.
class AnimationSet;
class AudioClip;
class KM_SO_Ability;
class KM_SO_AttackAnim;
class KM_SO_Factions;
class KM_SO_State;
class KM_SO_UnitAttack;
class KM_SO_UnitDead;
class Sprite;

/// Larger units wear their bar higher.
enum class KM_UnitSizeGroup { SMALL, MEDIUM, LARGE, VERY_LARGE };

// Carries nothing but its name; unit data points to it, so several kinds can share one.
class KM_SO_UnitArchetype final : public Asset {
public:
    void Describe(Fields& fields) override;
    void InitData(std::string name) { m_ArchetypeName = std::move(name); }
    const std::string& ArchetypeName() const { return m_ArchetypeName; }

private:
    std::string m_ArchetypeName;
};

/// What every unit of one kind is made from. Any sprite may be missing; docs/units.md describes the rig.
class KM_SO_UnitData final : public Asset {
public:
    using KM_UnitSizeGroup = ::KM_UnitSizeGroup;

    void Describe(Fields& fields) override;
    const std::string& UnitId() const { return m_UnitId; }
    void SetUnitId(std::string value) { m_UnitId = std::move(value); }
    int Tier() const { return m_Tier; }
    void SetTier(int value) { m_Tier = value; }
    const std::string& UnitName() const { return m_UnitName; }
    void SetUnitName(std::string value) { m_UnitName = std::move(value); }
    KM_SO_UnitArchetype* Archetype() const { return m_Archetype; }
    void SetArchetype(KM_SO_UnitArchetype* value) { m_Archetype = value; }
    KM_SO_Factions* Faction() const { return m_Faction; }
    void SetFaction(KM_SO_Factions* value) { m_Faction = value; }
    KM_UnitSizeGroup UnitSize() const { return m_UnitSize; }
    void SetUnitSize(KM_UnitSizeGroup value) { m_UnitSize = value; }
    // Puts the unit on the boss layer, makes it immune to Convert and has its death counted and
    // located in its runtime set.
    bool IsBoss() const { return m_IsBoss; }
    void SetIsBoss(bool value) { m_IsBoss = value; }
    // A tower shares the boss layer and occupies a grid cell from Init until its death sequence
    // completes.
    bool IsTower() const { return m_IsTower; }
    void SetIsTower(bool value) { m_IsTower = value; }
    // Writing through this overload changes the base stats of the whole kind; changes for one unit
    // belong in the modifier lists given to Init.
    KM_UnitStats& UnitStats() { return m_UnitStats; }
    const KM_UnitStats& UnitStats() const { return m_UnitStats; }
    // Entered on Init and again whenever a unit changes sides by conversion.
    KM_SO_State* UnitBehavior() const { return m_UnitBehavior; }
    void SetUnitBehavior(KM_SO_State* value) { m_UnitBehavior = value; }
    KM_SO_UnitAttack* NormalAttackBehavior() const { return m_NormalAttackBehavior; }
    void SetNormalAttackBehavior(KM_SO_UnitAttack* value) { m_NormalAttackBehavior = value; }
    std::vector<KM_SO_Ability*>& Abilities() { return m_Abilities; }
    const std::vector<KM_SO_Ability*>& Abilities() const { return m_Abilities; }
    KM_SO_UnitDead* DeadBehavior() const { return m_DeadBehavior; }
    void SetDeadBehavior(KM_SO_UnitDead* value) { m_DeadBehavior = value; }
    float RendererScale() const { return m_RendererScale; }
    void SetRendererScale(float value) { m_RendererScale = value; }
    Sprite* HeadSprite() const { return m_HeadSprite; }
    void SetHeadSprite(Sprite* value) { m_HeadSprite = value; }
    Sprite* HeadBackSprite() const { return m_HeadBackSprite; }
    void SetHeadBackSprite(Sprite* value) { m_HeadBackSprite = value; }
    Sprite* BodySprite() const { return m_bodySprite; }
    void SetBodySprite(Sprite* value) { m_bodySprite = value; }
    Sprite* BodyBackSprite() const { return m_BodyBackSprite; }
    void SetBodyBackSprite(Sprite* value) { m_BodyBackSprite = value; }
    Sprite* ArmLSprite() const { return m_ArmLSprite; }
    void SetArmLSprite(Sprite* value) { m_ArmLSprite = value; }
    Sprite* ArmRSprite() const { return m_ArmRSprite; }
    void SetArmRSprite(Sprite* value) { m_ArmRSprite = value; }
    KM_SO_AttackAnim* AttackAnim() const { return m_AttackAnim; }
    void SetAttackAnim(KM_SO_AttackAnim* value) { m_AttackAnim = value; }
    AnimationSet* AnimController() const { return m_AnimController; }
    void SetAnimController(AnimationSet* value) { m_AnimController = value; }
    std::vector<AudioClip*>& SpawnSfxList() { return m_SpawnSfxList; }
    const std::vector<AudioClip*>& SpawnSfxList() const { return m_SpawnSfxList; }
    /// Squads arrive silently, whatever the list holds.
    AudioClip* SpawnSfx() const { return nullptr; }

private:
    // Compared with fixed ids for the tutorial soldier and the boss achievements, so a changed id
    // no longer matches there.
    std::string m_UnitId;
    int m_Tier = 0;
    std::string m_UnitName;
    KM_SO_UnitArchetype* m_Archetype = nullptr;
    KM_SO_Factions* m_Faction = nullptr;
    KM_UnitSizeGroup m_UnitSize = KM_UnitSizeGroup::SMALL;
    bool m_IsBoss = false;
    bool m_IsTower = false;
    KM_UnitStats m_UnitStats;
    /// The first state of its behaviour graph.
    KM_SO_State* m_UnitBehavior = nullptr;
    KM_SO_UnitAttack* m_NormalAttackBehavior = nullptr;
    std::vector<KM_SO_Ability*> m_Abilities;
    // KM_Unit calls through it without a null check, so it must be set before a unit of this kind
    // dies.
    KM_SO_UnitDead* m_DeadBehavior = nullptr;
    float m_RendererScale = 1;
    Sprite* m_HeadSprite = nullptr;
    Sprite* m_HeadBackSprite = nullptr;
    Sprite* m_bodySprite = nullptr;
    Sprite* m_BodyBackSprite = nullptr;
    Sprite* m_ArmLSprite = nullptr;
    Sprite* m_ArmRSprite = nullptr;
    KM_SO_AttackAnim* m_AttackAnim = nullptr;
    AnimationSet* m_AnimController = nullptr;
    std::vector<AudioClip*> m_SpawnSfxList;
};

// Gives out its list by mutable reference, so callers can add or remove entries directly. Entries
// can be null until CleanUnitDatabase has run.
class KM_SO_UnitDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    std::vector<KM_SO_UnitData*>& GetUnitDataList() { return unitListDatabase; }
    /// Drops missing entries.
    void CleanUnitDatabase();

private:
    std::string unitDataFolderPath;
    std::vector<KM_SO_UnitData*> unitListDatabase;
};
