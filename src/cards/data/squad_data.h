#pragma once

#include "battle/units/squad_member.h"
#include "cards/data/card_data.h"
#include "core/framework/min_max.h"

class KM_SO_Ability;
class KM_SO_Factions;
class KM_SO_UnitArchetype;

/// A card that sends a squad of units. Its totals weigh each member's value by the member's count.
class KM_SO_SquadData final : public KM_SO_CardData {
public:
    void Describe(Fields& fields) override;
    KM_CardType CardType() const override { return KM_CardType::SQUAD; }
    std::string GetCardName(const std::string& languageCode = "") const override;
    std::string GetCardDesc() const override;
    /// Also appends a member with an independent copy of the source's first unit.
    void CopyCardData(const KM_SO_CardData& source) override;
    CardList UpgradeSources() const override;

    int GetMemberCount() const;
    float GetTotalHealth() const;
    float GetTotalArmor() const;
    KM_MinMax GetTotalDamage() const;
    float GetTotalAttackSpeed() const;
    int GetTotalHitsPerAttack() const;
    float GetTotalMoveSpeed() const;
    float GetTotalCriticalChance() const;
    float GetTotalAttackRange() const;
    /// One unit's share of a total; 0 for a squad without members.
    float PerMember(float total) const;
    /// The share of an attack's duration that its animation takes, averaged over the squad.
    float GetAverageAttackAnimTime() const;
    bool IsContainTowerUnits() const;
    /// The members' abilities, each once, in order of first appearance.
    std::vector<KM_SO_Ability*> DistinctAbilities() const;

    /// Sets the count of the first member entry.
    void SetMemberCount(int count);
    /// Takes the first unit's head, or failing that its body, as the card's icon.
    void GetIconFromUnitSprite();

    int ExpToLevelUp() const { return m_ExpToLevelUp; }
    void SetExpToLevelUp(int value) { m_ExpToLevelUp = value; }
    float TrainingTime() const { return m_TrainingTime; }
    void SetTrainingTime(float value) { m_TrainingTime = value; }
    KM_SO_UnitArchetype* Archetype() const { return m_Archetype; }
    void SetArchetype(KM_SO_UnitArchetype* value) { m_Archetype = value; }
    KM_SO_Factions* Faction() const { return m_Faction; }
    void SetFaction(KM_SO_Factions* value) { m_Faction = value; }
    std::vector<KM_SO_SquadData*>& SquadUpgradeFrom() { return m_SquadUpgradeFrom; }
    const std::vector<KM_SO_SquadData*>& SquadUpgradeFrom() const { return m_SquadUpgradeFrom; }
    void SetSquadUpgradeFrom(std::vector<KM_SO_SquadData*> value) { m_SquadUpgradeFrom = std::move(value); }
    std::vector<KM_SO_SquadData*>& SquadUpgradeChoiceData() { return m_SquadUpgradeChoiceData; }
    const std::vector<KM_SO_SquadData*>& SquadUpgradeChoiceData() const { return m_SquadUpgradeChoiceData; }
    void SetSquadUpgradeChoiceData(std::vector<KM_SO_SquadData*> value) { m_SquadUpgradeChoiceData = std::move(value); }
    std::vector<KM_SquadMember>& SquadMembers() { return m_SquadMembers; }
    const std::vector<KM_SquadMember>& SquadMembers() const { return m_SquadMembers; }
    void SetSquadMembers(std::vector<KM_SquadMember> value) { m_SquadMembers = std::move(value); }

private:
    CardList UpgradeChoices() const override;

    int m_ExpToLevelUp = 0;
    float m_TrainingTime = 0;
    KM_SO_UnitArchetype* m_Archetype = nullptr;
    KM_SO_Factions* m_Faction = nullptr;
    std::vector<KM_SO_SquadData*> m_SquadUpgradeFrom;
    std::vector<KM_SO_SquadData*> m_SquadUpgradeChoiceData;
    std::vector<KM_SquadMember> m_SquadMembers;
};
