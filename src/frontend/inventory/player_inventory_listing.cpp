/*
 * Lists cards and relics in the grids, gives their widgets hover and click actions, and applies
 * the filters. AssignDeck takes widgets from one pool per kind and records them in itemButtonList,
 * whose order the later steps rely on for notices, filtering and arrow keys. A filter change takes
 * one of two paths: a preview keeps its listed widgets and only shows or hides them after a short
 * wait, while a normal deck is read again from the run's save. Click actions are chosen at listing
 * time, so the select mode has to be set before the cards are listed.
 */
#include "battle/units/factions.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/card_database.h"
#include "cards/data/evolutions.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/localizer.h"
#include "core/shell/scene_names.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"
#include "frontend/confirmation_ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "frontend/inventory/slot_panel.h"

namespace {

// Up and down move by this many shown widgets, so it has to equal the number the grid lays out in
// one row.
constexpr int kWidgetsPerRow = 5;
constexpr float kRefilterSeconds = 0.1f;

// Records belong to cards by position. A list shorter than the cards is allowed, and the cards
// beyond its end get no record.
std::optional<KM_InventoryMiscData> RecordAt(const std::vector<KM_InventoryMiscData>& records, int index) {
    return index < Count(records) ? std::optional(records[index]) : std::nullopt;
}

void HideTooltips() {
    KM_TooltipManager::Instance()->HideTooltips();
}

/// Lets the arrow keys walk over the widgets that are shown.
// Hidden pool widgets are left out: taken as neighbours, they would lead the selection where nothing is seen.
void LinkGrid(const auto& widgets) {
    std::vector<Ref<Selectable>> shown;
    for (const auto& widget : widgets) {
        if (widget->IsActiveSelf()) shown.push_back(widget->ItemInventoryUI()->cardButton);
    }
    // Positions outside the list give null, which leaves that direction without a neighbour.
    const auto at = [&](int index) { return index >= 0 && index < Count(shown) ? shown[index] : nullptr; };
    for (int i = 0; i < Count(shown); ++i) {
        // With 7 widgets shown, index 1 has none above, 6 below, 0 to the left and 2 to the right.
        // Index 4 leads right to 5, the first of the next row.
        shown[i]->navigation =
            Navigation::Explicit(at(i - kWidgetsPerRow), at(i + kWidgetsPerRow), at(i - 1), at(i + 1));
    }
}

}  // namespace

// Prepares a pooled widget for one card. The widget may still show marks from an earlier listing,
// so the disabled image and the info button are hidden before the current mode adds its own.
template <class Widget, class Data>
Ref<KM_ItemInventoryButton> KM_PlayerInventoryUI::AssignCardToButton(Ref<Widget> widget, Data* card,
                                                                     const Record& record) {
    if constexpr (std::is_same_v<Data, KM_SO_SquadData>) {
        // It gets its unit preview once it is in view.
        widget->Init(card, record, {}, false);
    } else {
        widget->Init(card, record);
    }
    widget->UpdateButtonWithAssignedData(0);

    const std::string uniqueID = record ? record->uniqueID : "";
    // With no click action the widget is left as it is. AssignDeck has cleared the old actions
    // beforehand, so a reused widget does not answer for its former card.
    if (const Action click = ClickActionFor(widget, uniqueID, card)) {
        widget->_mouseClickAction = [click](int, Data*) { click(); };
    }
    widget->_mouseEnterAction = [this, widget](int, Data* hovered) {
        // Remembered so that DoSelectLastSelectedCard can return the selection to this widget.
        lastSelectedCard = widget;
        KM_TooltipManager::Instance()->ShowTooltipForCard(hovered, true, false, true);
    };
    widget->_mouseExitAction = HideTooltips;

    widget->HideDisabledImage();
    if (selectState == SelectState::UPGRADE && EvolutionsOf(*card).empty()) widget->ShowMaxUpgradedImage();
    widget->HideInfoButton();
    // In these two modes a click discards or upgrades at once, so the details need a button of
    // their own.
    if (selectState == SelectState::DISCARD || selectState == SelectState::UPGRADE) {
        widget->ShowInfoButton([this, uniqueID, card] { OpenInfoPanel(uniqueID, card); });
    }
    return widget;
}

// Returns an empty action where a click should do nothing: in battle, and for a card without
// evolutions while upgrading. DISCARD and UPGRADE go straight to their step, and the other modes
// go on to OnCardButtonClicked.
Action KM_PlayerInventoryUI::ClickActionFor(Ref<KM_ItemInventoryButton> widget, const std::string& uniqueID,
                                            KM_SO_CardData* card) {
    if (Scenes::ActiveName() == KM_SceneNames::BATTLESCENE) return {};
    if (selectState == SelectState::UPGRADE) {
        if (EvolutionsOf(*card).empty()) return {};
        return [this, uniqueID] { ShowUpgradePanel(uniqueID); };
    }
    if (selectState == SelectState::DISCARD) return [this, uniqueID, card] { DiscardCard(uniqueID, card->CardType()); };
    return [this, widget, uniqueID, card] {
        lastSelectedCard = widget;
        OnCardButtonClicked(uniqueID, card);
    };
}

