/*
 * Chooses the event passage of a map node and keeps that choice repeatable. A node carries a list
 * of seeds with a cursor, and the draws for battles, random events, shops and bosses run under the
 * seed at the cursor, which MoveSeed advances. Battles and random events prefer passages that have
 * not been seen, while elites and bosses take theirs from the current scenario.
 */
#include "campaign/nodes/node_data.h"

#include "campaign/events/even_data_manager.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/data/lists.h"
#include "core/save/save_data_container.h"

namespace {

using Passages = std::vector<std::string>;

/// A module may leave a land without starters of some kind: then those of the other lands stand in.
Passages StartersOr(Passages ofBiome, Passages ofAllBiomes) {
    return ofBiome.empty() ? std::move(ofAllBiomes) : std::move(ofBiome);
}

std::string PickUnseen(const Passages& starters, const Passages& seen, int seed) {
    const ScopedSeed seeded(seed);
    // The result depends on this list as well as on the seed: once another passage has been seen,
    // the same seed may pick a different one.
    const Passages unseen =
        CardLists::Where(starters, [&](const std::string& id) { return std::ranges::count(seen, id) == 0; });
    if (unseen.empty()) Log::Info("Out of random events, pick random for failsafe");
    // When every starter has been seen, the full list is used again, so a passage repeats rather
    // than being left out.
    return CardLists::PickOne(unseen.empty() ? starters : unseen);
}

// New nodes draw this many seeds from the map's own sequence, so another count would shift the
// later draws and change the map that a seed gives.
constexpr int SEED_COUNT = 10;
constexpr int SEED_LIMIT = 10000;

}  // namespace

void KM_NodeData::Describe(Fields& fields) {
    fields("randomSeeds", randomSeeds)("m_NodeShopData", m_NodeShopData);
    fields("m_NodeEventPassageName", m_NodeEventPassageName)("m_NodeType", m_NodeType);
    fields("m_NodeXIndex", m_NodeXIndex)("m_NodeYIndex", m_NodeYIndex);
    fields("m_NodeXOffset", m_NodeXOffset)("m_NodeYOffset", m_NodeYOffset);
    fields("m_NextNodesIndex", m_NextNodesIndex);
}

void KM_NodeData::GenerateRandomSeeds() {
    randomSeeds.resize(SEED_COUNT);
    for (int& seed : randomSeeds) seed = Random::Range(0, SEED_LIMIT);
}

int KM_NodeData::ReturnRandomSeed(int indexOffset, int seedOffset) const {
    // A record without seeds still gives a usable value, the bare offset.
    if (randomSeeds.empty()) return seedOffset;
    // The cast turns a negative sum into a huge index, so both ends meet in one check. There is no
    // wrapping: with ten seeds, cursor 8 and offset 3 give 11, which falls back to the first seed
    // and not the second.
    const auto index = static_cast<std::size_t>(currentSeedIndex + indexOffset);
    return randomSeeds[index < randomSeeds.size() ? index : 0] + seedOffset;
}

void KM_NodeData::MoveSeed() {
    // From the last seed the cursor returns to the first; with no seeds it stays at 0.
    if (++currentSeedIndex >= std::ssize(randomSeeds)) currentSeedIndex = 0;
}

void KM_NodeData::GenerateBattleData(KM_Biome::Biome biome, const Passages& seenEvents) {
    const auto pool = EvenDataManager::Instance();
    const Passages starters =
        StartersOr(pool->GetBattleEventPassagesIDForBiome(biome), pool->GetAllBattleEventPassagesID());
    m_NodeEventPassageName = PickUnseen(starters, seenEvents, ReturnRandomSeed());
}

void KM_NodeData::GenerateEventData(KM_Biome::Biome biome, const std::string& eventID, const Passages& seenEvents) {
    const auto pool = EvenDataManager::Instance();
    const Passages starters =
        StartersOr(pool->GetRandomEventPassagesIDForBiome(biome), pool->GetAllRandomEventPassagesID());
    // A given id skips both the draw and the check for seen events.
    m_NodeEventPassageName = eventID.empty() ? PickUnseen(starters, seenEvents, ReturnRandomSeed()) : eventID;
}

void KM_NodeData::GenerateEliteData() {
    const KM_GameData& run = KM_SaveDataContainer::Run();
    // The number of elite events met so far is passed to the scenario, and no seed is used.
    // Without a scenario the previous passage name stays.
    if (const auto scenario = ScenarioDataManager::Instance()->scenarioData)
        m_NodeEventPassageName = scenario->GetEliteEventID(run.currentSectorDataIndex, run.eliteEventEncountered);
}

void KM_NodeData::GenerateBossData() {
    // Set before the scenario is asked, so that any draw made during that call follows the node's
    // seed.
    const ScopedSeed seeded(ReturnRandomSeed());
    if (const auto scenario = ScenarioDataManager::Instance()->scenarioData)
        m_NodeEventPassageName = scenario->GetBossEventID(KM_SaveDataContainer::Run().currentSectorDataIndex);
}

void KM_NodeData::GenerateShopData(KM_Biome::Biome biome) {
    const auto pool = EvenDataManager::Instance();
    const Passages starters =
        StartersOr(pool->GetShopEventPassagesIDForBiome(biome), pool->GetAllShopEventPassagesID());
    const ScopedSeed seeded(ReturnRandomSeed());
    // Seen passages are not considered, so several shops may share one.
    m_NodeEventPassageName = CardLists::PickOne(starters);
}
