/*
 * Runs the campfire window from the first display to the end of the node. StartResting counts the
 * visit and opens the choices; each click then applies its effect through the world map. Resting
 * and gathering souls finish the node first and tell a story afterwards, while scavenging and
 * upgrading close the window and leave the finish to the story. Destroying a card finishes the
 * node without a story. Choices that need a further pick go on in a callback, and the window stays
 * open until then.
 */
#include "campaign/stops/rest_ui.h"

#include "campaign/events/even_data_manager.h"
#include "campaign/nodes/node.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/card_data.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "progression/rewards/upgrade_panel.h"
#include "services/statistics_tracker.h"

REGISTER_TYPE(KM_RestUI);

namespace {

constexpr int kHealPercent = 20;
constexpr int kFewestSouls = 100;
constexpr int kMostSouls = 200;

KM_WorldMap& Map() {
    return *KM_WorldMap::Instance();
}

/// The same for every visit of the node; empty when there is no story of that kind.
std::string PickPassage(EventPool::CampfireEventType story) {
    const std::vector<std::string> passages =
        EvenDataManager::Instance()->GetCampfireEventPassagesIDForCampEventType(story);
    // The seed has to stay in scope until the pick below is done. It comes from the current node,
    // so currentNode must be set, also when FinishWithStory gets here after the node has been
    // finished.
    const ScopedSeed seed(Map().currentNode->nodeData->ReturnRandomSeed());
    return passages.empty() ? "" : Random::Pick(passages);
}

void SendStatisticsEvent(const std::string& value) {
    StatisticsTracker::Instance()->SendStatisticsEvent("start_house", value);
}

}  // namespace

void KM_RestUI::Describe(Fields& fields) {
    fields.Required("restButton", restButton)
        .Required("upgradeButton", upgradeButton)
        .Required("scavengeButton", scavengeButton);
    fields.Required("gainSoulsButton", gainSoulsButton).Required("destroyCardButton", destroyCardButton);
}

// LeaveForPassage takes this mark back itself, as it does not go through Map().FinishResting().
void KM_RestUI::OnFirstFrame() {
    Map().SetIsMovingToNode(true);
}

void KM_RestUI::Init() {
    restButton->onClick.Add(this, &KM_RestUI::OnRestClicked);
    upgradeButton->onClick.Add(this, &KM_RestUI::OnUpgradeClicked);
    scavengeButton->onClick.Add(this, &KM_RestUI::OnScavengeClicked);
    gainSoulsButton->onClick.Add(this, &KM_RestUI::OnGainSoulsClicked);
    destroyCardButton->onClick.Add(this, &KM_RestUI::OnDestroyCardClicked);
}

void KM_RestUI::StartResting() {
    SetActive(true);
    // Written to the run's data on each call, so call this once per visit.
    ++KM_SaveDataContainer::Run().m_RestAmount_Count;
    // The order here is the order in which SetButtonNavigation links the buttons.
    allButtonList = {restButton, scavengeButton, gainSoulsButton, upgradeButton, destroyCardButton};
    Log::Info("start jalan");
    EnableAllButtons();
    // Comes after enabling, because buttons that cannot be used are left out of the chain.
    SetButtonNavigation();
}

void KM_RestUI::FinishResting() {
    DisableAllButtons();
    Map().FinishResting();
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

void KM_RestUI::SetChoicesInteractable(bool interactable) {
    for (const Ref<Button>& button : {restButton, upgradeButton, scavengeButton, gainSoulsButton})
        button->SetInteractable(interactable);
}

// Chains the usable buttons in list order, without wrapping at the ends. If the second of four is
// hidden, the first leads straight to the third.
void KM_RestUI::SetButtonNavigation() {
    Ref<Button> previous;
    for (const Ref<Button>& button : allButtonList) {
        if (!button->IsActive() || !button->Interactable()) continue;
        button->navigation = Navigation::Explicit({}, {}, previous, {});
        // The link to the right is filled in one round later, when the next usable button is
        // known.
        if (previous) previous->navigation.right = button;
        previous = button;
    }
}

void KM_RestUI::OnRestClicked() {
    Map().AddHealthRatio(true, kHealPercent, false, false);
    FinishWithStory(Story::REST);
    SendStatisticsEvent("1");
}

void KM_RestUI::OnUpgradeClicked() {
    // The story has to wait for the callback, since it depends on the card that was upgraded.
    Map().LevelUpChosenCard(false, false, KM_CardType::ALL,
                            [self = Ref<KM_RestUI>(this)] { self->ShowUpgradeEventFromCardType(); });
    // Sent as soon as the call returns, whether or not the callback has run.
    SendStatisticsEvent("2");
}

void KM_RestUI::OnDestroyCardClicked() {
    // No passage belongs to this choice, so the callback finishes the node directly.
    Map().DiscardChosenCard(false, [self = Ref<KM_RestUI>(this)] { self->FinishResting(); });
    SendStatisticsEvent("3");
}

void KM_RestUI::OnGainSoulsClicked() {
    Map().AddSoulsFlatRandom(kFewestSouls, kMostSouls, false, false, 0);
    FinishWithStory(Story::GATHER);
    SendStatisticsEvent("4");
}

void KM_RestUI::OnScavengeClicked() {
    Map().GetRandomRelicByTierRewards(
        KM_WorldMap::EventType::NONE, false, true, 0, false,
        [self = Ref<KM_RestUI>(this), passage = PickPassage(Story::SCAVENGE)] { self->LeaveForPassage(passage); });
    SendStatisticsEvent("5");
}

// Must run after the upgrade, as it reads the card that the panel remembers. A squad card leads to
// TRAIN; another kind, a missing panel or no card leads to STUDY.
void KM_RestUI::ShowUpgradeEventFromCardType() {
    const Ref<KM_UpgradePanel> panel = Map().worldMapUI->m_upgradePanel;
    const KM_SO_CardData* card = panel ? panel->recentlyUpgradedCard : nullptr;
    LeaveForPassage(PickPassage(card && card->CardType() == KM_CardType::SQUAD ? Story::TRAIN : Story::STUDY));
}

void KM_RestUI::FinishWithStory(Story story) {
    FinishResting();
    // The window has already been given up for destruction, so this works on the map alone.
    // Without a passage there is nothing left to do.
    if (const std::string passage = PickPassage(story); !passage.empty()) Map().StartRestEvent(passage);
}

void KM_RestUI::LeaveForPassage(const std::string& passageID) {
    // Without a story nothing later would finish the node, so it is finished here.
    if (passageID.empty()) return FinishResting();
    // Closed rather than hidden, so that it stops counting as open and the map takes taps after the passage.
    Map().SetIsMovingToNode(false);
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
    Map().StartRestEvent(passageID);
}