// Finds the card's real type and calls the handler for it. A null card fails all three casts and
// is ignored.
void KM_PlayerInventoryUI::OnCardButtonClicked(const std::string& uniqueID, KM_SO_CardData* card) {
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card)) OnSquadButtonClicked(uniqueID, squad);
    if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card)) OnSpellButtonClicked(uniqueID, spell);
    if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(card)) OnUtilityButtonClicked(uniqueID, utility);
}

void KM_PlayerInventoryUI::AssignDeck(const CardList& cardDataList,
                                      const std::vector<KM_InventoryMiscData>& invMiscDataList) {
    CleanSquadButtonList();
    CleanSpellButtonList();
    CleanUtilityButtonList();
    for (const Ref<KM_ItemInventoryButton>& widget : itemButtonList) widget->SetActive(false);
    itemButtonList.clear();

    const Ref<SceneObject> grid = slotPanel->deckGroup;
    // Each pool is counted separately. Squad, spell, squad takes squad widget 0, spell widget 0
    // and squad widget 1.
    int squads = 0, spells = 0, utilities = 0;
    // Starts true, so an empty list also counts as fully upgraded, and an upgrade with no cards is
    // announced as finished too.
    bool allUpgraded = true;
    for (int i = 0; i < Count(cardDataList); ++i) {
        KM_SO_CardData* card = cardDataList[i];
        const Record record = RecordAt(invMiscDataList, i);
        Ref<KM_ItemInventoryButton> widget;
        if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card)) {
            widget = AssignCardToButton(TakeWidget(squadButtonList, squads++, squadButtonPrefab, grid), squad, record);
        } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card)) {
            widget = AssignCardToButton(TakeWidget(spellButtonList, spells++, spellButtonPrefab, grid), spell, record);
        } else if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(card)) {
            widget = AssignCardToButton(TakeWidget(utilityButtonList, utilities++, utilityButtonPrefab, grid), utility,
                                        record);
        } else {
            // A null entry, from an ID its database does not know, also ends up here.
            Log::Warning("Card {} of the list is unknown and is not shown", i + 1);
            continue;
        }
        // Widgets from three pools share one parent, so their place has to be set to match the
        // list. Counting the widgets listed so far, and not i, leaves no gap for a skipped card.
        widget->Object()->SetSiblingIndex(Count(itemButtonList));
        itemButtonList.push_back(widget);
        allUpgraded = allUpgraded && EvolutionsOf(*card).empty();
    }

    ShowNoCardNotice(itemButtonList.empty());
    ScrollToTop();
    if (allUpgraded && selectState == SelectState::UPGRADE) AnnounceAllUpgraded();
    SetInventoryNavigation();
    CheckControllerState();
}

// Either answer ends the upgrade, as there is nothing left to choose. At a REST, or with no map,
// nothing is announced.
void KM_PlayerInventoryUI::AnnounceAllUpgraded() {
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    if (!map || map->currentNormalState == KM_WorldMap::NormalFlowState::REST) return;
    KM_WindowsManager::ConfirmationUI()->Show(
        KM_Localizer::GetTranslation_Term("GeneralUI/AllUpgraded"), this, [map](bool) { map->FinishUpgrade(); }, false);
}

// At most one notice shows, the one for the filter in use. The general one also serves when no
// filter is on, and a layout may do without it.
void KM_PlayerInventoryUI::ShowNoCardNotice(bool nothingFound) {
    const std::optional<KM_CardType> kind = FilteredType();
    m_NoSquadCardNotif->SetActive(nothingFound && kind == KM_CardType::SQUAD);
    m_NoSpellCardNotif->SetActive(nothingFound && kind == KM_CardType::SPELL);
    m_NoUtilityCardNotif->SetActive(nothingFound && kind == KM_CardType::UTILITY);
    if (m_NoCardNotif) m_NoCardNotif->SetActive(nothingFound && (!kind || kind == KM_CardType::ALL));
}

void KM_PlayerInventoryUI::AssignRelic(const std::vector<KM_SO_RelicData*>& relicDataList,
                                       const std::vector<KM_InventoryMiscData>& invMiscDataList) {
    CleanRelicButtonList();
    HideAllRelicButton();
    int used = 0;
    for (int i = 0; i < Count(relicDataList); ++i) {
        // Only relics that are shown advance the widget index, while the record keeps the list's
        // index. For A, null, C, relic C gets widget 1 and record 2.
        if (relicDataList[i]) AssignRelicToButton(used++, relicDataList[i], RecordAt(invMiscDataList, i));
    }
    m_NoRelicNotif->SetActive(relicButtonList.empty());
    SetRelicNavigation();
}

