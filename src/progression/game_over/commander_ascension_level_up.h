#pragma once

#include "engine/engine.h"

class KM_CommanderLevelUp;
class KM_SO_AscensionData;

/// Raises the commander's ascension level after a completed campaign.
class KM_CommanderAscensionLevelUp final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also starts the commander's level-up, whatever the outcome of the run.
    void Init();

private:
    KM_SO_AscensionData* m_AscensionData = nullptr;
    Ref<KM_CommanderLevelUp> m_CommanderLevelUp;
};
