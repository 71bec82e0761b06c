#pragma once

#include "engine/engine.h"

class KM_SO_RelicData;

/// The ladder of harder runs. Levels do not add up: each lists all of its relics.
class KM_SO_AscensionData final : public Asset {
public:
    struct KM_AscensionsConfig {
        void Describe(Fields& fields);

        int m_AscensionLevel = 0;
        std::vector<KM_SO_RelicData*> m_RelicList;
    };

    void Describe(Fields& fields) override;

    /// Null for a level without an entry, such as 0.
    const std::vector<KM_SO_RelicData*>* GetRelicsByLevel(int ascensionLevel) const;
    int GetMaxAscensionLevel() const { return static_cast<int>(m_DataList.size()); }

    std::vector<KM_AscensionsConfig> m_DataList;
};
