#pragma once

#include "battle_ui/widgets/card_widgets.h"
#include "cards/data/card_types.h"
#include "engine/engine.h"

class KM_ConvertToSoulsButton;
class KM_InfoPanel;
class KM_SO_CardData;
class KM_SO_RelicData;
class Label;

/// The screen on which the player takes one of the offered cards or relics, or skips them for souls. It ends by
/// calling `KM_WorldMap::FinishDrafting`.
class KM_DraftingUI final : public Component {
public:
    enum class DraftingState { PICK = 0, REPLACE = 1, UPGRADE = 2 };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// Call before starting a draft. A forced one cannot be skipped.
    void ShowDraftingUI(bool forced);
    void HideDraftingUI();
    /// The kind names the draft in its title; ALL for a draft that may offer any kind of card.
    void StartCardDrafting(std::vector<KM_SO_CardData*> cards, KM_CardType kind = KM_CardType::ALL);
    void StartRelicDrafting(std::vector<KM_SO_RelicData*> relics);
    /// These two only lay out the offers, after a short wait. Null entries are passed over.
    void SpawnCards(std::vector<KM_SO_CardData*> cards);
    void SpawnRelic(std::vector<KM_SO_RelicData*> relics);
    void ClearCards();
    /// Presses the skip button if it is on offer.
    void ConvertToSoulsController();

    void SetSoulRewardIfSkipped(int soulReward);
    void ResetSoulRewardIfSkipped();
    /// Decides the upgrades that the taken card will be offered.
    void SetRandomSeed(int randomSeed) { currentRandomSeed = randomSeed; }
    void AssignAfterDraftingAction(Action action) { AfterDraftingAction = std::move(action); }
    /// Runs the action once.
    void ExecuteAfterDraftingAction();

private:
    void BeginDraft(const char* titleTerm);
    Routine PlaceCards(std::vector<KM_SO_CardData*> cards);
    Routine PlaceRelics(std::vector<KM_SO_RelicData*> relics);
    Ref<KM_ItemInventoryButton> AddOffer(Ref<KM_ItemInventoryButton> prefab, int index);
    void OnDraftingInfoButtonClicked(KM_SO_CardData* card);
    void TakeCard(KM_SO_CardData* card, Vec3 flightStart, float flightScale);
    void GetChosenItem();
    void AddRelic(KM_SO_RelicData* relic);
    void PrepareToConvert();
    void SkipButtonDown();

    CardWidgetSet m_CardPrefabs;
    Ref<KM_ItemInventoryButton> relicInventoryCardPrefab;
    Ref<SceneObject> cardHolderRectTransform;
    Ref<KM_ConvertToSoulsButton> convertToSoulsButton;
    Ref<Label> m_Title;
    Ref<SceneObject> m_CardHint;  ///< Makes way for the rules that stand below relics.
    CardWidgetPool m_Widgets;
    std::vector<Ref<KM_ItemInventoryButton>> draftingCardUiList;  ///< The present offers, in order.
    RoutineHandle m_Placing;
    DraftingState draftingState = DraftingState::PICK;
    KM_SO_CardData* chosenCardData = nullptr;
    int potentialSoulReward = 0;
    bool forceDraft = false;
    Ref<KM_InfoPanel> infoPanel;
    int currentRandomSeed = -1;
    Action AfterDraftingAction;
};
