/*
 * Turns the run's deck records into cards and drives the upgrades and discards that the player
 * makes from them. A chosen upgrade or a discard goes through the inventory window, which is given
 * an action to run afterwards; FinishUpgrade or FinishDiscarding then closes it and returns
 * control to the map and the reward window. A random upgrade draws a card and a pair of its
 * evolutions and shows them in an upgrade panel, with one reroll for watching an ad.
 */
#include "campaign/world_map/navigation_menu_ui.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_reward_ui.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/card_database.h"
#include "cards/data/evolutions.h"
#include "cards/data/lists.h"
#include "core/save/game_data.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/window_type.h"
#include "engine/ui/ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "progression/rewards/upgrade_panel.h"
#include "services/ad_manager.h"
#include "services/statistics_tracker.h"

namespace {

using State = KM_GameStateManager::State;
using Tab = KM_PlayerInventoryUI::State;

/// Takes the left one out of the choices; the right one stays. With no choice left the left one serves both sides.
std::pair<KM_SO_CardData*, KM_SO_CardData*> DrawUpgradePair(CardList& choices) {
    // Needs at least one choice. From A, B and C, drawing B on the left leaves A and C, one of
    // which is shown on the right but not removed. From A alone both sides are A and the list ends
    // up empty.
    const auto left = choices.begin() + Random::Range(0, Count(choices));
    KM_SO_CardData* const card = *left;
    choices.erase(left);
    return {card, choices.empty() ? card : Random::Pick(choices)};
}

}  // namespace

std::vector<KM_WorldMap::DeckEntry> KM_WorldMap::Deck() const {
    std::vector<DeckEntry> deck;
    const auto add = [&](const auto& records, KM_CardType cardType) {
        // The entries keep pointers into the run's own vectors, so the record must stay a
        // reference here, and a change to those vectors can leave the entries dangling.
        for (const KM_DeckCardSaveData& record : records)
            if (KM_SO_CardData* card = DatabaseOf(cardType).GetCardDataById(record.m_CardID))
                deck.push_back({card, &record});
    };
    add(Run().m_SquadSaveData, KM_CardType::SQUAD);
    add(Run().m_SpellSaveData, KM_CardType::SPELL);
    add(Run().m_UtilitySaveData, KM_CardType::UTILITY);
    return deck;
}

void KM_WorldMap::LevelUpChosenCard(bool isReward, bool forced, KM_CardType cardType, Action afterLevelupAction) {
    StatisticsTracker::Instance()->SendStatisticsEvent("start_levelup", "进入卡牌升级界面");
    // Captured by value, because a reward line may run it after the parameters are gone.
    const Action levelUp = [=, this] { DoLevelUpChosenCard(forced, cardType, afterLevelupAction); };
    if (isReward)
        worldMapUI->rewardUI->AddChosenCardLevelup(cardType, levelUp);
    else
        levelUp();
}

void KM_WorldMap::DoLevelUpChosenCard(bool forced, KM_CardType cardType, Action afterLevelupAction) {
    // This lambda borrows the parameters by reference, so InitInventory has to run it before
    // returning and must not store it.
    InitInventory([&] {
        KM_PlayerInventoryUI& inventory = *worldMapUI->m_playerInventoryUI;
        inventory.AssignAfterUpgradingAction(afterLevelupAction);
        inventory.StartUpgrading(Tab::DECK, forced);
        inventory.ShowDeckBasedOnCardTypeFilter(cardType);
        inventory.SetFilterButtonVisibility(false);
        worldMapUI->m_navigationMenuUI->inventoryButton->SetActive(!forced);
        KM_GameStateManager::Enter(State::INVENTORY_UPGRADE);
    });
}

void KM_WorldMap::FinishUpgrade() {
    // The shared reference is emptied before the window is told to finish, so nothing that this
    // triggers can still find it as the open inventory.
    if (const auto inventory = std::exchange(worldMapUI->m_playerInventoryUI, {})) inventory->FinishUpgrading();
    ReturnFromInventory();
}

void KM_WorldMap::ReturnFromInventory() {
    // A forced upgrade or discard hid this button; it comes back whichever way the window was
    // used.
    worldMapUI->m_navigationMenuUI->inventoryButton->SetActive(true);
    ControllerCheckNormalState();
    worldMapUI->rewardUI->CheckRemainingOptions();
}

void KM_WorldMap::LevelUpRandomCard(bool isReward, int randomSeedOffset, KM_CardType cardType,
                                    Action afterLevelupAction) {
    const Action levelUp = [=, this] {
        DoLevelUpRandomCard(randomSeedOffset, cardType);
        worldMapUI->rewardUI->CheckRemainingOptions();
        if (const auto inventory = worldMapUI->m_playerInventoryUI)
            inventory->AssignAfterUpgradingAction(afterLevelupAction);
    };
    if (isReward)
        worldMapUI->rewardUI->AddRandomCardLevelup(cardType, levelUp);
    else
        levelUp();
}

