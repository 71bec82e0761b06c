#pragma once

#include "cards/relics/is_on_scene.h"
#include "engine/engine.h"

class KM_RelicController;

/// One of the things that must hold for a relic to act.
class KM_SO_RelicCondition : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Without an id of its own it goes by its asset name.
    void OnLoaded() override;

    virtual bool IsConditionMeet(const KM_RelicController& relicController) const = 0;
    /// The progress that the relic's tooltip shows, if the condition counts anything.
    virtual std::string GetRequirementsString(const KM_RelicController& /*relicController*/) const { return {}; }

    std::string relicConditionID;
    std::string relicConditionDesc;  ///< The relic editor's label.
    KM_IsOnScene isOnScene = KM_IsOnScene::BATTLE;
};
