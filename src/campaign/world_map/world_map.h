#pragma once

#include "campaign/events/event.h"
#include "core/framework/singleton.h"
#include "core/save/persistents.h"

class KM_GameData;
class KM_MapNodeManager;
class KM_Node;
class KM_SO_BattleData;
class KM_SO_BattleDataList;
class KM_SO_Boss;
class KM_SO_BossDatabase;
class KM_SO_CardData;
class KM_SO_CommanderDatabase;
class KM_SO_CommanderSkinDatabase;
class KM_SO_EnemyArmyDataDatabase;
class KM_SO_GameParameters;
class KM_SO_GlobalStatsMod;
class KM_SO_InitiateGameDataManager;
class KM_SO_NodeTierManager;
class KM_SO_Persistents;
class KM_SO_RelicData;
class KM_SO_RelicDatabase;
class KM_SO_RelicPersistents;
class KM_SO_RewardResultManager;
class KM_SO_SpellDatabase;
class KM_SO_SquadData;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;
class KM_ScenarioDataContainer;
class KM_UpgradePanel;
class KM_WorldMapUI;
class WorldMapView;
enum class KM_CardType;
struct KM_DeckCardSaveData;
struct KM_Scenario;
struct KM_TierRewards;

/// Runs one sector of a run: builds or restores its map, walks the commander from node to node, opens what each node
/// holds, hands battles to the battle scene and grants rewards. Every visit of the scene starts from the run record.
class KM_WorldMap final : public MyTools_GenericSingleton<KM_WorldMap> {
public:
    using EventType = KM_EventPersistents::EVENTTYPE;

    enum class NormalFlowState { WORLD = 0, EVENT = 1, SHOP = 2, REST = 3 };
    enum class SpecialFlowState { NONE = 0, INVENTORY = 1, SETTING = 2 };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    /// The scenario being played; an empty one when the scene was opened without a run.
    const KM_Scenario& Scenario() const;
    /// The seed under the current node's cursor, plus the offset.
    int NodeSeed(int seedOffset = 0) const;

    // The flow of a visit.
    void ChangeNormalState(NormalFlowState newState);
    void ChangeSpecialState(SpecialFlowState newState);
    /// Sets the interface state that belongs to the flow state.
    void ControllerCheckNormalState();
    /// Counts a window over the map as opened (true) or closed. The windows themselves keep taps from the nodes.
    void SetIsMovingToNode(bool isMove);
    bool isMovingToNode = false;
    void SaveGame();
    int GetCurrentSectorNum() const;
    int GetCurrentSectorScenarioDataIndex() const;
    /// Plays the sector's end passage, if it has one, and then changes the sector.
    void EndSector();
    void ChangeSector();
    int GetRandomScenarioDataIndex() const;
    void GameOverLose();
    void PrepareSurrender();

    // Windows over the map.
    void ShowSettingMenu();
    void CloseSettingMenu();
    void OpenInventory();
    void CloseInventory();
    /// Opens the inventory window filled with the run's deck and relics, then runs `act`.
    void InitInventory(Action act);
    void ShowBuffBonus();

    // Travel.
    void MoveToNode(Ref<KM_Node> targetNode, bool ignoreNodeEvent, bool ignoreNodeBattle, bool ignoreNodeShop,
                    bool doMovementAnimation);
    void GoToLastNode();
    /// Starts a passage in the event window, which must exist.
    void StartEvent(const std::string& passageName);
    /// Makes the event window and starts the passage in it.
    void ShowPassage(const std::string& passageName);
    /// Ends a passage: after a battle it grants the rewards or ends the run.
    void EndEvent();
    void SaveGameAfterPassingNode();
    /// Shows the run's health on the navigation bar.
    void SetHealth();
    /// The same for the whole sector.
    KM_Biome::Biome GetRandomBiome() const;

    // Battles. All picks come from the node's seed, so the army that is scouted is the one that is fought.
    void ScoutBattle(const KM_Event::Battle& battle);
    void PrepareBattle(const KM_Event::Battle& battle);
    void StartBattle(EventType battleEventType, const std::string& battleID, const std::string& battleWinEventID,
                     const std::string& battleLoseEventID);
    void SetBattlePersistents();
    KM_SO_BattleData* GetTargetBattleData(EventType battleEventType, const std::string& battleID) const;
    std::vector<KM_SO_RelicData*> GetAllEnemyRelicForCurrentBattle(const KM_SO_BattleData& targetBattleData) const;
    int GetCurrentRandomNodeTier() const;
    int GetCurrentBossNodeTier() const;
    KM_SO_Boss* GetCurrentSectorBossData() const;

