#pragma once

#include "engine/engine.h"

class KM_CommanderLevelUpAnimated;
class KM_SO_CommanderData;

/// Shows what each level unlocks as the experience bar passes it.
class KM_LevelupRewardUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(KM_SO_CommanderData* commanderData, Ref<KM_CommanderLevelUpAnimated> animated);

    Event<> OnOkChanged;  ///< The player has confirmed a line.
};
