/*
 * Fills the almanac's row with a card's base form and its evolutions. The three public
 * Show...PossibleUpgrades methods feed one template, which finds the base, binds it to the base
 * widget of its kind, assigns each evolution to a pool slot, hides the slots left over and then
 * sets up navigation and focus. Widgets are reused between calls, so each call must also undo what
 * the previous card left visible. Squad widgets need an extra release when hidden, because they
 * hold unit previews.
 */
#include "progression/almanac/almanac_upgrade_choice_ui.h"

#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/card_widgets.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "cards/data/evolutions.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

REGISTER_TYPE(KM_AlmanacUpgradeChoiceUI);

namespace {

constexpr Vec3 CHOICE_SCALE{0.8f, 0.8f, 1};
/// Cards of these levels start a line; higher ones were upgraded from another.
constexpr int FIRST_UPGRADED_LEVEL = 2;

/// The card, or for an upgraded one the card it came from; null for an upgraded card that comes from nothing.
KM_SO_CardData* BaseOf(KM_SO_CardData* card) {
    // Only the first source counts when an upgraded card has several. A level 1 card is its own
    // base, while a level 2 card yields the front of its source list.
    if (card->CardLevel() < FIRST_UPGRADED_LEVEL) return card;
    const CardList sources = card->UpgradeSources();
    return sources.empty() ? nullptr : sources.front();
}

/// Runs the action, then lets a squad's unit show its moves.
Action ClickOf(Ref<KM_ItemInventoryButton> widget, KM_SO_CardData* card, KM_AlmanacUpgradeChoiceUI::CardAction action) {
    // Everything is captured by value, since the click comes long after this call. An empty action
    // is skipped, and widgets without the squad component just run the action.
    return [widget, card, action] {
        if (action) action(card);
        if (const auto squad = widget->Object()->GetComponent<KM_SquadInventoryButton>()) squad->PlayCardAnimation();
    };
}

template <class Widget>
bool InPool(const std::vector<Ref<Widget>>& pool, int index) {
    return index >= 0 && index < Count(pool);
}

template <class Widget>
void HideFrom(KM_AlmanacUpgradeChoiceUI& row, const std::vector<Ref<Widget>>& pool, int index) {
    // A negative start is treated as 0. With five widgets and index 3, those at 3 and 4 are
    // hidden.
    for (int i = std::max(index, 0); i < Count(pool); ++i) {
        // Squads go through the row's own method, which releases the preview before hiding the
        // widget.
        if constexpr (std::is_same_v<Widget, KM_SquadInventoryButton>)
            row.HideSquadButtonByIndex(i);
        else
            pool[i]->SetActive(false);
    }
}

}  // namespace

void KM_AlmanacUpgradeChoiceUI::Describe(Fields& fields) {
    fields.Required("upgradeChoiceObject", upgradeChoiceObject);
    fields.Required("upgradeChoiceHolderTransform", upgradeChoiceHolderTransform);
    fields.Required("arrowImage", arrowImage);
    fields.Required("baseSquadCard", baseSquadCard).Required("squadButtonPrefab", squadButtonPrefab);
    fields.Required("baseSpellCard", baseSpellCard).Required("spellButtonPrefab", spellButtonPrefab);
    fields.Required("baseUtilityCard", baseUtilityCard).Required("utilityButtonPrefab", utilityButtonPrefab);
}

void KM_AlmanacUpgradeChoiceUI::ShowSquadPossibleUpgrades(KM_SO_SquadData* squad, CardAction onButtonClickAction) {
    ShowPossibleUpgrades(squad, onButtonClickAction, possibleSquadUpgradeButtonList);
}

void KM_AlmanacUpgradeChoiceUI::ShowSpellPossibleUpgrades(KM_SO_SpellData* spell, CardAction onButtonClickAction) {
    ShowPossibleUpgrades(spell, onButtonClickAction, possibleSpellUpgradeButtonList);
}

void KM_AlmanacUpgradeChoiceUI::ShowUtilityPossibleUpgrades(KM_SO_UtilityCardData* utility,
                                                            CardAction onButtonClickAction) {
    ShowPossibleUpgrades(utility, onButtonClickAction, possibleUtilityUpgradeButtonList);
}

