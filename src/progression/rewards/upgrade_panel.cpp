/*
 * Runs the upgrade of one deck card from the offer to the saved result. ShowUpgradePanel opens the
 * window and notes where the two choice panels stand, then ShowUpgradeChoices fills them. A pick
 * starts the PlayPick routine, which ends by offering Continue, and Continue calls ChooseUpgrade
 * to write the card into the run and close the window. Until a pick, Back or Escape leaves the
 * deck as it was. m_HasPicked ties these paths together: once set, it blocks a redraw, a second
 * pick and Back.
 */
#include "progression/rewards/upgrade_panel.h"

#include "battle_ui/previews/squad_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/item_inventory_button.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "frontend/details/item_detail_info_ui.h"
#include "progression/achievements/achievement_manager.h"
#include "services/ad_manager.h"

REGISTER_TYPE(KM_UpgradePanel);

namespace {

using GameState = KM_GameStateManager::State;

/// The length of each act of the upgrade.
constexpr float BEAT = 1;

// Counts one upgrade per call, then finds the card's kind by dynamic cast, as each kind has its
// own upgrade method on the run and its own achievement. uniqueID names the copy in the deck that
// is replaced, while `card` is the data it turns into.
void ReplaceInDeck(const std::string& uniqueID, KM_SO_CardData* card) {
    KM_GameData& run = KM_SaveDataContainer::Run();
    ++run.m_UpgradesDone_Count;
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card)) {
        run.UpgradeSquad(uniqueID, squad);
        KM_AchievementManager::SetAchievement(KM_AchievementEnum::UPGRADE_SQUAD_CARD);
    } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card)) {
        run.UpgradeSpell(uniqueID, spell);
        KM_AchievementManager::SetAchievement(KM_AchievementEnum::UPGRADE_SPELL_CARD);
    } else if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(card)) {
        run.UpgradeUtility(uniqueID, utility);
        KM_AchievementManager::SetAchievement(KM_AchievementEnum::UPGRADE_UTILITY_CARD);
    }
}

}  // namespace

void KM_UpgradePanel::Describe(Fields& fields) {
    fields.Required("squadInventoryButton", m_DeckCard.squad).Required("spellInventoryButton", m_DeckCard.spell);
    fields.Required("utilityInventoryButton", m_DeckCard.utility);
    fields.Required("leftDetailInfoUI", leftDetailInfoUI).Required("rightDetailInfoUI", rightDetailInfoUI);
    fields.Required("backButton", backButton).Required("continueButton", continueButton);
    fields.Required("particleSystemGO", particleSystemGO).Required("watchRVButton", watchRVButton);
    fields.Required("leftArrow", leftArrow).Required("rightArrow", rightArrow).Required("m_Hint", m_Hint);
    // Not Required, so the title is tested for null wherever it is used.
    fields("m_Title", m_Title);
}

void KM_UpgradePanel::OnFirstFrame() {
    backButton->onClick.Clear();
    backButton->onClick.Add(this, &KM_UpgradePanel::OnBackButtonClicked);
    KM_InputManager::EscapeButtonPressed().Add(this, &KM_UpgradePanel::InputManagerOnEscapeButtonPressed);
}

void KM_UpgradePanel::ShowUpgradePanel() {
    particleSystemGO->SetActive(false);
    // Has to happen before a pick moves the panels, because HideUpgradePanel puts them back at
    // these places.
    leftUpgradeDefaultPosition = leftDetailInfoUI->Object()->Position();
    rightUpgradeDefaultPosition = rightDetailInfoUI->Object()->Position();
    SetActive(true);
    backButton->SetActive(true);
}

void KM_UpgradePanel::ShowUpgradeChoices(const std::string& uniqueID, KM_SO_CardData* baseData,
                                         KM_SO_CardData* upgradeChoiceLeft, KM_SO_CardData* upgradeChoiceRight,
                                         Action afterUpgradeAction) {
    // A redraw whose video ends after a pick must not take away the Continue of the pick being played.
    if (m_HasPicked) return;
    currentUniqueID = uniqueID;
    // Replaces the earlier callback rather than joining it, so after a redraw just the latest one
    // runs.
    _afterUpgradeAction = std::move(afterUpgradeAction);
    continueButton->SetActive(false);
    // Continue stays hidden and without a listener until PlayPick has finished, so nothing can be
    // confirmed before a card is picked.
    continueButton->onClick.Clear();
    if (m_Title) m_Title->SetTerm("Rewards/upgrade_title");
    // Without base data the deck card's widgets are left as they are.
    if (baseData) m_DeckCard.ShowOnly(*baseData);
    ShowChoice(leftDetailInfoUI, rightDetailInfoUI, upgradeChoiceLeft);
    ShowChoice(rightDetailInfoUI, leftDetailInfoUI, upgradeChoiceRight);
    leftArrow->SetActive(upgradeChoiceLeft != nullptr);
    rightArrow->SetActive(upgradeChoiceRight != nullptr);
    KM_GameStateManager::Enter(GameState::UPGRADE_SCREEN);
    Ui::ClearSelection();
}

