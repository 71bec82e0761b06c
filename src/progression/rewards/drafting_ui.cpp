/*
 * Runs a draft from laying out the offers to handing the choice to the run. ShowDraftingUI fixes
 * whether skipping is allowed, a Start method sets title and hint, and a routine places the
 * widgets after a short delay. A card can be taken directly or from its detail panel; both ways
 * meet in GetChosenItem, which reads chosenCardData. Relics go through AddRelic, and skipping goes
 * through a confirmation. These paths end in KM_WorldMap::FinishDrafting, for a full deck only
 * after the discard.
 */
#include "progression/rewards/drafting_ui.h"

#include <array>
#include <map>

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_drafting_vfx.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "frontend/details/info_panel.h"
#include "frontend/details/item_detail_info_ui.h"
#include "progression/rewards/convert_to_souls_button.h"

REGISTER_TYPE(KM_DraftingUI);

namespace {

using GameState = KM_GameStateManager::State;

constexpr float PLACING_DELAY = 0.3f;
constexpr float NAVIGATION_DELAY = 0.2f;
constexpr int RECORD_SEEDS = 1000;

void HideTooltips() {
    KM_TooltipManager::Instance()->HideTooltips();
}

/// The card always joins the deck. If that was full, the draft only ends once another card has been given up.
template <class Card>
void AddToDeck(Card* card, int recordSeed, void (KM_GameData::*add)(const Card*, int),
               void (KM_GameData::*addToDrafted)(const Card*), void (KM_WorldMap::*startDiscard)(Action)) {
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    KM_GameData& run = KM_SaveDataContainer::Run();
    // Fullness is measured before the card is added. With a limit of 10, a deck of 9 ends the
    // draft at once, while a deck of 10 goes to the discard; measured afterwards, the deck of 9
    // would count as full too.
    const bool deckWasFull = run.GetDeckCardAmount() >= map->gameParameters->STARTING_MAX_INVENTORY_DECK;
    (run.*add)(card, recordSeed);
    // Everything is captured by value because the discard may call this after AddToDeck has
    // returned. The card is recorded as drafted only at this point, just before the draft ends.
    const Action finish = [map, card, addToDrafted] {
        (KM_SaveDataContainer::Run().*addToDrafted)(card);
        map->FinishDrafting();
    };
    if (deckWasFull) {
        ((*map).*startDiscard)(finish);
    } else {
        finish();
    }
}

}  // namespace

void KM_DraftingUI::Describe(Fields& fields) {
    fields.Required("squadInventoryCardPrefab", m_CardPrefabs.squad);
    fields.Required("spellInventoryCardPrefab", m_CardPrefabs.spell);
    fields.Required("utilityInventoryCardPrefab", m_CardPrefabs.utility);
    fields.Required("relicInventoryCardPrefab", relicInventoryCardPrefab);
    fields.Required("cardHolderRectTransform", cardHolderRectTransform);
    fields.Required("convertToSoulsButton", convertToSoulsButton).Required("m_Title", m_Title);
    fields.Required("m_CardHint", m_CardHint);
}

void KM_DraftingUI::OnFirstFrame() {
    if (const auto map = KM_WorldMap::Instance()) map->SetIsMovingToNode(true);
    // The button's click action leads to the confirmation, not straight to the skip.
    convertToSoulsButton->mouseClickAction = [this] { PrepareToConvert(); };
}

void KM_DraftingUI::ShowDraftingUI(bool forced) {
    // BeginDraft reads this flag to decide on the skip button, so it has to be set before a Start
    // method runs.
    forceDraft = forced;
    SetActive(true);
    KM_GameStateManager::Enter(GameState::DRAFTING);
}

void KM_DraftingUI::HideDraftingUI() {
    SetActive(false);
    KM_UnitModelViewerManager::Instance()->HideAllUnitModelViewer();
}

void KM_DraftingUI::SetSoulRewardIfSkipped(int soulReward) {
    potentialSoulReward = soulReward;
    convertToSoulsButton->UpdateButtonText(soulReward);
}

void KM_DraftingUI::ResetSoulRewardIfSkipped() {
    // Only the amount is cleared; the button keeps its last text until SetSoulRewardIfSkipped is
    // called again.
    potentialSoulReward = 0;
}

void KM_DraftingUI::ExecuteAfterDraftingAction() {
    // The member is emptied before the call, so the action may assign a successor that is not
    // lost, and a second call without one does nothing.
    if (const Action action = std::exchange(AfterDraftingAction, {})) action();
}

void KM_DraftingUI::StartCardDrafting(std::vector<KM_SO_CardData*> cards, KM_CardType kind) {
    static constexpr std::array kTitles{"Rewards/choose_card", "Rewards/choose_squad", "Rewards/choose_spell",
                                        "Rewards/choose_utility"};
    // The enum value is the index into kTitles, so the titles must stay in the order of
    // KM_CardType. A value beyond the fourth title makes at() throw.
    BeginDraft(kTitles.at(static_cast<size_t>(kind)));
    m_CardHint->SetActive(true);
    SpawnCards(std::move(cards));
}

