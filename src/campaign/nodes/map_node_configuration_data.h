#pragma once

#include "campaign/nodes/node_data.h"

struct KM_MinMax;

/// How the map of a sector is generated; saved with the run. Every maximum here is exclusive.
struct KM_MapNodeConfigurationData {
    struct NodeChances {
        void Describe(Fields& fields);

        KM_NodeData::NODETYPE nodeType = KM_NodeData::NODETYPE::SHOP;
        int chances = 0;
    };

    struct NodeChancesAtY {
        void Describe(Fields& fields);

        int yIndex = 0;
        std::vector<NodeChances> nodeChances;
    };

    struct NodeConnectionsAtY {
        void Describe(Fields& fields);

        int yIndex = 0;
        int overrideMinConnectedNode = 0;
        int overrideMaxConnectedNode = 0;
    };

    struct NodeInfoAmount {
        void Describe(Fields& fields);

        KM_NodeData::NODETYPE nodeType = KM_NodeData::NODETYPE::SHOP;
        int minAmount = 0;
        int maxAmount = 0;
    };

    void Describe(Fields& fields);
    /// How many links leave a node of that row.
    KM_MinMax GetConnectedNodeForYIndex(int yIndex) const;

    std::string configID;
    int mapSizeX = 0;
    int mapSizeY = 0;  ///< The boss row included.
    std::vector<NodeChancesAtY> nodeChancesAtY;
    std::vector<NodeInfoAmount> randomNodeTypesToAssign;  ///< Quotas for the whole map.
    std::vector<NodeChances> remainingRandomNodeChances;  ///< For the nodes that no quota can type.
    std::vector<NodeConnectionsAtY> nodeConnectionsAtY;
    std::vector<KM_NodeData::NODETYPE> nonConsecutiveNodeTypes;
    int minStartingNodeCount = 0;
    int maxStartingNodeCount = 0;
    int defaultMinConnectedNode = 0;
    int defaultMaxConnectedNode = 0;
};