    // Rewards. Most add a line to the reward window; a `forced` one is taken at once and cannot be skipped.
    // `randomSeedOffset` is the index of the choice that led to the reward.
    void ResetRewardUI();
    /// Shows the lines added since the reset, if any; the action runs when the window is left.
    void CheckRewardUI(Action actionAfterTakingReward = {});
    const KM_TierRewards& GetTierRewards(EventType eventType, bool useCurrentTier, int tier) const;
    void GetBattleSoulsReward(EventType eventType, bool useCurrentTier, int tier);
    void DraftRandomCards(EventType eventType, bool useCurrentTier, int tier, bool forced);
    void DraftRandomSquad(bool useCurrentTier, int tier, bool forced, int randomSeedOffset);
    void DraftRandomSpell(bool useCurrentTier, int tier, bool forced, int randomSeedOffset);
    void DraftRandomUtility(bool useCurrentTier, int tier, bool forced, int randomSeedOffset);
    void GetRandomSquadByTier(bool useCurrentTier, int tier, bool forced, int randomSeedOffset);
    void GetRandomSpellByTier(bool useCurrentTier, int tier, bool forced, int randomSeedOffset);
    void GetRandomUtilityByCardTier(bool useCurrentTier, int tier, bool forced, int randomSeedOffset);
    void GetRandomCardByDistributionTier(bool useCurrentTier, int tier, bool forced);
    void AcquireSquadById(const std::string& id, bool forced);
    void AcquireSpellById(const std::string& id, bool forced);
    void AcquireUtilityById(const std::string& id, bool forced);
    void DraftRandomRelicByTierRewards(EventType eventType, bool useCurrentTier, int tier, bool forced,
                                       Action afterDraftRelicAction = {});
    /// Without `isReward` these two open the draft at once instead of adding a line.
    void GetRandomRelicByRelicTier(bool isReward, int tier, bool forced, int randomSeedOffset);
    void GetRandomRelicByTierRewards(EventType eventType, bool isReward, bool useCurrentTier, int tier, bool forced,
                                     Action afterDraftRelicAction = {});
    /// Offers the filler relic in place of one that the run owns.
    void GetRelicById(const std::string& id, bool forced);
    std::vector<KM_SO_RelicData*> GetEquippedRelicSOData() const;
    void DoSquadDrafting(const std::vector<KM_SO_SquadData*>& squadDraftTempDataList);
    void DoSquadUpgrade(KM_SO_SquadData* squadData);
    /// Called by the drafting window when it is done.
    void FinishDrafting();

    // Upgrades and discards.
    void LevelUpChosenCard(bool isReward, bool forced, KM_CardType cardType, Action afterLevelupAction = {});
    void LevelUpRandomCard(bool isReward, int randomSeedOffset, KM_CardType cardType, Action afterLevelupAction = {});
    void DiscardChosenCard(bool forced, Action afterDiscardAction = {});
    /// A gained card or relic does not fit: the player must give one up, and then the action runs.
    void StartSquadDiscard(Action afterDiscardAction = {});
    void StartSpellDiscard(Action afterDiscardAction = {});
    void StartUtilityDiscard(Action afterDiscardAction = {});
    void StartRelicDiscard(bool forced, Action afterDiscardAction = {});
    /// Called by the inventory window when it is done.
    void FinishUpgrade();
    void FinishDiscarding();

    // Souls and health. Ratios are percentages, ranges include both ends, and `isReward` makes a gain a reward line.
    void AddSoulsFlat(int amount, bool isReward, bool forced);
    void AddSoulsFlatRandom(int min, int max, bool isReward, bool forced, int seedOffset);
    void AddSoulsRatio(int ratio, bool forced);
    void AddSoulsRatioRandom(int minRatio, int maxRatio, bool forced, int seedOffset);
    void AddHealthFlat(int amount);
    void AddHealthFlatRandom(int min, int max, int seedOffset);
    void AddHealthRatio(bool byMaxHealth, int ratio, bool isReward, bool forced);
    void AddHealthRatioRandom(bool byMaxHealth, int minRatio, int maxRatio, int seedOffset);
    void AddMaxHealthFlat(int amount);
    void AddMaxHealthFlatRandom(int min, int max, int seedOffset);
    void AddMaxHealthRatio(int ratio);
    void AddMaxHealthRatioRandom(int minRatio, int maxRatio, int seedOffset);