template <class Data, class Widget>
void KM_AlmanacUpgradeChoiceUI::ShowPossibleUpgrades(Data* card, const CardAction& action,
                                                     std::vector<Ref<Widget>>& pool) {
    // Turned on first because an earlier card without evolutions may have left the row hidden; it
    // is turned off again below if this one has none either.
    ShowUpgradeChoicesPanel();
    // The choices of a card of another kind, shown before, would otherwise stay in the row beside these.
    HideChoicesBut(card->CardType());
    // The cast relies on an upgrade source being of the same kind as the card. A null base gives
    // an empty list and so hides the row.
    auto* base = static_cast<Data*>(BaseOf(card));
    const CardList evolutions = base ? EvolutionsOf(*base) : CardList();
    if (evolutions.empty()) {
        HideUpgradeChoices();
    } else {
        // The kind is settled at compile time. Branches for other kinds are discarded, which they
        // must be, as their methods do not accept this pointer type.
        if constexpr (std::is_same_v<Data, KM_SO_SquadData>) ShowBaseSquadCard(base, action);
        if constexpr (std::is_same_v<Data, KM_SO_SpellData>) ShowBaseSpellCard(base, action);
        if constexpr (std::is_same_v<Data, KM_SO_UtilityCardData>) ShowBaseUtilityCard(base, action);
        for (int i = 0; i < Count(evolutions); ++i) {
            // The position among the evolutions is also the pool slot. Counting up from 0 makes
            // the pool grow by one widget at a time where it is too short.
            auto* evolution = static_cast<Data*>(evolutions[i]);
            if constexpr (std::is_same_v<Data, KM_SO_SquadData>) AssignSquadToButton(i, evolution, action);
            if constexpr (std::is_same_v<Data, KM_SO_SpellData>) AssignSpellToButton(i, evolution, action);
            if constexpr (std::is_same_v<Data, KM_SO_UtilityCardData>) AssignUtilityToButton(i, evolution, action);
        }
        // Hides what a longer line left behind: after four evolutions, a card with two hides slots
        // 2 and 3.
        HideFrom(*this, pool, Count(evolutions));
    }
    // Linking takes the whole pool, so it has to wait until new widgets have been added.
    SetCardsNavigation();
    FindSelectableCard();
}

void KM_AlmanacUpgradeChoiceUI::ShowUpgradeChoicesPanel() {
    upgradeChoiceObject->SetActive(true);
}

void KM_AlmanacUpgradeChoiceUI::HideUpgradeChoices() {
    upgradeChoiceObject->SetActive(false);
}

void KM_AlmanacUpgradeChoiceUI::HideAllUpgradePanel() {
    // The base squad card holds a preview too but is in no pool, so it is released separately. The
    // panel's own active flag is untouched; HideUpgradeChoices clears that.
    CardWidgets::Release(*baseSquadCard);
    HideFrom(*this, possibleSquadUpgradeButtonList, 0);
    HideFrom(*this, possibleSpellUpgradeButtonList, 0);
    HideFrom(*this, possibleUtilityUpgradeButtonList, 0);
}

void KM_AlmanacUpgradeChoiceUI::HideChoicesBut(KM_CardType kind) {
    if (kind != KM_CardType::SQUAD) HideFrom(*this, possibleSquadUpgradeButtonList, 0);
    if (kind != KM_CardType::SPELL) HideFrom(*this, possibleSpellUpgradeButtonList, 0);
    if (kind != KM_CardType::UTILITY) HideFrom(*this, possibleUtilityUpgradeButtonList, 0);
}

void KM_AlmanacUpgradeChoiceUI::ShowBaseSquadCard(KM_SO_SquadData* squad, CardAction action) {
    ShowBaseCard(baseSquadCard, squad, std::move(action));
}

void KM_AlmanacUpgradeChoiceUI::ShowBaseSpellCard(KM_SO_SpellData* spell, CardAction action) {
    ShowBaseCard(baseSpellCard, spell, std::move(action));
}

void KM_AlmanacUpgradeChoiceUI::ShowBaseUtilityCard(KM_SO_UtilityCardData* utility, CardAction action) {
    ShowBaseCard(baseUtilityCard, utility, std::move(action));
}

template <class Widget>
void KM_AlmanacUpgradeChoiceUI::ShowBaseCard(Ref<Widget> shown, KM_SO_CardData* card, CardAction action) {
    // Exactly one base card stays active, the one passed in. ShownBaseCard depends on this to tell
    // which kind is on display.
    baseSquadCard->SetActive(baseSquadCard == shown);
    baseSpellCard->SetActive(baseSpellCard == shown);
    baseUtilityCard->SetActive(baseUtilityCard == shown);
    CardWidgets::Show(*shown, *card, ClickOf(shown, card, std::move(action)));
}

Ref<KM_SquadInventoryButton> KM_AlmanacUpgradeChoiceUI::AssignSquadToButton(int buttonIndex, KM_SO_SquadData* squad,
                                                                            CardAction action) {
    return AssignToButton(possibleSquadUpgradeButtonList, squadButtonPrefab, buttonIndex, squad, std::move(action));
}

Ref<KM_SpellInventoryButton> KM_AlmanacUpgradeChoiceUI::AssignSpellToButton(int buttonIndex, KM_SO_SpellData* spell,
                                                                            CardAction action) {
    return AssignToButton(possibleSpellUpgradeButtonList, spellButtonPrefab, buttonIndex, spell, std::move(action));
}

