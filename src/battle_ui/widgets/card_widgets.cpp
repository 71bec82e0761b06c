/*
 * Puts a card of any kind into a menu widget by casting the widget to its concrete type, assigning
 * data and callbacks, and then drawing it. A squad widget borrows a unit rig and keeps it until
 * Release. CardWidgetSet chooses among three widgets by card kind, while CardWidgetPool reuses
 * widgets that are inactive, so hiding one is what frees it.
 */
#include "battle_ui/widgets/card_widgets.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "engine/ui/selectable.h"

namespace {

// Assignment replaces the earlier callbacks, so a reused widget does not keep the click action of
// its last card.
template <class Widget, class Data>
void SetActions(KM_ItemButtonActions<Widget, Data>& widget, Action onClick) {
    widget._mouseEnterAction = [](int, Data* card) {
        KM_TooltipManager::Instance()->ShowTooltipForCard(card, true, false, true);
    };
    widget._mouseClickAction = [onClick](int, Data*) {
        if (onClick) onClick();
    };
}

Ref<Selectable> ButtonOf(Ref<KM_ItemInventoryButton> widget) {
    // Passes null through, so links to a missing neighbour need no test of their own.
    return widget ? widget->ItemInventoryUI()->cardButton : nullptr;
}

}  // namespace

void CardWidgets::Show(KM_ItemInventoryButton& widget, KM_SO_CardData& card, Action onClick) {
    if (auto* squad = dynamic_cast<KM_SquadInventoryButton*>(&widget)) {
        Ref<KM_UnitModelViewer> preview = squad->UnitModelViewer();
        // Keeping a rig that is already held stops repeated calls from borrowing another one each
        // time.
        if (!preview) preview = KM_UnitModelViewerManager::Instance()->GetFreeModelViewer();
        // The reference cast throws std::bad_cast if the card is not of the widget's kind.
        squad->Init(&dynamic_cast<KM_SO_SquadData&>(card), {}, preview, true);
        SetActions(*squad, std::move(onClick));
    } else if (auto* spell = dynamic_cast<KM_SpellInventoryButton*>(&widget)) {
        spell->Init(&dynamic_cast<KM_SO_SpellData&>(card), {});
        SetActions(*spell, std::move(onClick));
    } else if (auto* utility = dynamic_cast<KM_UtilityInventoryButton*>(&widget)) {
        utility->Init(&dynamic_cast<KM_SO_UtilityCardData&>(card), {});
        SetActions(*utility, std::move(onClick));
    }
    widget._mouseExitAction = [] { KM_TooltipManager::Instance()->HideTooltips(); };
    widget.UpdateButtonWithAssignedData(0);
}

void CardWidgets::Release(KM_ItemInventoryButton& widget) {
    auto* squad = dynamic_cast<KM_SquadInventoryButton*>(&widget);
    if (!squad || !squad->UnitModelViewer()) return;
    // Deactivate first: once the reference is cleared, the widget can no longer reach the rig.
    squad->UnitModelViewer()->SetActive(false);
    squad->SetUnitModelViewer({});
}

void CardWidgets::LinkRow(const std::vector<Ref<KM_ItemInventoryButton>>& row, Ref<KM_ItemInventoryButton> above) {
    // Positions outside the row give null, which leaves the first card without a left link and the
    // last without a right one.
    const auto at = [&](int index) { return index >= 0 && index < Count(row) ? ButtonOf(row[index]) : nullptr; };
    for (int i = 0; i < Count(row); ++i) {
        at(i)->navigation = Navigation::Explicit(ButtonOf(above), {}, at(i - 1), at(i + 1));
    }
    // Down leads to the middle of the row: index 2 for five cards, and also for four. An empty row
    // gives no link.
    if (above) ButtonOf(above)->navigation = Navigation::Explicit({}, at(Count(row) / 2), {}, {});
}

Ref<KM_ItemInventoryButton> CardWidgetSet::For(KM_CardType kind) const {
    // Every kind other than squad and spell gets the utility widget.
    return kind == KM_CardType::SQUAD ? squad : kind == KM_CardType::SPELL ? spell : utility;
}

Ref<KM_ItemInventoryButton> CardWidgetSet::ShowOnly(KM_SO_CardData& card, Action onClick) const {
    const Ref<KM_ItemInventoryButton> shown = For(card.CardType());
    for (const auto& widget : {squad, spell, utility}) widget->SetActive(widget == shown);
    CardWidgets::Show(*shown, card, std::move(onClick));
    return shown;
}

Ref<KM_ItemInventoryButton> CardWidgetPool::Take(Ref<KM_ItemInventoryButton> prefab, Ref<SceneObject> holder) {
    for (const Entry& entry : m_Entries) {
        // Tests the widget's own active flag, so one that is out of sight only because its parent
        // is hidden still counts as taken.
        if (entry.prefab != prefab || entry.widget->Object()->IsActiveSelf()) continue;
        entry.widget->SetActive(true);
        // Moving it to the end makes the order on screen follow the order of the Take calls.
        entry.widget->Object()->SetAsLastSibling();
        return entry.widget;
    }
    m_Entries.push_back({prefab, Instantiate(prefab, holder)});
    return m_Entries.back().widget;
}

void CardWidgetPool::HideAll() {
    for (const Entry& entry : m_Entries) {
        CardWidgets::Release(*entry.widget);
        entry.widget->SetActive(false);
    }
}
