/*
 * Builds what a chosen commander can start a run with: decks, starter relics and the icons along
 * the level bar that tell what each level unlocks. ShowLevelBar has to run before BuildLoadout,
 * because the level it works out decides which decks and relics are offered. Entries above that
 * level still get an icon, so the player sees what is to come. Stepping through decks or relics
 * updates m_ChosenDeckData and m_ChosenRelicData, and the deck can be previewed in a cloned
 * inventory window.
 */
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/relic_icon_script.h"
#include "cards/data/deck_data.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/ui_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/ui/ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "progression/commanders/commander_manager.h"
#include "progression/selection/ascension_selector.h"
#include "progression/selection/commander_selection_ui.h"
#include "progression/selection/level_up_rewards_icon_script.h"
#include "progression/selection/pickers.h"

namespace {

// Marks a reward icon that is kept for reuse but stands for no level. Real levels start at 0, so a
// search for one cannot find it.
constexpr int UNUSED_ICON = -1;

int MaxLevel() {
    return ScripableDataSaver::Instance()->gameParameters->GetMaxCommanderLevel();
}

float ShareOfBar(int level) {
    // With a single level there is no span to divide: that level fills the bar.
    return MaxLevel() > 0 ? static_cast<float>(level) / static_cast<float>(MaxLevel()) : 1;
}

// The title comes straight from its term, while the body is a shared sentence whose [Name] is
// replaced by the name of the reward.
KM_TooltipTextContent UnlockTooltip(const char* titleTerm, const std::string& name) {
    return {Terms::Get(titleTerm), ReplaceAll(Terms::Get("GeneralUI/unlocks"), "[Name]", name)};
}

std::string DraftLine(const std::string& name) {
    return ReplaceAll(Terms::Get("GeneralUI/unlocksForDrafting"), "[CardName]", name);
}

/// A module may have replaced the card.
KM_SO_CardData* CurrentVersionOf(const KM_SO_CardData& card) {
    const auto assets = ScripableDataSaver::Instance();
    // Squads are the default; spells and utilities override it below, so a card of another type is
    // looked up among the squads.
    const KM_SO_CardDatabase* database = assets->squadDatabase;
    if (card.CardType() == KM_CardType::SPELL) database = assets->spellDatabase;
    if (card.CardType() == KM_CardType::UTILITY) database = assets->utilityDatabase;
    return database->GetCardDataById(card.CardID());
}

}  // namespace

void KM_CommanderSelectionUI::ShowLevelBar() {
    const KM_SO_CommanderManager* manager = ScripableDataSaver::Instance()->commanderManager;
    // Debug mode replaces the saved experience, and the level and everything unlocked by it follow
    // from that.
    const int exp = m_DebugMode ? debugCommanderExp : manager->GetCommanderExps(m_ChosenCommanderData->commanderID);
    currentCommanderLevel = manager->GetCommanderLevel(exp);
    // Levels count from 0 but are shown from 1: level 4 with a maximum of 9 reads Lv. 5/10 and
    // fills 4/9 of the bar.
    levelText->SetText(fmt::format("Lv. {}/{}", currentCommanderLevel + 1, MaxLevel() + 1));
    levelBar->fillAmount = ShareOfBar(currentCommanderLevel);
}

void KM_CommanderSelectionUI::BuildLoadout() {
    // Icons are kept from one commander to the next. Their level must be cleared as well, or
    // FindComponentByLevel would match an icon of the last commander and add the new reward to its
    // tooltip.
    for (const auto& icon : levelRewardsIconList) {
        icon->SetLevel(UNUSED_ICON);
        icon->SetActive(false);
    }
    spawnedLevelUpIconRewards = 0;
    chosenCommanderDeckIndex = 0;
    // With -1, ChooseRelicButton(0) below does not take the first button for the current one, and
    // it does not try to deselect a button of the previous commander.
    chosenRelicButtonIndex = -1;
    // A commander with no starter relic reached starts its run without one, not with the last pick's.
    m_ChosenRelicData = nullptr;
    if (!m_ChosenCommanderData->isPlayable) return;

    InitCommanderDeckList(m_ChosenCommanderData->GetCommanderDeckList());
    InitCommanderRelicList(m_ChosenCommanderData->GetCommanderRelicList());
    InitCommanderUnlockedDrafting(m_ChosenCommanderData->GetCommanderUnlockableDraftList());
    // The three lists above all add icons, so the links between neighbours can be set only once
    // they are done.
    SetLevelUpIconNavigation();
    // This needs at least one deck at a level already reached; with none, at throws.
    AssignDeck(currentCommanderDeckDataList.at(0));
    ChooseRelicButton(0);
    HideAllTooltips();
}

