#pragma once

#include "core/framework/money.h"
#include "engine/engine.h"

class KM_SO_CardData;
class KM_SO_DeckData;
class KM_SO_DrawBehavior;
class KM_SO_GlobalDataRequirement;
class KM_SO_MulliganParameter;
class KM_SO_RelicData;

/// A hero with whom a run starts. Every `level` here is an index from 0; progress itself lives in the profile.
class KM_SO_CommanderData final : public Asset {
public:
    struct CommanderDeck {
        void Describe(Fields& fields);

        int level = 0;
        KM_SO_DeckData* deck = nullptr;
    };

    struct CommanderRelic {
        void Describe(Fields& fields);

        int level = 0;
        KM_SO_RelicData* relicData = nullptr;
    };

    /// Cards and relics that join the draft pools.
    struct CommanderUnlockableDraft {
        void Describe(Fields& fields);

        int level = 0;
        std::vector<KM_SO_CardData*> cardDataList;
        std::vector<KM_SO_RelicData*> relicDataList;
    };

    void Describe(Fields& fields) override;

    const std::vector<CommanderDeck>& GetCommanderDeckList() const { return commanderDeckList; }
    const std::vector<CommanderRelic>& GetCommanderRelicList() const { return commanderRelicList; }
    const std::vector<CommanderUnlockableDraft>& GetCommanderUnlockableDraftList() const { return commanderDraftList; }
    /// What exactly that level unlocks.
    std::vector<CommanderDeck> GetCommanderDecksAtLevel(int level) const;
    std::vector<CommanderRelic> GetCommanderRelicsAtLevel(int level) const;
    std::vector<CommanderUnlockableDraft> GetCommanderUnlockablesDraftAtLevel(int level) const;
    /// The first requirement alone decides.
    bool IsUnlocked() const;

    bool isPlayable = false;
    std::string commanderID;
    std::string commanderName;
    KM_ResourceType resourceType = KM_ResourceType::Hero;
    int heroPrice = 0;  ///< In diamonds.
    int heroProfit = 0;
    std::string heroDescription;
    KM_SO_MulliganParameter* m_MulliganParameter = nullptr;
    KM_SO_DrawBehavior* m_DrawBehavior = nullptr;
    int m_StartingHealth = 2000;
    int m_StartingSouls = 100;
    int m_StartingMana = 0;
    float m_BaseManaGenerationRate = 0;  ///< Seconds between two yields of the player's base.
    int m_BaseManaPerGeneration = 0;
    float m_VillageManaGenerationRate = 0;
    int m_VillageManaPerGeneration = 0;
    int m_CardHandSize = 0;
    std::vector<CommanderDeck> commanderDeckList;
    std::vector<CommanderRelic> commanderRelicList;
    std::vector<CommanderUnlockableDraft> commanderDraftList;
    std::vector<KM_SO_GlobalDataRequirement*> unlockingRequirements;
};
