#pragma once

#include "engine/engine.h"

class KM_SO_CardData;
class KM_SO_RelicData;

/// The screen on which the player takes one of the offered cards or relics, or skips them for souls. It ends by
/// calling `KM_WorldMap::FinishDrafting`.
class KM_DraftingUI final : public Component {
public:
    enum class DraftingState { PICK = 0, REPLACE = 1, UPGRADE = 2 };

    void Describe(Fields& fields) override;

    /// Call before starting a draft. A forced one cannot be skipped.
    void ShowDraftingUI(bool forced);
    void HideDraftingUI();
    void StartCardDrafting(std::vector<KM_SO_CardData*> cards);
    void StartRelicDrafting(std::vector<KM_SO_RelicData*> relics);
    void ClearCards();

    void SetSoulRewardIfSkipped(int soulReward);
    void ResetSoulRewardIfSkipped();
    /// Decides the upgrades that the taken card will be offered.
    void SetRandomSeed(int randomSeed) { currentRandomSeed = randomSeed; }
    void AssignAfterDraftingAction(Action action) { AfterDraftingAction = std::move(action); }
    /// Runs the action once.
    void ExecuteAfterDraftingAction();

private:
    int currentRandomSeed = -1;
    Action AfterDraftingAction;
};