// Fills one side of the offer, or hides it when there is no choice for it. `other` is the opposite
// panel, needed later so that the pick can push it off the screen.
void KM_UpgradePanel::ShowChoice(Ref<KM_ItemDetailInfoUI> panel, Ref<KM_ItemDetailInfoUI> other,
                                 KM_SO_CardData* choice) {
    panel->SetActive(choice != nullptr);
    if (!choice) return;
    panel->ToggleCompareUpgrades(true);
    // Filling the row presses its first card, which must not count as the pick.
    panel->AssignActionToHighlightedButtonClicked({});
    panel->AssignCardToPreview(choice);
    panel->AssignActionToCommandButton({});
    // The captures are copies, so a redraw simply installs a new action with the new card. The
    // flag is shared by both panels: the first press gets false back from the exchange and starts
    // the routine, and a later press on either side gets true and does nothing.
    panel->AssignActionToHighlightedButtonClicked([this, panel, other, choice] {
        // A second pick would give Continue a second listener, and the card two upgrades.
        if (!std::exchange(m_HasPicked, true)) StartRoutine(PlayPick(panel, other, choice));
    });
    panel->SetPreviewButtonListNavigation();
}

// Plays the pick in timed steps. A squad takes 1 + 1 + 1 = 3 seconds until Continue appears, other
// kinds 2 + 1 + 1 = 4. The parameters are taken by value because the routine outlives the call
// that started it; references could dangle after the first co_await.
Routine KM_UpgradePanel::PlayPick(Ref<KM_ItemDetailInfoUI> panel, Ref<KM_ItemDetailInfoUI> other,
                                  KM_SO_CardData* choice) {
    KM_GameStateManager::Enter(GameState::TWEENING);
    Ui::ClearSelection();
    watchRVButton->SetActive(false);
    backButton->SetActive(false);
    m_Hint->SetActive(false);
    other->MoveOutsideScreen();
    panel->MoveToCenter();

    co_await WaitSeconds(choice->CardType() == KM_CardType::SQUAD ? BEAT : 2 * BEAT);
    // The effect starts before the panels vanish, and the deck card changes one beat later while
    // the effect is still on.
    particleSystemGO->SetActive(true);
    panel->SetActive(false);
    other->SetActive(false);

    co_await WaitSeconds(BEAT);
    m_DeckCard.ShowOnly(*choice);
    if (m_Title) m_Title->SetTerm("Rewards/upgrade_done_title");
    leftArrow->SetActive(false);
    rightArrow->SetActive(false);

    co_await WaitSeconds(BEAT);
    if (choice->CardType() == KM_CardType::SQUAD) KM_TooltipManager::Instance()->HideTooltips();
    particleSystemGO->SetActive(false);
    // The deck is still unchanged here; the listener carries the card to ChooseUpgrade, which does
    // the writing.
    continueButton->onClick.Add(this, [this, choice] { ChooseUpgrade(choice); });
    continueButton->SetActive(true);
    KM_GameStateManager::Enter(GameState::FINISH_UPGRADE);
}

// Commits the pick. The deck and recentlyUpgradedCard are updated before the callback runs, so the
// callback can already rely on both.
void KM_UpgradePanel::ChooseUpgrade(KM_SO_CardData* newCardData) {
    continueButton->onClick.Clear();
    recentlyUpgradedCard = newCardData;
    ReplaceInDeck(currentUniqueID, newCardData);
    // Moving the action out first means it runs at most once, and an empty action is skipped.
    if (const Action after = std::exchange(_afterUpgradeAction, {})) after();
    // Destroys this window, so the steps below work through other objects and do not touch the
    // panel's members.
    HideUpgradePanel();
    KM_AudioManager::Instance()->PlayUpdgradeSfx();

    const Ref<ScripableDataSaver> data = ScripableDataSaver::Instance();
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    // Both sides' modifiers pay for an upgrade: 10 from the player's and 5 from the enemy's add 15
    // souls.
    map->AddSoulsFlat(data->PlayerStatsMod->CardUpgradeSoulReward() + data->EnemyStatsMod->CardUpgradeSoulReward(),
                      false, false);
    map->ControllerCheckNormalState();
}

// Undoes what a pick changed (positions, visibility, arrows, Back) and lets go of models and
// tooltips before the window goes. The destroy call stays last because the steps before it still
// use the members.
void KM_UpgradePanel::HideUpgradePanel() {
    KM_SquadModelViewerManager::Instance()->HideAllSquadModelViewer();
    for (const auto& [panel, place] : {std::pair(leftDetailInfoUI, leftUpgradeDefaultPosition),
                                       std::pair(rightDetailInfoUI, rightUpgradeDefaultPosition)}) {
        panel->Object()->SetPosition(place);
        panel->SetInteractable(false);
        panel->SetActive(true);
    }
    leftArrow->SetActive(true);
    rightArrow->SetActive(true);
    backButton->SetActive(true);
    leftDetailInfoUI->DeactivateUnitPreviewButtonModel();
    rightDetailInfoUI->DeactivateUnitPreviewButtonModel();
    CardWidgets::Release(*m_DeckCard.squad);
    KM_TooltipManager::Instance()->HideTooltips();
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

void KM_UpgradePanel::OnBackButtonClicked() {
    // Leaving during a pick would hand the map back the panel's own state, with no panel left to end it.
    if (m_HasPicked) return;
    HideUpgradePanel();
    // Goes back to the state that was in force before the panel; ChooseUpgrade does not do this
    // itself.
    KM_GameStateManager::Return();
}

// Escape runs the Back button's listeners instead of closing the panel directly, so the check for
// a running pick covers it too. While a confirmation window is open, Escape is ignored here.
void KM_UpgradePanel::InputManagerOnEscapeButtonPressed() {
    // The video that redraws the choices covers the panel; closing it under the video would lose the redraw.
    if (const auto ads = AdManager::Existing(); ads && ads->IsShowingRewardedAd()) return;
    if (!KM_WindowsManager::ConfirmationUI()->Object()->IsActive()) backButton->onClick.Invoke();
}