    // The shop and the campfire.
    void OpenShop();
    void InitShopInventory();
    void FinishShopping();
    void OpenRest();
    void FinishResting();
    void StartRestEvent(const std::string& passageName);

    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_BossDatabase* bossDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityDatabase = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    KM_SO_EnemyArmyDataDatabase* enemyArmyDataDatabase = nullptr;
    KM_SO_BattleDataList* battleDatabase = nullptr;
    KM_SO_CommanderDatabase* commanderDatabase = nullptr;
    KM_SO_CommanderSkinDatabase* commanderSkinDatabase = nullptr;
    KM_SO_Persistents* persistents = nullptr;
    KM_SO_RelicPersistents* playerRelicPersistents = nullptr;
    KM_SO_RelicPersistents* enemyRelicPersistents = nullptr;
    KM_SO_GameParameters* gameParameters = nullptr;
    KM_ScenarioDataContainer* scenarioDataContainer = nullptr;
    KM_SO_InitiateGameDataManager* m_InitiateGameDataManager = nullptr;
    KM_SO_RewardResultManager* rewardResultManager = nullptr;
    KM_SO_NodeTierManager* nodeTierManager = nullptr;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;

    Ref<KM_MapNodeManager> mapNodeManager;
    Ref<KM_WorldMapUI> worldMapUI;
    Ref<KM_Node> currentNode;  ///< Empty before the first arrival.
    NormalFlowState currentNormalState = NormalFlowState::WORLD;
    SpecialFlowState currentSpecialState = SpecialFlowState::NONE;
    int currentSeed = 0;  ///< The seed of the sector.

private:
    using Cards = std::vector<KM_SO_CardData*>;
    using Relics = std::vector<KM_SO_RelicData*>;
    struct DeckEntry {
        KM_SO_CardData* card;
        const KM_DeckCardSaveData* record;
    };

    static KM_GameData& Run();

    void InitDataBase();
    void CreateDeveloperRun();
    void SetUpMap();
    /// Puts the commander on the starting node; a sector's first node opens the run's starting passage.
    void EnterStartingNode(bool mapIsNew);
    void AddSessionPlayTime();
    void LeaveFor(const char* sceneName);
    Routine ReturnToWorldAfterRewards();

    Routine DoMoveToNode(Ref<KM_Node> targetNode, bool ignoreNodeEvent, bool ignoreNodeBattle,
                         bool doMovementAnimation);
    void OpenNodeEvent();
    void OpenNodeBattle();
    void ResolveBattle();

    EventType CurrentBattleEventType() const;
    KM_SO_BattleData* PickRandomBattle() const;
    void OfferVictoryRewards(EventType battleEventType);

    /// Squads, spells, then utilities. Good until the deck changes; records of unknown cards are left out.
    std::vector<DeckEntry> Deck() const;
    Relics OwnedRelics() const;
    Cards DrawCardOffers(const KM_TierRewards& rewards, KM_CardType cardType, int seed);
    void DraftCardsOfType(KM_CardType cardType, bool useCurrentTier, int tier, bool forced, int randomSeedOffset);
    void OfferCard(KM_SO_CardData* card, bool forced, int seed);
    void OfferRelic(KM_SO_RelicData* relic, bool isReward, bool forced, Action afterDraftRelicAction = {});
    Action CardDraft(Cards offers, bool forced, int seed, KM_CardType kind);
    Action RelicDraft(Relics offers, bool forced, Action afterDraftRelicAction);

    std::optional<DeckEntry> PickRandomDeckCard(KM_CardType cardType) const;
    void ReturnFromInventory();
    void DoLevelUpChosenCard(bool forced, KM_CardType cardType, Action afterLevelupAction);
    void DoLevelUpRandomCard(int randomSeedOffset, KM_CardType cardType);
    void WatchRVVideo(Ref<KM_UpgradePanel> panel, Action rvVideoFinished);
    void StartDiscard(bool relics, bool forced, Action afterDiscardAction);

    int DrawAmount(int min, int max, int seedOffset) const;
    void GrantSouls(int amount, bool isReward, bool forced);

    Ref<WorldMapView> m_View;
    NormalFlowState previousNormalState = NormalFlowState::WORLD;
    SpecialFlowState previousSpecialState = SpecialFlowState::NONE;
    bool isChangingScreen = false;
    bool finishLoadingIn = false;  ///< The first arrival of this visit has been handled.
    int showUiCount = 0;
};