void KM_CommanderSelectionUI::InitCommanderDeckList(const std::vector<KM_SO_CommanderData::CommanderDeck>& entries) {
    currentCommanderDeckDataList.clear();
    for (const auto& entry : entries) {
        // A deck that is still locked is left out of the choice but gets its icon on the bar all
        // the same.
        if (currentCommanderLevel >= entry.level) currentCommanderDeckDataList.push_back(entry.deck);
        AddLevelUpRewards(entry.level,
                          UnlockTooltip("GeneralUI/deck", Terms::Get("Commander Info/" + entry.deck->deckLocID)));
    }
    // The arrows have a use only with two or more decks.
    prevDeckButton->SetActive(currentCommanderDeckDataList.size() > 1);
    nextDeckButton->SetActive(currentCommanderDeckDataList.size() > 1);
}

void KM_CommanderSelectionUI::InitCommanderRelicList(const std::vector<KM_SO_CommanderData::CommanderRelic>& entries) {
    starterRelicGroupTransform->DestroyChildren();
    // Button indices are positions in this list, so it must be emptied along with the buttons
    // themselves.
    starterRelicButtonList.clear();
    const KM_SO_RelicDatabase* relics = ScripableDataSaver::Instance()->relicDatabase;
    for (const auto& entry : entries) {
        if (currentCommanderLevel >= entry.level) {
            // The lookup by ID lets the player's version of the relic take the place of the one
            // that the commander names.
            KM_SO_RelicData* current = relics->GetRelicDataByID_Player(entry.relicData->RelicID());
            // A starter relic that the player relics do not list is still offered as the commander names it.
            AddRelicButton(current ? current : entry.relicData);
        }
        AddLevelUpRewards(entry.level, UnlockTooltip("GeneralUI/unlocksStarterRelic", entry.relicData->GetRelicName()));
    }
    prevRelicButton->SetActive(starterRelicButtonList.size() > 1);
    nextRelicButton->SetActive(starterRelicButtonList.size() > 1);
}

void KM_CommanderSelectionUI::InitCommanderUnlockedDrafting(
    const std::vector<KM_SO_CommanderData::CommanderUnlockableDraft>& entries) {
    // One entry can add two tooltips, one for cards and one for relics. Having the same level,
    // they end up on a single icon.
    for (const auto& entry : entries) {
        std::vector<std::string> cards, relics;
        for (const KM_SO_CardData* card : entry.cardDataList) cards.push_back(DraftLine(card->GetCardName()));
        for (const KM_SO_RelicData* relic : entry.relicDataList) relics.push_back(DraftLine(relic->GetRelicName()));
        if (!cards.empty())
            AddLevelUpRewards(entry.level, {Terms::Get("GeneralUI/unlocksDraftingCard"), Join(cards, "\n")});
        if (!relics.empty()) AddLevelUpRewards(entry.level, {"Drafting Relic", Join(relics, "\n")});
    }
}

void KM_CommanderSelectionUI::AddRelicButton(KM_SO_RelicData* relic) {
    const auto icon =
        Instantiate(starterRelicButtonPrefab, starterRelicGroupTransform)->GetComponent<KM_RelicIconScript>();
    ShowRelicWithTooltip(icon, relic);
    // The index is taken before the button joins the list, so the first button gets 0, the second
    // 1, and so on. It is captured by value and stays valid as the list grows.
    icon->relicButton->onClick.Add(this, [this, index = Count(starterRelicButtonList)] { ChooseRelicButton(index); });
    icon->DeselectRelic();
    starterRelicButtonList.push_back(icon);
}

void KM_CommanderSelectionUI::StepDeck(int step) {
    // A lone deck leaves nothing to step to.
    if (currentCommanderDeckDataList.size() < 2) return;
    chosenCommanderDeckIndex = CycleIndex(chosenCommanderDeckIndex, step, Count(currentCommanderDeckDataList));
    AssignDeck(currentCommanderDeckDataList.at(chosenCommanderDeckIndex));
}

void KM_CommanderSelectionUI::AssignDeck(KM_SO_DeckData* deck) {
    m_ChosenDeckData = deck;
    starterDeckButton->GetComponentInChildren<Label>()->SetTerm("Commander Info/" + deck->deckLocID);
}

void KM_CommanderSelectionUI::StepRelic(int step) {
    if (starterRelicButtonList.size() < 2) return;
    ChooseRelicButton(CycleIndex(chosenRelicButtonIndex, step, Count(starterRelicButtonList)));
}

void KM_CommanderSelectionUI::ChooseRelicButton(int buttonIndex) {
    // Choosing the current relic again changes nothing.
    if (buttonIndex == chosenRelicButtonIndex) return;
    // A commander with no starter relic reached has no button to choose.
    if (buttonIndex >= Count(starterRelicButtonList)) return;
    // The old button is deselected before its index is overwritten, so at most one stays marked.
    if (chosenRelicButtonIndex >= 0) starterRelicButtonList[chosenRelicButtonIndex]->DeselectRelic();
    chosenRelicButtonIndex = buttonIndex;
    starterRelicButtonList[buttonIndex]->SelectRelic();
    m_ChosenRelicData = starterRelicButtonList[buttonIndex]->assignedRelicData;
}

