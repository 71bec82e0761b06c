#include "progression/almanac/almanac_upgrade_choice_ui.h"

#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "cards/data/evolutions.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "engine/ui/selectable.h"

REGISTER_TYPE(KM_AlmanacUpgradeChoiceUI);

namespace {

constexpr Vec3 CHOICE_SCALE{0.8f, 0.8f, 1};

/// Null for an upgraded card that nothing evolves into.
KM_SO_CardData* BaseOf(KM_SO_CardData* card) {
    if (card->CardLevel() < 2) return card;
    const CardList sources = card->UpgradeSources();
    return sources.empty() ? nullptr : sources.front();
}

Action ClickOf(Ref<KM_ItemInventoryButton> widget, KM_SO_CardData* card, KM_AlmanacUpgradeChoiceUI::CardAction action) {
    return [widget, card, action] {
        if (action) action(card);
        if (const auto squad = widget->Object()->GetComponent<KM_SquadInventoryButton>()) squad->PlayCardAnimation();
    };
}

}  // namespace

void KM_AlmanacUpgradeChoiceUI::Describe(Fields& fields) {
    fields.Required("upgradeChoiceObject", upgradeChoiceObject);
    fields.Required("upgradeChoiceHolderTransform", upgradeChoiceHolderTransform);
    fields.Required("baseSquadCard", m_BaseCard.squad).Required("squadButtonPrefab", m_ChoicePrefabs.squad);
    fields.Required("baseSpellCard", m_BaseCard.spell).Required("spellButtonPrefab", m_ChoicePrefabs.spell);
    fields.Required("baseUtilityCard", m_BaseCard.utility).Required("utilityButtonPrefab", m_ChoicePrefabs.utility);
}

void KM_AlmanacUpgradeChoiceUI::ShowSquadPossibleUpgrades(KM_SO_SquadData* squad, CardAction onButtonClickAction) {
    ShowPossibleUpgrades(squad, onButtonClickAction);
}

void KM_AlmanacUpgradeChoiceUI::ShowSpellPossibleUpgrades(KM_SO_SpellData* spell, CardAction onButtonClickAction) {
    ShowPossibleUpgrades(spell, onButtonClickAction);
}

void KM_AlmanacUpgradeChoiceUI::ShowUtilityPossibleUpgrades(KM_SO_UtilityCardData* utility,
                                                            CardAction onButtonClickAction) {
    ShowPossibleUpgrades(utility, onButtonClickAction);
}

void KM_AlmanacUpgradeChoiceUI::ShowPossibleUpgrades(KM_SO_CardData* card, const CardAction& action) {
    KM_SO_CardData* base = BaseOf(card);
    const CardList evolutions = base ? EvolutionsOf(*base) : CardList();
    HideAllUpgradePanel();
    if (evolutions.empty()) return HideUpgradeChoices();

    ShowUpgradeChoicesPanel();
    const Ref<KM_ItemInventoryButton> baseWidget = m_BaseCard.For(base->CardType());
    m_BaseCard.ShowOnly(*base, ClickOf(baseWidget, base, action));
    std::vector<Ref<KM_ItemInventoryButton>> row;
    for (KM_SO_CardData* evolution : evolutions) {
        const auto widget = m_Choices.Take(m_ChoicePrefabs.For(evolution->CardType()), upgradeChoiceHolderTransform);
        CardWidgets::Show(*widget, *evolution, ClickOf(widget, evolution, action));
        widget->Object()->SetLocalScale(CHOICE_SCALE);
        row.push_back(widget);
    }
    CardWidgets::LinkRow(row, baseWidget);
    baseWidget->ItemInventoryUI()->cardButton->Select();
}

void KM_AlmanacUpgradeChoiceUI::ShowUpgradeChoicesPanel() {
    upgradeChoiceObject->SetActive(true);
}

void KM_AlmanacUpgradeChoiceUI::HideUpgradeChoices() {
    upgradeChoiceObject->SetActive(false);
}

void KM_AlmanacUpgradeChoiceUI::HideAllUpgradePanel() {
    CardWidgets::Release(*m_BaseCard.squad);
    m_Choices.HideAll();
}
