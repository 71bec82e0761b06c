/*
 * Holds the settings for laying out a map of nodes: it names their fields for loading and answers
 * how many connections a node in a given row may have. Rows without an entry of their own fall
 * back on the defaults.
 */
#include "campaign/nodes/map_node_configuration_data.h"

#include "core/framework/min_max.h"

void KM_MapNodeConfigurationData::NodeChances::Describe(Fields& fields) {
    fields("nodeType", nodeType)("chances", chances);
}

void KM_MapNodeConfigurationData::NodeChancesAtY::Describe(Fields& fields) {
    fields("yIndex", yIndex)("nodeChances", nodeChances);
}

void KM_MapNodeConfigurationData::NodeConnectionsAtY::Describe(Fields& fields) {
    fields("yIndex", yIndex);
    fields("overrideMinConnectedNode", overrideMinConnectedNode)("overrideMaxConnectedNode", overrideMaxConnectedNode);
}

void KM_MapNodeConfigurationData::NodeInfoAmount::Describe(Fields& fields) {
    fields("nodeType", nodeType)("minAmount", minAmount)("maxAmount", maxAmount);
}

void KM_MapNodeConfigurationData::Describe(Fields& fields) {
    fields("configID", configID)("mapSizeX", mapSizeX)("mapSizeY", mapSizeY);
    fields("nodeChancesAtY", nodeChancesAtY)("randomNodeTypesToAssign", randomNodeTypesToAssign);
    fields("remainingRandomNodeChances", remainingRandomNodeChances)("nodeConnectionsAtY", nodeConnectionsAtY);
    fields("nonConsecutiveNodeTypes", nonConsecutiveNodeTypes);
    fields("minStartingNodeCount", minStartingNodeCount)("maxStartingNodeCount", maxStartingNodeCount);
    fields("defaultMinConnectedNode", defaultMinConnectedNode)("defaultMaxConnectedNode", defaultMaxConnectedNode);
}

// The first entry for the row wins, so a second one with the same yIndex has no effect. With
// defaults 1 to 2 and an entry for row 3 of 2 to 4, row 3 gives 2 to 4 and row 5 gives 1 to 2.
KM_MinMax KM_MapNodeConfigurationData::GetConnectedNodeForYIndex(int yIndex) const {
    // The counts are whole numbers, converted here because KM_MinMax is built from floats.
    const auto range = [](int min, int max) { return KM_MinMax(static_cast<float>(min), static_cast<float>(max)); };
    for (const NodeConnectionsAtY& row : nodeConnectionsAtY) {
        if (row.yIndex == yIndex) return range(row.overrideMinConnectedNode, row.overrideMaxConnectedNode);
    }
    return range(defaultMinConnectedNode, defaultMaxConnectedNode);
}
