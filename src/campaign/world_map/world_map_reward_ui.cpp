/*
 * Keeps the list of reward lines, from adding them to paying out what the player leaves. The Add
 * methods all go through AddLine, which takes buttons from a pool that survives a reset and is
 * refilled from index 0. Lines are added first, then ShowRewardUI opens the window; a click hides
 * and counts its line, and CheckRemainingOptions decides whether the list goes on or ends. Taking
 * the last line and converting the rest both end in Close, which pays the souls and then runs the
 * stored action.
 */
#include "campaign/world_map/world_map_reward_ui.h"

#include "battle_ui/widgets/card_face.h"
#include "campaign/world_map/button_chain.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/card_data.h"
#include "cards/data/lists.h"
#include "cards/relics/relic_data.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/data/terms.h"
#include "engine/render/sprite.h"
#include "frontend/confirmation_ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "progression/rewards/convert_to_souls_button.h"
#include "progression/rewards/drafting_ui.h"
#include "progression/rewards/reward_button.h"
#include "services/ad_manager.h"

namespace {

// Both by KM_CardType.
constexpr std::array DRAFT_TERMS = {"GeneralUI/draftacard", "GeneralUI/draftASquad", "GeneralUI/draftASpell",
                                    "GeneralUI/draftAUtility"};
// The enum's value is the index into both tables, so their order has to follow the enum. A type
// without an entry makes at() throw.
constexpr std::array TAG_TARGETS = {"Card", "Squad", "Spell", "Utility"};

// Each price is scaled and cut to a whole number before the sum, and the division cuts again. With
// a multiplier of 0.5 and prices of 75, 50 and 30 this is (37 + 25 + 15) / 3 = 25. The member
// pointer lets cards and relics share the sum although their price methods differ in name.
template <class Offer>
int AverageSkipValue(const std::vector<Offer*>& offers, int (Offer::*shopCost)() const) {
    const float multiplier = ScripableDataSaver::Instance()->gameParameters->DRAFTING_SKIP_SOULREWARD_MULTIPLIER;
    int total = 0;
    for (const Offer* offer : offers) total += static_cast<int>(multiplier * static_cast<float>((offer->*shopCost)()));
    return offers.empty() ? 0 : total / Count(offers);
}

// Returns a function instead of a finished text, so that a line can look its term up again when it
// is retranslated.
std::function<std::string()> TermText(std::string key) {
    return [key = std::move(key)] { return Terms::Get(key); };
}

std::function<std::string()> AmountText(int amount, const char* unitKey) {
    return [=] { return fmt::format("+{} {}", amount, Terms::Get(unitKey)); };
}

// Builds keys such as "Event Tags/UPGRADE_Squad_Random", so the spelling of the table's entries
// and of the mode is part of the key.
std::function<std::string()> LevelUpText(KM_CardType cardType, const char* mode) {
    return TermText(fmt::format("Event Tags/UPGRADE_{}_{}", TAG_TARGETS.at(static_cast<int>(cardType)), mode));
}

}  // namespace

int SkipValue(const std::vector<KM_SO_CardData*>& offers) {
    return AverageSkipValue(offers, &KM_SO_CardData::ShopCost);
}

int SkipValue(const std::vector<KM_SO_RelicData*>& offers) {
    return AverageSkipValue(offers, &KM_SO_RelicData::RelicShopCost);
}

REGISTER_TYPE(KM_WorldMapRewardUI);

void KM_WorldMapRewardUI::Describe(Fields& fields) {
    fields.Required("draftIcon", draftIcon).Required("levelUpIcon", levelUpIcon);
    fields.Required("soulsIcon", soulsIcon).Required("healthIcon", healthIcon);
    fields.Required("convertSoulButton", convertSoulButton)
        .Required("DoubleConvertSoulButton", DoubleConvertSoulButton);
    fields.Required("rewardButtonPrefab", rewardButtonPrefab).Required("rewardButtonContainer", rewardButtonContainer);
    // Not required, unlike the fields above, so the lines may have to do without a click effect.
    fields("m_RewardSoulsVfx", m_RewardSoulsVfx);
}

