/*
 * Carries out what a click in the inventory asks for: showing a card's details, discarding a card
 * or relic, replacing a squad, or choosing an upgrade. Card clicks meet in OpenInfoPanel, where
 * selectState decides the game state to enter and the command the panel offers. Discards of all
 * kinds pass through ConfirmDiscard, which touches the run's save only after a yes and then lets
 * the world map finish the step. An upgrade draws two evolutions with the card's saved seed, and a
 * rewarded ad can draw once more from what that first draw left in the list.
 */
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/card_database.h"
#include "cards/data/evolutions.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/ui_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "frontend/details/info_panel.h"
#include "frontend/details/item_detail_info_ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "progression/rewards/upgrade_panel.h"
#include "services/ad_manager.h"

namespace {

using GameState = KM_GameStateManager::State;

// The window becomes a sibling of the screen, not its child. The result can be null, so callers
// test it before they store or fill it.
template <class Window>
Ref<Window> OpenBeside(Ref<SceneObject> screen, const char* name) {
    const Ref<Window> window = KM_WindowsManager::Instance()->CloneWindow<Window>(name, screen->Parent());
    if (window) KM_UiManager::SetEdge(window->Object());
    return window;
}

// A saved card does not say here which kind it is, so the databases are asked in turn and the
// first that knows the ID wins. Null means that none does.
KM_SO_CardData* CardOf(const KM_DeckCardSaveData& record) {
    for (const KM_CardType kind : {KM_CardType::SQUAD, KM_CardType::SPELL, KM_CardType::UTILITY}) {
        if (KM_SO_CardData* card = DatabaseOf(kind).GetCardDataById(record.m_CardID)) return card;
    }
    return nullptr;
}

/// Takes the relic out of the run; its effects end with its last copy.
void RemoveRelicFromRun(const std::string& uniqueID) {
    KM_GameData& run = KM_SaveDataContainer::Run();
    const auto record = std::ranges::find_if(run.m_RelicSaveData, [&](const KM_RelicSaveData& owned) {
        return owned.inventoryMiscData.uniqueID == uniqueID;
    });
    if (record == run.m_RelicSaveData.end()) return;
    // The ID is copied out first, because record points into the very list that the discard
    // changes and must not be read after it.
    const std::string relicID = record->m_RelicID;
    run.DiscardRelicById(uniqueID);

    // Taken from the save alone, the relic would go on acting until the map is next loaded.
    const auto shared = KM_SenceScripableDataSaver::Instance();
    KM_SO_RelicData* relic = shared->relicDatabase->GetRelicDataByID_Player(relicID);
    if (!relic) return;
    // Loading gives all copies of a relic one controller, so the copies left keep the one there is.
    const bool copiesLeft = std::ranges::any_of(
        run.m_RelicSaveData, [&](const KM_RelicSaveData& owned) { return owned.m_RelicID == relicID; });
    // With two copies of a relic owned, discarding one still finds the other in the save and ends
    // here. Discarding the second finds none, and only then is RemoveRelic reached.
    if (copiesLeft) {
        shared->m_PlayerRelicPersistents->AddRelic(relic, false);
        return;
    }
    shared->m_PlayerRelicPersistents->RemoveRelic(relic);
}

}  // namespace

void KM_PlayerInventoryUI::OnSquadButtonClicked(const std::string& uniqueID, KM_SO_SquadData* squadData) {
    OpenInfoPanel(uniqueID, squadData);
}

void KM_PlayerInventoryUI::OnSpellButtonClicked(const std::string& uniqueID, KM_SO_SpellData* spellData) {
    OpenInfoPanel(uniqueID, spellData);
}

void KM_PlayerInventoryUI::OnUtilityButtonClicked(const std::string& uniqueID, KM_SO_UtilityCardData* utilityCardData) {
    OpenInfoPanel(uniqueID, utilityCardData);
}

