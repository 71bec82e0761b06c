#pragma once

#include "engine/engine.h"

class KM_SO_CardData;
class KM_SO_RelicData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;
enum class KM_CardType;

/// The list of rewards after a battle or a passage: the player takes them line by line, or converts them into souls.
class KM_WorldMapRewardUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void ResetRewardUI();
    /// The action runs once, when every line has been taken or converted.
    void ShowRewardUI(Action actionAfterTakingReward);
    /// Takes the next forced line, or closes the window when no line is left.
    void CheckRemainingOptions();
    /// Converts the open lines and closes the window.
    void SkipReward();
    void RunFirstButtonInList();
    void RunButtonInListByIndex(int buttonIndex);
    int GetPotentialSoulRewardAmount() const;
    /// The number of lines added since the last reset.
    int CurrentSpawnedButtonIndex() const { return m_CurrentSpawnedButtonIndex; }

    /// Each of these adds one line, whose click runs `buttonAction`.
    void AddCardReward(KM_SO_CardData* cardData, bool forced, Action buttonAction);
    void AddSquadReward(KM_SO_SquadData* squadData, bool forced, Action buttonAction);
    void AddSpellReward(KM_SO_SpellData* spellData, bool forced, Action buttonAction);
    void AddUtilityReward(KM_SO_UtilityCardData* utilityData, bool forced, Action buttonAction);
    void AddRelicReward(KM_SO_RelicData* relicData, bool forced, Action buttonAction);
    void AddCardDrafting(int soulReward, Action buttonAction);
    void AddSquadDrafting(const std::vector<KM_SO_CardData*>& cardDataList, bool forced, Action buttonAction);
    void AddSpellDrafting(const std::vector<KM_SO_CardData*>& cardDataList, bool forced, Action buttonAction);
    void AddUtilityDrafting(const std::vector<KM_SO_CardData*>& cardDataList, bool forced, Action buttonAction);
    void AddRelicDrafting(int soulReward, Action buttonAction);
    void AddHealthReward(int healthAmount, bool forced, Action buttonAction);
    void AddSoulsReward(int soulsAmount, bool forced, Action buttonAction);
    void AddRandomCardLevelup(KM_CardType cardType, Action buttonAction);
    void AddChosenCardLevelup(KM_CardType cardType, Action buttonAction);

private:
    int m_CurrentSpawnedButtonIndex = 0;
};