void KM_DraftingUI::StartRelicDrafting(std::vector<KM_SO_RelicData*> relics) {
    BeginDraft("Rewards/choose_relic");
    m_CardHint->SetActive(false);
    SpawnRelic(std::move(relics));
}

void KM_DraftingUI::BeginDraft(const char* titleTerm) {
    draftingState = DraftingState::PICK;
    m_Title->SetTerm(titleTerm);
    // This must run before SpawnCards or SpawnRelic, which may switch the button back on when
    // there is nothing to offer.
    convertToSoulsButton->SetActive(!forceDraft);
}

void KM_DraftingUI::SpawnCards(std::vector<KM_SO_CardData*> cards) {
    ClearCards();
    // Nulls go before the empty check, so a list holding nothing but nulls counts as empty and
    // brings up the skip button.
    std::erase(cards, nullptr);
    // With nothing to take, even a forced draft needs a way out.
    if (cards.empty()) convertToSoulsButton->SetActive(true);
    // The handle is kept so that ClearCards can stop a placement that is still waiting.
    m_Placing = StartRoutine(PlaceCards(std::move(cards)));
}

void KM_DraftingUI::SpawnRelic(std::vector<KM_SO_RelicData*> relics) {
    ClearCards();
    std::erase(relics, nullptr);
    if (relics.empty()) convertToSoulsButton->SetActive(true);
    m_Placing = StartRoutine(PlaceRelics(std::move(relics)));
}

void KM_DraftingUI::ClearCards() {
    // Stopping comes first; a routine still in its delay would otherwise add its offers after the
    // clearing, next to those of a newer draft.
    m_Placing.Stop();
    m_Widgets.HideAll();
    draftingCardUiList.clear();
    cardHolderRectTransform->SetActive(false);
}

// The list is taken by value because the routine outlives the call that started it and still needs
// the cards after its first wait.
Routine KM_DraftingUI::PlaceCards(std::vector<KM_SO_CardData*> cards) {
    co_await WaitSeconds(PLACING_DELAY);
    cardHolderRectTransform->SetActive(true);
    // A widget's index counts the offers of its own kind, as its pool does.
    std::map<KM_CardType, int> ofKind;
    for (KM_SO_CardData* card : cards) {
        // A row of squad, spell, squad gets the indices 0, 0 and 1.
        const Ref<KM_ItemInventoryButton> widget =
            AddOffer(m_CardPrefabs.For(card->CardType()), ofKind[card->CardType()]++);
        // The widget's position is read at the moment of the press, so the flight starts from
        // where the card then stands.
        CardWidgets::Show(*widget, *card, [this, card, widget] { TakeCard(card, widget->Object()->Position(), 1); });
        widget->HideInfoButton();
        widget->ShowInfoButton([this, card] { OnDraftingInfoButtonClicked(card); });
    }
    co_await WaitSeconds(NAVIGATION_DELAY);
    CardWidgets::LinkRow(draftingCardUiList);
}

Routine KM_DraftingUI::PlaceRelics(std::vector<KM_SO_RelicData*> relics) {
    co_await WaitSeconds(PLACING_DELAY);
    cardHolderRectTransform->SetActive(true);
    for (KM_SO_RelicData* relic : relics) {
        // The list is counted before AddOffer appends to it, so the first relic gets index 0. The
        // cast is to a reference and throws if the prefab is not a relic widget.
        auto& widget =
            dynamic_cast<KM_RelicInventoryButton&>(*AddOffer(relicInventoryCardPrefab, Count(draftingCardUiList)));
        widget._mouseClickAction = [this](int, KM_SO_RelicData* taken) { AddRelic(taken); };
        widget._mouseEnterAction = [](int, KM_SO_RelicData* shown) {
            KM_TooltipManager::Instance()->ShowTooltipRelic(shown, false);
        };
        widget._mouseExitAction = HideTooltips;
        widget.Init(relic, {});
        widget.UpdateButtonWithAssignedData(0);
        // The description is written last, so that neither Init nor the update can overwrite it.
        widget.CardComponents()->DescText()->SetText(relic->GetRelicDesc());
    }
    CardWidgets::LinkRow(draftingCardUiList);
}

Ref<KM_ItemInventoryButton> KM_DraftingUI::AddOffer(Ref<KM_ItemInventoryButton> prefab, int index) {
    const Ref<KM_ItemInventoryButton> widget = m_Widgets.Take(prefab, cardHolderRectTransform);
    widget->SetIndex(index);
    draftingCardUiList.push_back(widget);
    return widget;
}

