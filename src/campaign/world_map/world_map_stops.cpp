/*
 * Runs the shop and rest stops of the campaign map. OpenShop stocks the current node, opens the
 * window and fills it through InitShopInventory; FinishShopping hides the goods and saves. The
 * stock lives in the node's data and not in the window, so a reroll changes the node first and
 * then fills the window again. A rest begins as a window in OpenRest or as a passage in
 * StartRestEvent, and FinishResting counts the node as passed.
 */
#include "campaign/world_map/world_map.h"

#include "campaign/events/event_ui.h"
#include "campaign/nodes/node.h"
#include "campaign/stops/rest_ui.h"
#include "campaign/stops/shop_ui.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "core/game_parameters.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/window_type.h"
#include "engine/ui/ui.h"
#include "services/ad_manager.h"
#include "services/statistics_tracker.h"

namespace {

// The mark of a used discard purchase is read before the goods are generated and written back
// afterwards, so a reroll does not offer that purchase again.
void Restock(KM_WorldMap& map, bool isReroll) {
    KM_NodeData& node = *map.currentNode->nodeData;
    const bool removalUsed = node.m_NodeShopData.havePurchasedDiscard;
    node.GenerateShopInventory(map.gameParameters->SHOP_UPGRADED_CHANCE, isReroll);
    node.m_NodeShopData.initialized = true;
    node.m_NodeShopData.havePurchasedDiscard = removalUsed;
}

void WatchVideoForReroll(Ref<KM_ShopUI> shop) {
    const auto report = [](const std::string& result) {
        StatisticsTracker::Instance()->SendStatisticsEvent("rv_shop", result);
    };
    const auto beforeVideo = [report](bool isShown) {
        if (!isShown) report("2");
    };
    AdManager::Instance()->ShowRewardedAd(AdTags::CardShop, beforeVideo, [shop, report] {
        // The reward can arrive after the window is gone; then nothing is restocked or reported.
        if (!shop) return;
        // Hidden only once the reward is granted: a video that was not shown leaves the button for
        // another try, while a rewarded one ends the rerolls in this window.
        shop->watchRVButton->SetActive(false);
        report("1");
        Restock(*KM_WorldMap::Instance(), true);
        KM_WorldMap::Instance()->InitShopInventory();
    });
}

}  // namespace

void KM_WorldMap::OpenShop() {
    // A second look at a finished shop ends no passage and passes no node again.
    const bool isReopened = KM_SaveDataContainer::Run().interactedWithNode && !worldMapUI->m_eventUI;
    if (!isReopened) EndEvent();
    ChangeNormalState(NormalFlowState::SHOP);
    // Restock sets the flag, so a node that already has its goods shows the same ones when the
    // shop is opened again.
    if (!currentNode->nodeData->m_NodeShopData.initialized) Restock(*this, false);

    const Ref<KM_ShopUI> shop = worldMapUI->OpenWindow<KM_ShopUI>(KM_WindowType::WorldMapPrefab::ShopUI);
    worldMapUI->m_shopUI = shop;
    worldMapUI->PlaceUnderBars(shop->Object());
    shop->m_canvasMain = worldMapUI->GetComponentInParent<Canvas>();
    // FinishShopping reads this flag from the window to choose how to save.
    shop->isReopened = isReopened;
    shop->Init();
    shop->DelegateOnQuitAction([this] { FinishShopping(); });
    shop->ShowInventoryUI();
    InitShopInventory();

    shop->watchRVButton->SetInteractable(AdManager::Instance()->IsRewardedVideoAdReady());
    shop->watchRVButton->onClick.Add(shop, [shop] { WatchVideoForReroll(shop); });
}

void KM_WorldMap::InitShopInventory() {
    const std::shared_ptr<KM_NodeData> node = currentNode->nodeData;
    const KM_NodeShopData& stock = node->m_NodeShopData;

    CardList cards;
    for (const std::string& id : stock.shopSquadInventoryId) cards.push_back(squadDatabase->GetCardDataById(id));
    for (const std::string& id : stock.shopSpellInventoryId) cards.push_back(spellDatabase->GetCardDataById(id));
    for (const std::string& id : stock.shopUtilityInventoryId) cards.push_back(utilityDatabase->GetCardDataById(id));
    RelicList relics;
    for (const std::string& id : stock.shopRelicInventoryId)
        relics.push_back(relicDatabase->GetRelicDataByID_Player(id));
    // A lookup that gave null is dropped here, so the window may get fewer goods than the node
    // lists, but no empty entries.
    std::erase(cards, nullptr);
    std::erase(relics, nullptr);

    worldMapUI->m_shopUI->AssignShopRandomSeed(node->ReturnRandomSeed());
    worldMapUI->m_shopUI->AssignShopInventory(cards, relics, node);
}

// A first visit passes the node: a worldLevel of 4 becomes 5 and the node's position joins the
// passed ones. After a reopened shop the level stays at 5, however often the player looks in.
void KM_WorldMap::FinishShopping() {
    ChangeNormalState(NormalFlowState::WORLD);
    ChangeSpecialState(SpecialFlowState::NONE);
    worldMapUI->m_shopUI->HideInventoryUI();
    worldMapUI->m_shopUI->isReopened ? SaveGame() : SaveGameAfterPassingNode();
}

void KM_WorldMap::OpenRest() {
    ChangeNormalState(NormalFlowState::REST);
    const Ref<KM_RestUI> campfire = worldMapUI->OpenWindow<KM_RestUI>(KM_WindowType::WorldMapPrefab::RestUI);
    worldMapUI->PlaceUnderBars(campfire->Object());
    campfire->Init();
    campfire->StartResting();
}

void KM_WorldMap::FinishResting() {
    SetIsMovingToNode(false);
    ChangeNormalState(NormalFlowState::WORLD);
    SaveGameAfterPassingNode();
}

// The state and the event type change inside the action, which runs when m_eventUI already holds
// the new window. If no window could be made, neither changes.
void KM_WorldMap::StartRestEvent(const std::string& passageName) {
    worldMapUI->ShowEvenUI([this, passageName] {
        ChangeNormalState(NormalFlowState::REST);
        persistents->eventPersistents().lastEventType = EventType::REST;
        worldMapUI->m_eventUI->StartEventByID(passageName);
    });
}