void KM_WorldMapRewardUI::Init() {
    convertSoulButton->mouseEnterAction = [this] { OnHoverConvertToSoulsButton(); };
    convertSoulButton->mouseExitAction = [this] { OnExitConvertToSoulsButton(); };
    convertSoulButton->mouseClickAction = [this] { PrepareToConvert(); };
    // Set before the answer: turned down, the next conversion of either kind still asks for the video.
    DoubleConvertSoulButton->onClick.Add(this, [this] {
        PrepareToConvert();
        DoubleConvertSoul = true;
    });
    // Reports about videos that this window did not start also arrive here; OnVideoEnded drops
    // them unless a conversion is waiting.
    AdManager::AdNotFinished().Add(this, [this](const std::string&) { OnVideoEnded(false); });
}

// The buttons are hidden and kept for the next list. Both counters restart together because
// CheckRemainingOptions compares them to see whether every line was taken.
void KM_WorldMapRewardUI::ResetRewardUI() {
    m_CurrentSpawnedButtonIndex = m_PickedRewards = 0;
    for (const Ref<KM_RewardButton>& line : rewardButtonList) line->SetActive(false);
}

// The index may be at most one past the pool's end: with three buttons, index 3 creates the
// fourth, index 1 reuses the second, and index 4 throws in at().
Ref<KM_RewardButton> KM_WorldMapRewardUI::GetRewardButton(int buttonIndex) {
    if (buttonIndex == Count(rewardButtonList)) {
        rewardButtonList.push_back(Instantiate(rewardButtonPrefab, rewardButtonContainer));
        rewardButtonList.back()->Init();
    }
    const Ref<KM_RewardButton> line = rewardButtonList.at(buttonIndex);
    line->SetActive(true);
    // Without this a reused button would keep its earlier handler, and one click would count as
    // two picked rewards, so the two counters would no longer meet.
    line->_buttonClickAction.Clear();
    line->_buttonClickAction.Add(this, [this, buttonIndex] { OnClickRewardButton(buttonIndex); });
    return line;
}

void KM_WorldMapRewardUI::AddLine(const Line& line, Action buttonAction) {
    const Ref<KM_RewardButton> button = GetRewardButton(m_CurrentSpawnedButtonIndex++);
    // Holds its own copy of the text function, because the line itself is gone once the Add method
    // returns.
    const Action retranslate = [button, text = line.text] { button->UpdateRewardText(text()); };
    button->AssignDataToButton(line.text(), line.icon, line.souls, std::move(buttonAction), retranslate, line.clickVfx);
    if (line.forced) button->SetForced(*line.forced);
}

void KM_WorldMapRewardUI::AddCardReward(KM_SO_CardData* cardData, bool forced, Action buttonAction) {
    // A squad's line always shows the card's own icon, also for a module's squad; the card face shows its unit instead.
    Sprite* icon = cardData->CardType() == KM_CardType::SQUAD ? cardData->CardIcon() : CardFace::Icon(*cardData);
    // The card is valued as a draft of one, the same figure that CardDraft sets for skipping it.
    AddLine({[cardData] { return cardData->GetCardName(); }, icon, SkipValue(CardList{cardData}), forced},
            std::move(buttonAction));
}

void KM_WorldMapRewardUI::AddRelicReward(KM_SO_RelicData* relicData, bool forced, Action buttonAction) {
    const KM_SO_ImageDatabase& images = *ScripableDataSaver::Instance()->imageDatabase;
    Sprite* icon =
        relicData->isMod ? images.GetRelicSpriteByID(relicData->RelicIconSpriteImageID()) : relicData->RelicIcon();
    AddLine({[relicData] { return relicData->GetRelicName(); }, icon, SkipValue(std::vector{relicData}), forced},
            std::move(buttonAction));
}

void KM_WorldMapRewardUI::AddCardDrafting(int soulReward, Action buttonAction) {
    AddLine({TermText(DRAFT_TERMS.at(0)), draftIcon, soulReward}, std::move(buttonAction));
}

void KM_WorldMapRewardUI::AddDraftingOfType(KM_CardType cardType, int soulReward, bool forced, Action buttonAction) {
    AddLine({TermText(DRAFT_TERMS.at(static_cast<int>(cardType))), draftIcon, soulReward, forced},
            std::move(buttonAction));
}