void KM_DraftingUI::OnDraftingInfoButtonClicked(KM_SO_CardData* card) {
    KM_GameStateManager::Enter(GameState::DRAFTING_DETAIL);
    if (draftingState != DraftingState::PICK) return;
    // Drafting from the panel goes through GetChosenItem, which takes its card from here, so this
    // is set before the panel can be used.
    chosenCardData = card;
    if (infoPanel) return;
    infoPanel = KM_WindowsManager::Instance()->CloneWindow<KM_InfoPanel>(KM_WindowType::CommderPrefab::InfoPanel,
                                                                         Object()->Parent());
    // If no window could be created, the detail view is given up before anything touches the
    // panel.
    if (!infoPanel) return;
    UiRect::Of(*infoPanel->Object()).StretchToParent();

    // Runs later, when the player drafts from the panel. GetChosenItem hides the panel itself, so
    // this action need not.
    const Action draft = [this, card] {
        const bool isUtility = card->CardType() == KM_CardType::UTILITY;
        if (!isUtility) HideTooltips();
        GetChosenItem();
        // From the middle of the screen, where the detail shows the card, not from the interface's corner.
        if (const auto flights = KM_CardDraftingVfx::insetace())
            flights->PlayDraftCardVfx({}, Vec3(Screen::Size() * 0.5f, 0), Vec3(2), Vec3(0), 1);
        if (isUtility) HideTooltips();
    };
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card)) {
        infoPanel->ShowBaseSquadInfo(squad, false, true, draft);
    } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card)) {
        infoPanel->ShowBaseSpellInfo(spell, false, true, draft);
    } else if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(card)) {
        infoPanel->ShowBaseUtilityInfo(utility, false, true, draft);
    }
    // The button is relabelled after the Show call, so that nothing done there can replace the
    // text.
    infoPanel->baseDetailInfoUI->ChangeCommandButtonText(KM_Localizer::GetTranslation_Term("GeneralUI/draft"));
}

void KM_DraftingUI::TakeCard(KM_SO_CardData* card, Vec3 flightStart, float flightScale) {
    // GetChosenItem works on this member, so it must be set first. The flight's start was passed
    // in by value and therefore stays valid even if the draft ends and its widgets are put away.
    chosenCardData = card;
    GetChosenItem();
    if (const auto flights = KM_CardDraftingVfx::insetace()) {
        flights->PlayDraftCardVfx({}, flightStart, Vec3(flightScale), Vec3(0), 1);
    }
    HideTooltips();
}

void KM_DraftingUI::GetChosenItem() {
    // A fresh generator is built from the stored seed at each call, so the same currentRandomSeed
    // yields the same record seed, whichever card is taken and however often the draft is
    // repeated.
    const int recordSeed = RandomGenerator(currentRandomSeed).Range(0, RECORD_SEEDS);
    if (infoPanel) infoPanel->HideAllInfoPanel();

    // The card's actual type decides which methods of the run and the map are used. If no cast
    // fits, nothing is added and the draft stays open.
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(chosenCardData)) {
        AddToDeck(squad, recordSeed, &KM_GameData::AddSquad, &KM_GameData::AddSquadToDrafted,
                  &KM_WorldMap::StartSquadDiscard);
    } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(chosenCardData)) {
        AddToDeck(spell, recordSeed, &KM_GameData::AddSpell, &KM_GameData::AddSpellToDrafted,
                  &KM_WorldMap::StartSpellDiscard);
    } else if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(chosenCardData)) {
        AddToDeck(utility, recordSeed, &KM_GameData::AddUtility, &KM_GameData::AddUtilityToDrafted,
                  &KM_WorldMap::StartUtilityDiscard);
    }
}

void KM_DraftingUI::AddRelic(KM_SO_RelicData* relic) {
    KM_SaveDataContainer::Run().AddRelic(relic);
    KM_WorldMap::Instance()->FinishDrafting();
    // Besides the run's own list, the relic is entered in the persistents, and the active relics
    // are updated only afterwards so that the new one is included.
    KM_SO_RelicPersistents* relics = ScripableDataSaver::Instance()->RelicPersistents;
    relics->AddRelic(relic, false);
    relics->UpdateActiveRelics();
    HideTooltips();
}

void KM_DraftingUI::ConvertToSoulsController() {
    // Invoking the button's click leads to the same confirmation as a press. The check keeps a
    // controller from skipping a draft whose skip button is hidden.
    if (convertToSoulsButton->Object()->IsActive()) convertToSoulsButton->button->onClick.Invoke();
}

void KM_DraftingUI::PrepareToConvert() {
    // Yes ends the draft through SkipButtonDown; no only leaves the confirmation's game state, and
    // the offers remain.
    const auto answered = [this](bool yes) { yes ? SkipButtonDown() : KM_GameStateManager::Return(); };
    KM_WindowsManager::ConfirmationUI()->Show(KM_Localizer::GetTranslation_Term("GeneralUI/confirmationtext"), this,
                                              answered, true);
}

void KM_DraftingUI::SkipButtonDown() {
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    // This is the base amount, not the modified figure shown on the button. At 0 nothing is
    // granted, but the draft still ends.
    if (potentialSoulReward > 0) map->AddSoulsFlat(potentialSoulReward, false, false);
    map->FinishDrafting();
}
