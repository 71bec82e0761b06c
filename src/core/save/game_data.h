#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/card_save_data.h"
#include "engine/engine.h"

struct KM_MapNodeConfigurationData;
class KM_Node;
struct KM_NodeData;
class KM_SO_GlobalStatsMod;
class KM_SO_RelicData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;
struct KM_TextContent;
enum class KM_GameMode;

/// The record of one run. Its fields are saved under their own names.
class KM_GameData {
public:
    struct ModuleData {
        int moduleOrder = 0;
        std::string moduleId;

        void Describe(Fields& fields);
    };

    /// The nodes of one row of the map, without its gaps.
    struct NodeDataColumn {
        std::vector<std::shared_ptr<KM_NodeData>> nodeDataList;

        void Describe(Fields& fields);
    };

    /// Indexed [row][column]; a gap is null.
    using NodeGrid = std::vector<std::vector<std::shared_ptr<KM_NodeData>>>;

    static constexpr const char* DEFAULT_SKIN_ID = "skin_001";

    std::string saveDataName;
    std::string originalVersionNumber;
    std::string versionNumber;
    /// 1 for a new run, and one more for each node passed.
    int worldLevel = 0;
    std::vector<ModuleData> dlcModuleList;
    std::vector<ModuleData> modModuleList;
    std::string commanderID;
    int souls = 0;
    /// Both without the modifiers: use `Health` and `MaxHealth`.
    int health = 0;
    int maxHealth = 0;
    int ascensionLevel = 0;
    std::string commanderSkinID = DEFAULT_SKIN_ID;
    bool showTutorial = false;
    std::string startingEventPassage;
    KM_GameMode gameMode{};
    std::string currentScenarioID;
    std::shared_ptr<KM_TextContent> currentScenarioTitleTextContent;
    /// Both count from 1.
    int currentSectorNum = 1;
    int currentSectorDataIndex = 0;
    /// The sector whose map `currentNodeDataList` holds.
    int mapDataSectorNum = 0;
    int eliteEventEncountered = 0;
    std::vector<KM_SquadSaveData> m_SquadSaveData;
    std::vector<KM_SpellSaveData> m_SpellSaveData;
    std::vector<KM_UtilitySaveData> m_UtilitySaveData;
    std::vector<KM_RelicSaveData> m_RelicSaveData;
    std::shared_ptr<KM_MapNodeConfigurationData> mapNodeConfigurationData;
    /// Absent until the first map is stored; empty between sectors.
    std::optional<std::vector<NodeDataColumn>> currentNodeDataList;
    std::vector<std::string> seenRandomEvents;
    std::vector<std::string> seenBattleEvents;
    std::string lastBattleID;
    std::string lastMapID;
    /// Column and row; (-1, -1) before the first node of a sector.
    Vec2 lastNodePosition{-1, -1};
    int randomSeed = -1;
    bool interactedWithNode = false;
    std::vector<Vec2> passedNodes;
    int passedNodesCount = 0;
    int mapWidth = 0;
    int mapHeight = 0;
    float m_PlayTime = 0;
    int m_BattleAmount_Count = 0;
    int m_WinBattleAmount_Count = 0;
    int m_RestAmount_Count = 0;
    int m_UpgradesDone_Count = 0;
    std::string m_ChosenStartingRelicID;
    std::string m_ChosenStartingDeckName;
    std::vector<std::string> m_UnlockedDraftableSquadCardId;
    std::vector<std::string> m_UnlockedDraftableSpellCardId;
    std::vector<std::string> m_UnlockedDraftableUtilityCardId;
    std::vector<std::string> m_UnlockedDraftableRelicCardId;
    std::vector<std::string> m_DraftedSquadCardId;
    std::vector<std::string> m_DraftedSpellCardId;
    std::vector<std::string> m_DraftedUtilityCardId;
    int lastDeckCardAcquiredOrderNumber = 0;
    /// Attached when the record becomes current; never saved.
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
    bool isSurrendered = false;
    bool isCampaignWin = false;

    void Describe(Fields& fields);

    int Health() const;
    void SetHealth(int value);
    int MaxHealth() const;
    void SetMaxHealth(int value);
    void AddHealth(int amount);
    /// A gain also heals by as much.
    void AddMaxHealth(int amount);
    void AddSouls(int amount);

    std::string GetCommanderSkinID() const { return commanderSkinID.empty() ? DEFAULT_SKIN_ID : commanderSkinID; }
    void SetCommanderSkinID(std::string skinID) { commanderSkinID = std::move(skinID); }
    int GetAscensionLevel() const { return ascensionLevel; }
    void SetAscensionLevel(int level) { ascensionLevel = level; }
    std::vector<std::string> GetDLCModuleList() const;
    std::vector<std::string> GetModModuleList() const;