void KM_PlayerInventoryUI::AssignRelicToButton(int buttonIndex, KM_SO_RelicData* relicData, const Record& record) {
    const auto widget = TakeWidget(relicButtonList, buttonIndex, relicButtonPrefab, slotPanel->relicGroup);
    widget->Init(relicData, record);
    widget->UpdateButtonWithAssignedData(0);
    widget->_mouseEnterAction = [this, widget](int, KM_SO_RelicData* relic) {
        lastSelectedCard = widget;
        KM_TooltipManager::Instance()->ShowTooltipRelic(relic, false);
    };
    widget->_mouseExitAction = HideTooltips;
    // Set in every mode, unlike a card's click, because OnRelicButtonClicked looks at the mode
    // when the click comes.
    widget->_mouseClickAction = [this, uniqueID = record ? record->uniqueID : ""](int, KM_SO_RelicData* relic) {
        OnRelicButtonClicked(uniqueID, relic);
    };
}

// Gives nullopt when no type toggle is on. ShowDeckBasedOnCardTypeFilter without an argument then
// leaves the list as it is.
std::optional<KM_CardType> KM_PlayerInventoryUI::FilteredType() const {
    if (m_AllCardFilter->IsOn()) return KM_CardType::ALL;
    if (m_SquadCardFilter->IsOn()) return KM_CardType::SQUAD;
    if (m_SpellCardFilter->IsOn()) return KM_CardType::SPELL;
    if (m_UtilityCardFilter->IsOn()) return KM_CardType::UTILITY;
    return std::nullopt;
}

void KM_PlayerInventoryUI::ShowDeckBasedOnCardTypeFilter() {
    if (const std::optional<KM_CardType> kind = FilteredType()) ShowDeckBasedOnCardTypeFilter(*kind);
}

void KM_PlayerInventoryUI::ShowDeckBasedOnCardTypeFilter(KM_CardType cardType) {
    // The cards of a preview do not come from the run, so they must not be listed anew from the
    // save. Unit previews are given back while everything is hidden, and ScrollToTop lends them
    // again after the filtering.
    if (isPreview) {
        for (const Ref<KM_ItemInventoryButton>& widget : itemButtonList) widget->SetActive(false);
        HideUsedUnitModelViewers();
        StartRoutine(WaitToAssignButtons());
        return;
    }

    CardList cards;
    std::vector<KM_InventoryMiscData> records;
    const auto take = [&](KM_CardType kind, const auto& saved) {
        if (cardType != KM_CardType::ALL && cardType != kind) return;
        for (const KM_DeckCardSaveData& entry : saved) {
            // An unknown ID still adds its null card, so cards and records stay the same length
            // and each record stays with its own card.
            cards.push_back(DatabaseOf(kind).GetCardDataById(entry.m_CardID));
            records.push_back(entry.inventoryMiscData);
        }
    };
    const KM_GameData& run = KM_SaveDataContainer::Run();
    take(KM_CardType::SQUAD, run.m_SquadSaveData);
    take(KM_CardType::SPELL, run.m_SpellSaveData);
    take(KM_CardType::UTILITY, run.m_UtilitySaveData);
    AssignDeck(cards, records);
}

Routine KM_PlayerInventoryUI::WaitToAssignButtons() {
    co_await WaitRealSeconds(kRefilterSeconds);
    // Read after the wait, so the toggles as they now stand decide, not those that started the
    // routine.
    const std::optional<KM_CardType> kind = FilteredType();
    bool found = false;
    for (const Ref<KM_ItemInventoryButton>& widget : itemButtonList) {
        const KM_SO_CardData& card = *widget->GetComponent<KM_CardInventoryButton>()->AssignedCardData();
        const bool ofKind = kind == KM_CardType::ALL || kind == card.CardType();
        // Only the kind counts for the notice. If squads exist but the faction filter hides them
        // all, no notice appears.
        found = found || ofKind;
        widget->SetActive(ofKind && PassesFactionFilter(card));
    }
    ShowNoCardNotice(!found);
    ScrollToTop();
    SetInventoryNavigation();
    co_await WaitEndOfFrame();
    CheckControllerState();
}

// Factions apply to squads alone, so spells and utilities pass. A squad without a faction passes
// only while the filter for all factions is on, since its empty ID equals neither "AD" nor "LA".
bool KM_PlayerInventoryUI::PassesFactionFilter(const KM_SO_CardData& card) const {
    const auto* squad = dynamic_cast<const KM_SO_SquadData*>(&card);
    if (!squad || m_AllFactionFilter->IsOn()) return true;
    const std::string faction = squad->Faction() ? squad->Faction()->FactionID() : "";
    return m_AshenDominionFilter->IsOn() ? faction == "AD" : m_LanternAccordFilter->IsOn() && faction == "LA";
}

void KM_PlayerInventoryUI::SetInventoryNavigation() {
    LinkGrid(itemButtonList);
}

// Relics can be linked straight from their pool, because AssignRelic fills it from index 0 in
// display order.
void KM_PlayerInventoryUI::SetRelicNavigation() {
    LinkGrid(relicButtonList);
}