void KM_WorldMapRewardUI::AddRelicDrafting(int soulReward, Action buttonAction) {
    AddLine({TermText("GeneralUI/draftBossRelic"), draftIcon, soulReward}, std::move(buttonAction));
}

// The line is worth 0 souls, so converting the list gives the health up for nothing. The level-up
// lines behave alike through the default in Line.
void KM_WorldMapRewardUI::AddHealthReward(int healthAmount, bool forced, Action buttonAction) {
    AddLine({AmountText(healthAmount, "Glossary/HP"), healthIcon, 0, forced, m_RewardSoulsVfx},
            std::move(buttonAction));
}

void KM_WorldMapRewardUI::AddSoulsReward(int soulsAmount, bool forced, Action buttonAction) {
    AddLine({AmountText(soulsAmount, "Glossary/soul"), soulsIcon, soulsAmount, forced, m_RewardSoulsVfx},
            std::move(buttonAction));
}

void KM_WorldMapRewardUI::AddRandomCardLevelup(KM_CardType cardType, Action buttonAction) {
    AddLine({LevelUpText(cardType, "Random"), levelUpIcon}, std::move(buttonAction));
}

void KM_WorldMapRewardUI::AddChosenCardLevelup(KM_CardType cardType, Action buttonAction) {
    AddLine({LevelUpText(cardType, "Choose"), levelUpIcon}, std::move(buttonAction));
}

// Checks the line's own flag, so a line counts as open from the moment it is added, even while the
// window around it is still hidden.
std::vector<Ref<KM_RewardButton>> KM_WorldMapRewardUI::OpenLines() const {
    return CardLists::Where(rewardButtonList,
                            [](const Ref<KM_RewardButton>& line) { return line->Object()->IsActiveSelf(); });
}

int KM_WorldMapRewardUI::GetPotentialSoulRewardAmount() const {
    int total = 0;
    for (const Ref<KM_RewardButton>& line : OpenLines()) total += line->potentialSoulRewards;
    return total;
}

void KM_WorldMapRewardUI::ShowRewardUI(Action actionAfterTakingReward) {
    _actionAfterTakingReward = std::move(actionAfterTakingReward);
    // Readiness is read once on opening, and ConvertThroughVideo asks again because it can change
    // while the list is shown.
    DoubleConvertSoulButton->SetInteractable(AdManager::Instance()->IsRewardedVideoAdReady());
    SetActive(true);
    // Counted while shown and given back on closing, not at the convert question: a list taken line by line
    // would otherwise hold the map for good, and a declined conversion would free it under the open list.
    KM_WorldMap::Instance()->SetIsMovingToNode(true);
    convertSoulButton->UpdateButtonText(GetPotentialSoulRewardAmount());
    // Starts the open lines on their normal text, whatever a hover over the convert button left
    // behind.
    OnExitConvertToSoulsButton();
    SetRewardNavigation();
}

// Hiding the line also takes it out of OpenLines, so a taken reward no longer adds to the
// converted souls. It stays in the pool, which keeps the other lines' indices valid.
void KM_WorldMapRewardUI::OnClickRewardButton(int buttonIndex) {
    rewardButtonList[buttonIndex]->SetActive(false);
    ++m_PickedRewards;
}

void KM_WorldMapRewardUI::RunFirstButtonInList() {
    RunButtonInListByIndex(0);
}

void KM_WorldMapRewardUI::RunButtonInListByIndex(int buttonIndex) {
    rewardButtonList.at(buttonIndex)->OnClickButton();
}

void KM_WorldMapRewardUI::CheckRemainingOptions() {
    // Souls are also granted while the list is hidden, or in the middle of a draft, which asks again when it ends.
    const KM_WorldMapUI& windows = *KM_WorldMap::Instance()->worldMapUI;
    if (!Object()->IsActive() || windows.draftingUI->Object()->IsActive() || windows.m_playerInventoryUI) return;
    convertSoulButton->UpdateButtonText(GetPotentialSoulRewardAmount());
    SetRewardNavigation();
    // Runs one forced line per call. When its reward is done, GrantSouls or FinishDrafting calls
    // this method again, and the next forced line follows.
    for (const Ref<KM_RewardButton>& line : OpenLines())
        if (line->forcedDraft) return line->OnClickButton();
    // With three lines added and two picked the window stays open; after the third, SkipReward
    // finds no open line and closes with 0 souls.
    if (m_PickedRewards == m_CurrentSpawnedButtonIndex) return SkipReward();
    KM_GameStateManager::Enter(KM_GameStateManager::State::REWARD_WORLD_MAP);
}