    // Every record made by adding, upgrading or replacing gets the next acquisition number as its unique id.
    // An id that matches nothing changes nothing.
    void AddSquad(const KM_SO_SquadData* squadData, int seed);
    void AddSpell(const KM_SO_SpellData* spellData, int seed);
    void AddUtility(const KM_SO_UtilityCardData* utilityCardData, int seed);
    void AddRelic(const KM_SO_RelicData* relicData);
    void UpgradeSquad(const std::string& uniqueID, const KM_SO_SquadData* newSquadData);
    void UpgradeSpell(const std::string& uniqueID, const KM_SO_SpellData* newSpellData);
    void UpgradeUtility(const std::string& uniqueID, const KM_SO_UtilityCardData* newUtilityCardData);
    void ReplaceSquadByID(const std::string& oldSquadID, const KM_SO_SquadData* newSquadData);
    void DowngradeSquad(const KM_SO_UnitArchetype* archetype, const KM_SO_SquadData* newSquadData);
    void ReplaceSquadByIndex(int squadIndex, const KM_SO_SquadData* squadData, int seed);
    void AssignMiscDataToSaveData(KM_DeckCardSaveData& record);

    // These remove the last match. The id is copied because it often belongs to the record that goes.
    void DiscardSquadByUniqueId(std::string uniqueID);
    void DiscardSpellByUniqueId(std::string uniqueID);
    void DiscardUtilityByUniqueId(std::string uniqueID);
    void DiscardRelicById(std::string uniqueID);
    void DiscardSquadByCardId(std::string cardID);
    void DiscardSpellByCardId(std::string cardID);
    void DiscardUtilityByCardId(std::string cardID);
    /// At most one card of each kind.
    void DiscardCardByID(std::string cardID);

    /// Null when no card has that id; good until the deck changes. Relics are not searched.
    KM_DeckCardSaveData* GetSaveDataByUniqueID(const std::string& uniqueID);
    KM_SquadSaveData* GetSaveDataWithSameArchetype(const KM_SO_UnitArchetype* archetype);
    bool CheckIfPlayerHaveSquadWithSameArchetype(const KM_SO_UnitArchetype* archetype) const;
    bool CheckIfOwnRelic(const std::string& relicID) const;
    std::vector<KM_SquadSaveData>& GetAllOwnedSquadSaveData() { return m_SquadSaveData; }
    std::vector<KM_SpellSaveData>& GetAllOwnedSpellSaveData() { return m_SpellSaveData; }
    std::vector<KM_UtilitySaveData>& GetAllOwnedUtilitySaveData() { return m_UtilitySaveData; }
    std::vector<KM_RelicSaveData>& GetAllOwnedRelicSaveData() { return m_RelicSaveData; }
    std::vector<std::string> GetAllOwnedSquadId() const;
    std::vector<std::string> GetAllOwnedSpellId() const;
    std::vector<std::string> GetAllOwnedUtilityId() const;
    std::vector<std::string> GetAllOwnedRelicId() const;
    /// Empty when the deck has no squad.
    std::string GetRandomOwnedSquadId() const;
    int GetDeckCardAmount() const;

    void AddSquadToDrafted(const KM_SO_SquadData* squadData);
    void AddSpellToDrafted(const KM_SO_SpellData* spellData);
    void AddUtilityToDrafted(const KM_SO_UtilityCardData* utilityCardData);

    void AddSeenRandomEvents(const std::string& eventID);
    void AddSeenBattleEvents(const std::string& eventID);
    void AddEliteEncountered() { ++eliteEventEncountered; }
    /// Only the endless mode heeds the index; -1 takes the next definition.
    void ChangeSector(int newSectorDataIndex = -1);
    void AddPassedNode(Vec2 nodeIndex);
    void SetLastNodePosition(int x, int y) { lastNodePosition = Vec2(x, y); }
    /// Shares the nodes' records, so later changes to them are saved too.
    void SaveNodeData(const std::vector<std::vector<Ref<KM_Node>>>& nodeArray, int nodeDataSectorNum);
    /// Nothing before the first map was stored, or when the stored one is damaged; no rows between sectors.
    std::optional<NodeGrid> GetNodeData() const;
    /// Null when the player stands on no node.
    std::shared_ptr<KM_NodeData> GetCurrentNodeData() const;

private:
    int HealthModifier() const;
    int WithoutHealthModifier(int value) const;
};
