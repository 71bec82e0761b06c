#pragma once

#include "campaign/nodes/node_shop_data.h"
#include "campaign/scenarios/biome.h"
#include "engine/engine.h"

/// The saved half of a map node. The scene's node and the run record share one record through a `shared_ptr`.
struct KM_NodeData {
    enum class NODETYPE { SHOP = 0, REST = 1, EVENT = 2, BATTLE = 3, ELITE = 4, BOSS = 5 };

    void Describe(Fields& fields);

    /// Draws the ten seeds from the generator as it stands.
    void GenerateRandomSeeds();
    void AssignRandomSeed(std::vector<int> seeds) { randomSeeds = std::move(seeds); }
    /// The seed `indexOffset` past the cursor (the first one beyond the end), plus `seedOffset`.
    int ReturnRandomSeed(int indexOffset = 0, int seedOffset = 0) const;
    void MoveSeed();

    /// Each of these chooses `m_NodeEventPassageName` for one type of node.
    void GenerateBattleData(KM_Biome::Biome biome, const std::vector<std::string>& seenEvents);
    /// A non-empty `eventID` is taken as it is.
    void GenerateEventData(KM_Biome::Biome biome, const std::string& eventID,
                           const std::vector<std::string>& seenEvents);
    void GenerateEliteData();
    void GenerateBossData();
    void GenerateShopData(KM_Biome::Biome biome);

    /// Replaces the shop record by a new stock, drawn from the node's seed unless it is a re-roll.
    void GenerateShopInventory(int upgradedChance, bool isRewardVideo);

    int currentSeedIndex = 0;  ///< Not saved: it outlasts a battle, but starts over when a run is loaded.
    std::vector<int> randomSeeds;
    KM_NodeShopData m_NodeShopData;
    std::string m_NodeEventPassageName;
    NODETYPE m_NodeType = NODETYPE::SHOP;
    int m_NodeXIndex = 0;
    int m_NodeYIndex = 0;  ///< Row 0 holds the starting node.
    float m_NodeXOffset = 0;
    float m_NodeYOffset = 0;
    std::vector<Vec2> m_NextNodesIndex;  ///< Column and row of each node that this one leads to.
};