void KM_WorldMapRewardUI::OnHoverConvertToSoulsButton() {
    for (const Ref<KM_RewardButton>& line : OpenLines()) line->ShowPotentialSoulReward();
}

void KM_WorldMapRewardUI::OnExitConvertToSoulsButton() {
    for (const Ref<KM_RewardButton>& line : OpenLines()) line->ShowNormalReward();
}

void KM_WorldMapRewardUI::PrepareToConvert() {
    const auto onAnswer = [this](bool yes) { yes ? SkipReward() : KM_GameStateManager::Return(); };
    KM_WindowsManager::ConfirmationUI()->Show(Terms::Get("GeneralUI/confirmationtext"), this, onAnswer, true);
}

void KM_WorldMapRewardUI::ConvertThroughVideo(int total) {
    // A video that is missing or left unwatched still pays the plain amount, rather than losing the rewards.
    if (!AdManager::Instance()->IsRewardedVideoAdReady()) return Close(total);
    // Set before the video is requested, so that an answer arriving during the call is not
    // dropped.
    m_AwaitingVideo = true;
    // The window may be gone when the video ends, hence the check of the captured reference.
    AdManager::Instance()->ShowRewardedAd(AdTags::DoubleReword, {}, [self = Ref<KM_WorldMapRewardUI>(this)] {
        if (self) self->OnVideoEnded(true);
    });
}

// Clearing the flag on entry lets only the first report through, so a video that reports both ways
// cannot pay twice. The doubling stays armed unless the video was watched.
void KM_WorldMapRewardUI::OnVideoEnded(bool watched) {
    if (!std::exchange(m_AwaitingVideo, false)) return;
    if (watched) DoubleConvertSoul = false;
    // Counted before Close hides the lines. Open lines worth 60 pay 120 after a watched video and
    // 60 otherwise.
    Close(GetPotentialSoulRewardAmount() * (watched ? 2 : 1));
}

void KM_WorldMapRewardUI::SkipReward() {
    const int total = GetPotentialSoulRewardAmount();
    // A total of 0, as when every line was taken, needs no video and leaves the doubling armed.
    if (DoubleConvertSoul && total > 0) return ConvertThroughVideo(total);
    Close(total);
}

void KM_WorldMapRewardUI::Close(int convertedSouls) {
    KM_WorldMap& map = *KM_WorldMap::Instance();
    // Reset and hidden before anything is paid: AddSoulsFlat leads back to CheckRemainingOptions,
    // which returns early only for a hidden window. With the window still active, the two zeroed
    // counters would match and close it again from within.
    ResetRewardUI();
    SetActive(false);
    map.SetIsMovingToNode(false);
    map.ControllerCheckNormalState();
    // The action saves the run, so the souls come first.
    if (convertedSouls > 0) map.AddSoulsFlat(convertedSouls, false, false);
    // The member is emptied before the call, so the action can open another list with an action of
    // its own without losing it or running twice.
    if (const Action after = std::exchange(_actionAfterTakingReward, {})) after();
    map.ShowBuffBonus();
}

void KM_WorldMapRewardUI::SetRewardNavigation() {
    std::vector<Ref<Button>> buttons;
    for (int i = 0; i < Count(rewardButtonList); ++i) {
        buttons.push_back(rewardButtonList[i]->rewardButton);
        if (rewardButtonList[i]->Object()->IsActiveSelf()) Log::Info("navigation set {}", i);
    }
    buttons.insert(buttons.end(), {convertSoulButton->button, DoubleConvertSoulButton});
    // Chained over taken lines: going up only to a shown neighbour put a line above a taken one out of reach.
    ChainVertically(std::move(buttons));
}
