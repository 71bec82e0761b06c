#pragma once

#include "campaign/events/event_pool.h"
#include "engine/engine.h"

class Button;

/// The campfire: the player rests, gathers souls, scavenges a relic, or upgrades or destroys a card.
class KM_RestUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Init();
    void StartResting();
    /// Finishes the node and destroys the window.
    void FinishResting();

private:
    using Story = EventPool::CampfireEventType;

    void OnRestClicked();
    void OnGainSoulsClicked();
    void OnUpgradeClicked();
    void OnScavengeClicked();
    void OnDestroyCardClicked();
    void ShowUpgradeEventFromCardType();
    /// Ends a choice that saves the run at once, and tells its story.
    void FinishWithStory(Story story);
    /// Ends a choice whose story finishes the node.
    void LeaveForPassage(const std::string& passageID);

    void EnableAllButtons() { SetChoicesInteractable(true); }
    void DisableAllButtons() { SetChoicesInteractable(false); }
    void SetChoicesInteractable(bool interactable);
    void SetButtonNavigation();

    Ref<Button> restButton;
    Ref<Button> upgradeButton;
    Ref<Button> scavengeButton;
    Ref<Button> gainSoulsButton;
    Ref<Button> destroyCardButton;
    std::vector<Ref<Button>> allButtonList;
};
