#include "campaign/nodes/node_data.h"

namespace {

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
    if (randomSeeds.empty()) return seedOffset;
    const auto index = static_cast<std::size_t>(currentSeedIndex + indexOffset);
    return randomSeeds[index < randomSeeds.size() ? index : 0] + seedOffset;
}

void KM_NodeData::MoveSeed() {
    if (++currentSeedIndex >= std::ssize(randomSeeds)) currentSeedIndex = 0;
}
