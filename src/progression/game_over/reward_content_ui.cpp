/*
 * Fills one reward line with a text and either an icon or a row of cards, and hides it when OK is
 * pressed. The three Show methods meet in ShowLine, which first clears whatever the line held, so
 * a line can be refilled without being closed. For a draft reward, card widgets are then taken
 * from the pools and set up by card type. Cards are put away by deactivating them, not by
 * destroying them.
 */
#include "progression/game_over/reward_content_ui.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "cards/data/deck_data.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_RewardContentUI);

void KM_RewardContentUI::Describe(Fields& fields) {
    fields.Required("m_DeckRewardIcon", m_DeckRewardIcon).Required("m_RelicRewardIcon", m_RelicRewardIcon);
    fields.Required("m_IconHolder", m_IconHolder).Required("m_IconImage", m_IconImage);
    fields.Required("m_RewardText", m_RewardText).Required("m_OkButton", m_OkButton);
    fields.Required("m_CardsHolder", m_CardsHolder).Required("m_SquadCardPrefab", m_SquadCardPrefab);
    fields.Required("m_SpellCardPrefab", m_SpellCardPrefab).Required("m_UtilityCardPrefab", m_UtilityCardPrefab);
}

void KM_RewardContentUI::OnCreated() {
    // The poolers are given m_CardsHolder here, and HideRewardUI later finds the cards among that
    // holder's children.
    for (const auto& prefab : {m_SquadCardPrefab, m_SpellCardPrefab, m_UtilityCardPrefab})
        m_CardPoolerManager.PoolObject(prefab, m_CardsHolder, 1);
    m_OkButton->onClick.Add(this, &KM_RewardContentUI::HideRewardUI);
}

void KM_RewardContentUI::ShowDeckReward(const KM_SO_CommanderData::CommanderDeck& entry) {
    const std::string name = Terms::Get("Commander Info/" + entry.deck->deckLocID);
    ShowLine(ReplaceAll(Terms::Get("UI/unlockNewDeck"), "[DECKNAME]", name), m_DeckRewardIcon);
}

void KM_RewardContentUI::ShowRelicReward(const KM_SO_CommanderData::CommanderRelic& entry) {
    ShowLine(ReplaceAll(Terms::Get("UI/unlockNewRelic"), "[RELICNAME]", entry.relicData->GetRelicName()),
             m_RelicRewardIcon);
}

void KM_RewardContentUI::ShowUnlockableDraftReward(const KM_SO_CommanderData::CommanderUnlockableDraft& entry) {
    // The null icon puts the line into card mode. This call must come before the loop, because it
    // deactivates the holder's children and would hide widgets taken earlier.
    ShowLine(Terms::Get("UI/unlockNewDraftableCard"), nullptr);
    // A card for which MakeCardWidget has no widget comes back as an empty reference and is
    // skipped, so the line simply shows fewer cards.
    for (KM_SO_CardData* card : KM_SO_CardData::GetCardsByLevel(entry.cardDataList, 1))
        if (const auto widget = MakeCardWidget(card)) widget->UpdateButtonWithAssignedData(0);
}

void KM_RewardContentUI::HideRewardUI() {
    // The cards are switched off one by one, not just hidden along with the line; otherwise those
    // of the previous reward would reappear when the holder is next shown.
    for (const Ref<SceneObject>& card : m_CardsHolder->Children()) card->SetActive(false);
    SetActive(false);
}

void KM_RewardContentUI::ShowLine(const std::string& text, Sprite* icon) {
    HideRewardUI();
    m_RewardText->SetText(text);
    m_IconImage->sprite = icon;
    // Exactly one of the two holders is active: an icon shows m_IconHolder, a null icon shows
    // m_CardsHolder.
    m_IconHolder->SetActive(icon != nullptr);
    m_CardsHolder->SetActive(icon == nullptr);
    SetActive(true);
}

template <class Widget>
Ref<Widget> KM_RewardContentUI::TakeWidget(Ref<SceneObject> prefab) {
    const auto widget = m_CardPoolerManager.GetObjectPooler(prefab).GetPooled<Widget>();
    widget->SetActive(true);
    return widget;
}

Ref<KM_ItemInventoryButton> KM_RewardContentUI::MakeCardWidget(KM_SO_CardData* card) {
    // The casts select the widget by the card's actual type. A null card fails all three as well
    // and ends at the empty return.
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card)) {
        const auto widget = TakeWidget<KM_SquadInventoryButton>(m_SquadCardPrefab);
        // Each squad of a line shows its own unit, so each borrows a rig of its own rather than one for the line.
        widget->Init(squad, std::nullopt, KM_UnitModelViewerManager::Instance()->GetFreeModelViewer(), true);
        return widget;
    }
    if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card)) {
        const auto widget = TakeWidget<KM_SpellInventoryButton>(m_SpellCardPrefab);
        widget->Init(spell, std::nullopt);
        return widget;
    }
    if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(card)) {
        const auto widget = TakeWidget<KM_UtilityInventoryButton>(m_UtilityCardPrefab);
        widget->Init(utility, std::nullopt);
        return widget;
    }
    return {};
}