/// ALL draws the kind first; then a record of the kind, whether its card can still evolve or not.
std::optional<KM_WorldMap::DeckEntry> KM_WorldMap::PickRandomDeckCard(KM_CardType cardType) const {
    // The kind is drawn without regard to how many cards it has: with ten squads and one spell,
    // spells are as likely as squads, and a draw of the empty utility kind ends without an
    // upgrade.
    if (cardType == KM_CardType::ALL)
        cardType = std::array{KM_CardType::SQUAD, KM_CardType::SPELL, KM_CardType::UTILITY}[Random::Range(0, 3)];
    const auto pick = [cardType](const auto& records) -> std::optional<DeckEntry> {
        // A deck without a card of the kind has nothing to upgrade.
        if (records.empty()) return std::nullopt;
        const KM_DeckCardSaveData& record = records[Random::Range(0, Count(records))];
        KM_SO_CardData* card = DatabaseOf(cardType).GetCardDataById(record.m_CardID);
        if (!card) return std::nullopt;
        return DeckEntry{card, &record};
    };
    if (cardType == KM_CardType::SQUAD) return pick(Run().m_SquadSaveData);
    if (cardType == KM_CardType::SPELL) return pick(Run().m_SpellSaveData);
    return pick(Run().m_UtilitySaveData);
}

void KM_WorldMap::DoLevelUpRandomCard(int randomSeedOffset, KM_CardType cardType) {
    std::optional<DeckEntry> entry;
    {
        // The braces end the seed's scope right after the pick, so the same node, offset and deck
        // give the same card.
        const ScopedSeed seeded(NodeSeed(randomSeedOffset));
        entry = PickRandomDeckCard(cardType);
    }
    if (!entry) return;
    Cards choices = EvolutionsOf(*entry->card);
    // A card at its last level shows no upgrade panel.
    if (choices.empty()) return;
    const auto panel = worldMapUI->OpenWindow<KM_UpgradePanel>(KM_WindowType::WorldMapPrefab::ItemUpgradePanel);
    if (!panel) return;
    worldMapUI->m_upgradePanel = panel;
    panel->ShowUpgradePanel();

    // Takes the card and the id out of the entry by value, since a reroll may come when the record
    // behind the pointer has moved or gone.
    const auto showPair = [panel, card = entry->card, id = entry->record->inventoryMiscData.uniqueID](Cards& choices) {
        // A reroll of a card whose only choice the first pair took leaves that pair.
        if (choices.empty()) return;
        const auto [left, right] = DrawUpgradePair(choices);
        panel->ShowUpgradeChoices(id, card, left, right, {});
    };
    {
        // The first pair comes from the card's own seed, while the reroll runs outside this scope.
        // If the choices were A, B and C and B went left, the reroll draws from A and C only.
        const ScopedSeed seeded(entry->record->m_RandomSeed);
        showPair(choices);
    }
    // The reroll refills the open panel: a second one would leave the first open beneath it.
    WatchRVVideo(panel, [showPair, choices]() mutable { showPair(choices); });
}

void KM_WorldMap::WatchRVVideo(Ref<KM_UpgradePanel> panel, Action rvVideoFinished) {
    const Ref<Button> button = panel->watchRVButton;
    const Action onWatched = [button, rvVideoFinished] {
        // The ad may finish after the panel has gone. Hiding the button before the reroll limits a
        // panel to one.
        if (!button) return;
        button->SetActive(false);
        rvVideoFinished();
        StatisticsTracker::Instance()->SendStatisticsEvent("rv_levelup", "1");
    };
    button->SetActive(true);
    button->SetInteractable(AdManager::Instance()->IsRewardedVideoAdReady());
    // Listeners from an earlier use would add up, and one click would then ask for several ads.
    button->onClick.Clear();
    button->onClick.Add(this,
                        [onWatched] { AdManager::Instance()->ShowRewardedAd(AdTags::CardAttributes, {}, onWatched); });
}

void KM_WorldMap::StartDiscard(bool relics, bool forced, Action afterDiscardAction) {
    InitInventory([&] {
        KM_PlayerInventoryUI& inventory = *worldMapUI->m_playerInventoryUI;
        inventory.AssignAfterDiscardingAction(afterDiscardAction);
        inventory.StartDiscarding(relics ? Tab::RELIC : Tab::DECK, forced);
        if (!relics) inventory.ShowDeckBasedOnCardTypeFilter(KM_CardType::ALL);
        worldMapUI->m_navigationMenuUI->inventoryButton->SetActive(!forced);
        KM_GameStateManager::Enter(State::INVENTORY_DISCARD);
    });
}

void KM_WorldMap::FinishDiscarding() {
    if (const auto inventory = std::exchange(worldMapUI->m_playerInventoryUI, {})) inventory->EndDiscarding();
    ReturnFromInventory();
}

void KM_WorldMap::DiscardChosenCard(bool forced, Action afterDiscardAction) {
    StartDiscard(false, forced, std::move(afterDiscardAction));
}

// All three card kinds lead to the same forced discard over the whole deck, so room for a squad
// may be made by giving up a spell.
void KM_WorldMap::StartSquadDiscard(Action afterDiscardAction) {
    DiscardChosenCard(true, std::move(afterDiscardAction));
}

void KM_WorldMap::StartSpellDiscard(Action afterDiscardAction) {
    DiscardChosenCard(true, std::move(afterDiscardAction));
}

void KM_WorldMap::StartUtilityDiscard(Action afterDiscardAction) {
    DiscardChosenCard(true, std::move(afterDiscardAction));
}

// Unlike the three card versions above, this leaves it to the caller whether the discard can be
// declined.
void KM_WorldMap::StartRelicDiscard(bool forced, Action afterDiscardAction) {
    StartDiscard(true, forced, std::move(afterDiscardAction));
}