void KM_CommanderSelectionUI::AddLevelUpRewards(int level, const KM_TooltipTextContent& tooltip) {
    const Action showTooltip = [tooltip] { KM_TooltipManager::Instance()->ShowTooltips({tooltip}); };
    // A level has one icon, however many rewards it brings. The new action wraps a copy of the
    // earlier one, so a deck, a relic and a draft at level 2 run their three tooltips in the order
    // they were added.
    if (const auto shared = FindComponentByLevel(level)) {
        shared->_mouseEnterAction = [earlier = shared->_mouseEnterAction, showTooltip] {
            earlier();
            showTooltip();
        };
        return;
    }

    // A new icon is made only when all the existing ones are taken: with five in the list and five
    // in use, the sixth reward level creates one.
    if (spawnedLevelUpIconRewards == Count(levelRewardsIconList))
        levelRewardsIconList.push_back(
            Instantiate(levelRewardsIconPrefab, levelRewardsIconGroup)->GetComponent<KM_LevelUpRewardsIconScript>());
    const auto icon = levelRewardsIconList[spawnedLevelUpIconRewards++];
    icon->SetActive(true);
    icon->SetLevel(level);
    icon->_mouseEnterAction = showTooltip;
    icon->_mouseExitAction = HideAllTooltips;
    // The icon sits where the bar's fill ends on reaching its level: level 3 with a maximum of 12
    // lies at a quarter of the width.
    const Vec2 anchor(ShareOfBar(level), 1);
    UiRect::Of(*icon->Object()).SetAnchors(anchor, anchor);
    if (currentCommanderLevel < level)
        icon->HideUnlockedIcon();
    else
        icon->ShowUnlockedIcon();
}

void KM_CommanderSelectionUI::SetLevelUpIconNavigation() {
    const auto controlAt = [this](int level) -> Ref<Selectable> {
        // The check for negative levels matters for the icon at level 0. Its lower neighbour would
        // be -1, the mark of unused icons, and the link could lead to a hidden one.
        const auto icon = level >= 0 ? FindComponentByLevel(level) : nullptr;
        return icon ? icon->selectableComp : nullptr;
    };
    const int icons = Count(levelRewardsIconList);
    for (const auto& icon : levelRewardsIconList) {
        const int level = icon->Level();
        icon->selectableComp->navigation =
            Navigation::Explicit({}, {}, controlAt(level - 1), level + 1 < icons ? controlAt(level + 1) : nullptr);
    }
}

Ref<KM_LevelUpRewardsIconScript> KM_CommanderSelectionUI::FindComponentByLevel(int level) const {
    // The first match is enough, because AddLevelUpRewards does not give a level a second icon.
    for (const auto& icon : levelRewardsIconList)
        if (icon->Level() == level) return icon;
    return {};
}

void KM_CommanderSelectionUI::OnClickStarterDeckButton() {
    PreviewChosenDeck();
    // Passing false leaves the selector's holder active; the selector itself turns invisible and
    // stops taking input.
    m_AscensionSelector->HideUI(false);
}

void KM_CommanderSelectionUI::PreviewChosenDeck() {
    // The window is placed beside this screen, under the same parent. If none comes back, the
    // preview is dropped and the game state stays as it was.
    playerInventoryUI = KM_WindowsManager::Instance()->CloneWindow<KM_PlayerInventoryUI>(
        KM_WindowType::CommderPrefab::PlayerInventoryUI, Object()->Parent());
    if (!playerInventoryUI) return;
    KM_UiManager::SetEdge(playerInventoryUI->Object());
    playerInventoryUI->m_canvasMain = GetComponentInParent<Canvas>();
    playerInventoryUI->Init();
    playerInventoryUI->ShowInventoryUI();
    // The action runs when the player leaves the preview, long after this method has returned, so
    // it carries its own reference to the screen. It closes the window first and then returns to
    // the loadout.
    playerInventoryUI->DelegateOnQuitAction([self = Ref<KM_CommanderSelectionUI>(this)] {
        self->playerInventoryUI->HideInventoryUI();
        self->OfferAscension();
        self->ControllerLoadoutState();
    });
    KM_GameStateManager::Enter(KM_GameStateManager::State::INVENTORY_MAIN_MENU);

    CardList cards;
    // Cards are looked up afresh for each preview, so it shows their current versions and not
    // those stored in the deck.
    for (const KM_SO_CardData* card : m_ChosenDeckData->CardDataList()) cards.push_back(CurrentVersionOf(*card));
    playerInventoryUI->AssignDeck(cards);
    playerInventoryUI->StartPreviewDeck();
    playerInventoryUI->HideTabButtons();
}