Ref<KM_UtilityInventoryButton> KM_AlmanacUpgradeChoiceUI::AssignUtilityToButton(int buttonIndex,
                                                                                KM_SO_UtilityCardData* utility,
                                                                                CardAction action) {
    return AssignToButton(possibleUtilityUpgradeButtonList, utilityButtonPrefab, buttonIndex, utility,
                          std::move(action));
}

template <class Widget>
Ref<Widget> KM_AlmanacUpgradeChoiceUI::AssignToButton(std::vector<Ref<Widget>>& pool, Ref<Widget> prefab,
                                                      int buttonIndex, KM_SO_CardData* card, CardAction action) {
    Ref<Widget> widget;
    // An index outside the pool appends at the end, whatever its value: with two widgets, index 5
    // creates slot 2. Callers that want index and slot to agree must fill without gaps.
    if (InPool(pool, buttonIndex)) {
        widget = pool[buttonIndex];
        widget->SetActive(true);
    } else {
        widget = pool.emplace_back(Instantiate(prefab, upgradeChoiceHolderTransform));
    }
    CardWidgets::Show(*widget, *card, ClickOf(widget, card, std::move(action)));

    SceneObject& object = *widget->Object();
    // Stopped before the scale is set, so that a tween still running on a reused widget cannot go
    // on changing it.
    if (const auto tween = object.GetComponent<TweenPlayer>()) tween->Stop();
    if (const auto column = object.GetComponent<ColumnLayout>()) column->padding = Vec4(0);
    // The scale is set outright, not multiplied, so reusing a widget does not shrink it further.
    object.SetLocalScale(CHOICE_SCALE);
    return widget;
}

void KM_AlmanacUpgradeChoiceUI::ShowSquadButtonByIndex(int index) {
    // Only makes the widget visible again; it still shows the card that was last assigned to it.
    if (InPool(possibleSquadUpgradeButtonList, index)) possibleSquadUpgradeButtonList[index]->SetActive(true);
}

void KM_AlmanacUpgradeChoiceUI::ShowSpellButtonByIndex(int index) {
    if (InPool(possibleSpellUpgradeButtonList, index)) possibleSpellUpgradeButtonList[index]->SetActive(true);
}

void KM_AlmanacUpgradeChoiceUI::ShowUtilityButtonByIndex(int index) {
    if (InPool(possibleUtilityUpgradeButtonList, index)) possibleUtilityUpgradeButtonList[index]->SetActive(true);
}

void KM_AlmanacUpgradeChoiceUI::HideSquadButtonByIndex(int index) {
    if (!InPool(possibleSquadUpgradeButtonList, index)) return;
    // The release comes before the widget is switched off, and it is what the spell and utility
    // versions have no need of.
    CardWidgets::Release(*possibleSquadUpgradeButtonList[index]);
    possibleSquadUpgradeButtonList[index]->SetActive(false);
}

void KM_AlmanacUpgradeChoiceUI::HideSpellButtonByIndex(int index) {
    if (InPool(possibleSpellUpgradeButtonList, index)) possibleSpellUpgradeButtonList[index]->SetActive(false);
}

void KM_AlmanacUpgradeChoiceUI::HideUtilityButtonByIndex(int index) {
    if (InPool(possibleUtilityUpgradeButtonList, index)) possibleUtilityUpgradeButtonList[index]->SetActive(false);
}

Ref<KM_ItemInventoryButton> KM_AlmanacUpgradeChoiceUI::ShownBaseCard() const {
    // The three refs differ in type, so each is converted to the common button type to be checked
    // in one loop.
    for (const Ref<KM_ItemInventoryButton>& base :
         {Ref<KM_ItemInventoryButton>(baseSpellCard), Ref<KM_ItemInventoryButton>(baseSquadCard),
          Ref<KM_ItemInventoryButton>(baseUtilityCard)}) {
        if (base->IsActive()) return base;
    }
    // An empty ref tells callers that no base card is active; navigation and focus then do
    // nothing.
    return {};
}

template <class Widget>
void KM_AlmanacUpgradeChoiceUI::LinkChoices(const std::vector<Ref<Widget>>& pool, Ref<KM_ItemInventoryButton> base) {
    // Builds a new list of the common button type from the pool, hidden widgets included.
    CardWidgets::LinkRow({pool.begin(), pool.end()}, base);
}

void KM_AlmanacUpgradeChoiceUI::SetCardsNavigation() {
    const Ref<KM_ItemInventoryButton> base = ShownBaseCard();
    if (!base) return;
    // The active base card decides which pool is linked, so this must run after ShowBaseCard.
    if (base == baseSpellCard)
        LinkChoices(possibleSpellUpgradeButtonList, base);
    else if (base == baseSquadCard)
        LinkChoices(possibleSquadUpgradeButtonList, base);
    else
        LinkChoices(possibleUtilityUpgradeButtonList, base);
}

void KM_AlmanacUpgradeChoiceUI::FindSelectableCard() {
    if (const Ref<KM_ItemInventoryButton> base = ShownBaseCard()) base->ItemInventoryUI()->cardButton->Select();
}
