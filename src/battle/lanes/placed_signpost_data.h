#pragma once

#include "engine/engine.h"

/// A lane as a map stores it.
struct KM_DirectionData {
    struct KM_WaypointData {
        std::vector<int> m_GridIndexes;

        void Describe(Fields& fields);
    };

    std::string m_ID;
    /// From the signpost outward.
    std::vector<KM_WaypointData> m_WaypointList;
    /// The cells of the signpost it leads to; empty for a lane that ends nowhere.
    std::vector<int> m_NextSignpostGridIndexes;

    void Describe(Fields& fields);
};

/// A signpost as a map stores it. Its cells are also its identity.
struct KM_PlacedSignpostData {
    std::string m_ID;
    std::vector<int> m_SignpostGridIndexesPos;
    /// In the order that clicks cycle through them.
    std::vector<KM_DirectionData> m_DirectionDataList;
    Vec3 m_WorldAngle{0};

    void Describe(Fields& fields);
    KM_DirectionData* GetDirectionDataByID(const std::string& id);
};