void KM_PlayerInventoryUI::OnRelicButtonClicked(const std::string& uniqueID, KM_SO_RelicData* /*relicData*/) {
    // Without it the map's relic discard, which may hide the back button, could never be finished.
    if (selectState == SelectState::DISCARD) DiscardRelic(uniqueID);
}

// The panel is stored in infoPanel so that CloseInfoPanel can close it and OnEscape can leave the
// key to it. If no window could be made, the member keeps its former value and no game state is
// entered.
void KM_PlayerInventoryUI::OpenInfoPanel(const std::string& uniqueID, KM_SO_CardData* card) {
    if (selectState == SelectState::REPLACE) return;
    const auto panel = OpenBeside<KM_InfoPanel>(Object(), KM_WindowType::CommderPrefab::InfoPanel);
    if (!panel) return;
    infoPanel = panel;

    // Enters the game state before filling the panel. A call without a command leaves the button
    // text alone. This lambda may capture by reference because it runs only inside this call,
    // while the commands passed to it run later and so copy uniqueID and card.
    const auto show = [&](GameState gameState, Action command = {}, const char* commandTerm = nullptr) {
        KM_GameStateManager::Enter(gameState);
        const bool almanac = selectState == SelectState::ALMANAC;
        panel->ShowCardInfo(card, almanac, !almanac, std::move(command));
        if (commandTerm)
            panel->baseDetailInfoUI->ChangeCommandButtonText(KM_Localizer::GetTranslation_Term(commandTerm));
    };
    if (selectState == SelectState::DISCARD) {
        show(
            GameState::INVENTORY_DISCARD_DETAIL, [this, uniqueID, card] { DiscardCard(uniqueID, card->CardType()); },
            "GeneralUI/discard");
    } else if (selectState != SelectState::UPGRADE) {
        // REPLACE has already returned above, so only BROWSE and ALMANAC get here, and neither
        // offers a command.
        show(selectState == SelectState::ALMANAC ? GameState::ALMANAC_DETAIL : GameState::INVENTORY_DETAIL_WORLD_MAP);
    } else if (EvolutionsOf(*card).empty()) {
        // A card with no evolutions can still be looked at while upgrading, but without an upgrade
        // command.
        show(GameState::UPGRADE_DETAIL);
    } else {
        show(
            GameState::UPGRADE_DETAIL, [this, uniqueID] { ShowUpgradePanel(uniqueID); }, "GeneralUI/upgrade");
    }
}

// Each kind has its own list in the save and so its own discard call. Any other value, such as
// ALL, asks nothing and changes nothing.
void KM_PlayerInventoryUI::DiscardCard(const std::string& uniqueID, KM_CardType kind) {
    if (kind == KM_CardType::SQUAD) DiscardSquad(uniqueID);
    if (kind == KM_CardType::SPELL) DiscardSpell(uniqueID);
    if (kind == KM_CardType::UTILITY) DiscardUtility(uniqueID);
}

void KM_PlayerInventoryUI::DiscardSquad(const std::string& uniqueID) {
    ConfirmDiscard([uniqueID] { KM_SaveDataContainer::Run().DiscardSquadByUniqueId(uniqueID); });
}

void KM_PlayerInventoryUI::DiscardSpell(const std::string& uniqueID) {
    ConfirmDiscard([uniqueID] { KM_SaveDataContainer::Run().DiscardSpellByUniqueId(uniqueID); });
}

void KM_PlayerInventoryUI::DiscardUtility(const std::string& uniqueID) {
    ConfirmDiscard([uniqueID] { KM_SaveDataContainer::Run().DiscardUtilityByUniqueId(uniqueID); });
}

void KM_PlayerInventoryUI::DiscardRelic(const std::string& uniqueID) {
    ConfirmDiscard([uniqueID] { RemoveRelicFromRun(uniqueID); });
}

// The answer comes after this call has returned, so the discard action is copied into the handler
// and must itself hold copies of what it needs.
void KM_PlayerInventoryUI::ConfirmDiscard(Action discard) {
    const auto onAnswer = [discard](bool yes) {
        if (!yes) return KM_GameStateManager::Return();
        // The save changes before the map is told, so that whatever follows the discard finds the
        // item already gone.
        discard();
        KM_WorldMap::Instance()->FinishDiscarding();
    };
    KM_WindowsManager::ConfirmationUI()->Show(KM_Localizer::GetTranslation_Term("GeneralUI/confirmationtext"), this,
                                              onAnswer, true);
}

void KM_PlayerInventoryUI::ReplaceSquad(Ref<KM_SquadInventoryButton> squadInventoryButton, KM_SO_SquadData* squadData) {
    KM_SaveDataContainer::Run().ReplaceSquadByID(squadInventoryButton->AssignedSquadData()->CardID(), squadData);
    KM_WorldMap::Instance()->FinishDrafting();
}

void KM_PlayerInventoryUI::ShowUpgradePanel(const std::string& uniqueID) {
    const KM_DeckCardSaveData* record = KM_SaveDataContainer::Run().GetSaveDataByUniqueID(uniqueID);
    KM_SO_CardData* card = record ? CardOf(*record) : nullptr;
    // This is a local list, so the draws below can take cards out of it without changing the
    // evolutions themselves.
    CardList choices = card ? EvolutionsOf(*card) : CardList();
    // Nothing to draw a pair from, as for a module's card whose evolutions no database knows: no window, no crash.
    if (choices.empty()) return;

    upgradePanel = OpenBeside<KM_UpgradePanel>(Object(), KM_WindowType::WorldMapPrefab::ItemUpgradePanel);
    if (!upgradePanel) return;
    if (const auto map = KM_WorldMap::Instance()) map->worldMapUI->m_upgradePanel = upgradePanel;
    upgradePanel->ShowUpgradePanel();

    // The card's own seed gives the same pair however often it is looked at. Only the reroll is left to chance.
    RandomGenerator seeded(record->m_RandomSeed);
    SetShowUpgradeChoices(uniqueID, card, choices, seeded);
    // The handler copies choices after the first draw, already without the left card. It is
    // mutable because the next draw shortens that copy again.
    WatchRVVideo([this, uniqueID, card, choices]() mutable {
        SetShowUpgradeChoices(uniqueID, card, choices, Random::Shared());
    });
}

// Takes the left card out of choices and picks the right one from the rest, so the caller's list
// comes back one shorter. From A, B and C, a draw of 1 puts B on the left, and A or C on the
// right. A reroll then draws from A and C only. A single evolution is shown on both sides.
void KM_PlayerInventoryUI::SetShowUpgradeChoices(const std::string& uniqueID, KM_SO_CardData* baseCard,
                                                 CardList& choices, RandomGenerator& generator) {
    if (choices.empty()) return;
    const int drawn = generator.Range(0, Count(choices));
    KM_SO_CardData* left = choices[drawn];
    choices.erase(choices.begin() + drawn);
    KM_SO_CardData* right = choices.empty() ? left : choices[generator.Range(0, Count(choices))];
    upgradePanel->ShowUpgradeChoices(uniqueID, baseCard, left, right, [] { KM_WorldMap::Instance()->FinishUpgrade(); });
}

void KM_PlayerInventoryUI::WatchRVVideo(Action rvVideoFinished) {
    const Ref<Button> button = upgradePanel->watchRVButton;
    // The reward arrives some time after the click, when the screen or its window may be gone, so
    // both are tested before use. Hiding the button limits each opened panel to one reroll.
    const Action onReward = [screen = Ref<KM_PlayerInventoryUI>(this), button, rvVideoFinished] {
        if (!screen || !button) return;
        button->SetActive(false);
        rvVideoFinished();
    };
    button->SetActive(true);
    button->SetInteractable(AdManager::Instance()->IsRewardedVideoAdReady());
    // Clearing first leaves one handler on the button, so a click cannot start two ads.
    button->onClick.Clear();
    button->onClick.Add(this,
                        [onReward] { AdManager::Instance()->ShowRewardedAd(AdTags::CardAttributes, {}, onReward); });
}
