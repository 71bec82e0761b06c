/*
 * Picks the cards, relics and souls that battles and events give, and passes them to the reward
 * window or straight to the drafting window. Offers are drawn when a reward is added; CardDraft
 * and RelicDraft wrap them in an action that opens the draft later, on the line's click or at
 * once. CheckRewardUI is called after the lines have been added, and FinishDrafting leads from a
 * finished draft back to the remaining lines. Most draws are seeded from the node, with an offset
 * to tell several rewards of one node apart.
 */
#include "campaign/nodes/node_tier_manager.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_reward_ui.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/evolutions.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "core/game_parameters.h"
#include "core/save/game_data.h"
#include "progression/rewards/drafting_ui.h"
#include "progression/rewards/reward_result_manager.h"

namespace {

constexpr int DRAFT_SEED_LIMIT = 1000;
// Bounds the loop in DrawCardOffers, which would otherwise never end when the pools hold fewer
// cards than are wanted.
constexpr int MOST_DRAFT_ROLLS = 50;

// Event types other than elite and boss battles share the general amount.
int RelicOfferCount(const KM_SO_GameParameters& parameters, KM_WorldMap::EventType eventType) {
    if (eventType == KM_WorldMap::EventType::ELITE_BATTLE)
        return parameters.ELITE_RELIC_DRAFTING_REWARD_CHOICE_AMOUNT();
    if (eventType == KM_WorldMap::EventType::BOSS_BATTLE) return parameters.BOSS_RELIC_DRAFTING_REWARD_CHOICE_AMOUNT();
    return parameters.GENERAL_DRAFTING_REWARD_CHOICE_AMOUNT();
}

}  // namespace

void KM_WorldMap::ResetRewardUI() {
    worldMapUI->rewardUI->ResetRewardUI();
}

void KM_WorldMap::CheckRewardUI(Action actionAfterTakingReward) {
    KM_WorldMapRewardUI& window = *worldMapUI->rewardUI;
    // A passage that ends the run, as by taking the last health, leaves its rewards untaken and the run unsaved.
    if (window.CurrentSpawnedButtonIndex() == 0 || isChangingScreen) return;
    window.ShowRewardUI(std::move(actionAfterTakingReward));
    // A lone reward is taken at once, without waiting for a click. With several lines, only a
    // forced one starts by itself.
    if (window.CurrentSpawnedButtonIndex() == 1)
        window.RunFirstButtonInList();
    else
        window.CheckRemainingOptions();
}

// The passed tier counts only when useCurrentTier is false. Bosses have a current tier of their
// own, and event types other than boss and elite, including the NONE that DraftCardsOfType passes,
// use the random battle table.
const KM_TierRewards& KM_WorldMap::GetTierRewards(EventType eventType, bool useCurrentTier, int tier) const {
    if (eventType == EventType::BOSS_BATTLE)
        return nodeTierManager->GetBossBattleTierReward(useCurrentTier ? GetCurrentBossNodeTier() : tier);
    if (useCurrentTier) tier = GetCurrentRandomNodeTier();
    return eventType == EventType::ELITE_BATTLE ? nodeTierManager->GetEliteBattleTierReward(tier)
                                                : nodeTierManager->GetRandomBattleTierReward(tier);
}

void KM_WorldMap::GetBattleSoulsReward(EventType eventType, bool useCurrentTier, int tier) {
    const KM_MinMax souls = GetTierRewards(eventType, useCurrentTier, tier).soulReward;
    // The table's bounds lose their fractions here. The souls become an unforced line, already
    // scaled by the modifiers when the line is added.
    AddSoulsFlatRandom(static_cast<int>(souls.minValue), static_cast<int>(souls.maxValue), true, false, 0);
}

/// A roll that the pools cannot fill is repeated; if they run dry, the draft is shorter.
KM_WorldMap::Cards KM_WorldMap::DrawCardOffers(const KM_TierRewards& rewards, KM_CardType cardType, int seed) {
    // The calls in the loop take no seed themselves, so they rely on this scope to repeat the same
    // offers for the same seed.
    const ScopedSeed seeded(seed);
    // ALL admits each of the three kinds, while SPELL, for example, passes false, true, false to
    // the roll.
    const auto includes = [cardType](KM_CardType type) { return cardType == KM_CardType::ALL || cardType == type; };
    Cards offers;
    const int wanted = gameParameters->GENERAL_DRAFTING_REWARD_CHOICE_AMOUNT();
    for (int rolls = 0; rolls < MOST_DRAFT_ROLLS && Count(offers) < wanted; ++rolls) {
        const auto roll = rewards.GetCardReward(includes(KM_CardType::SQUAD), includes(KM_CardType::SPELL),
                                                includes(KM_CardType::UTILITY));
        // ALL as a result names no concrete kind and so no database to draw from. The roll still
        // counts towards the limit, as does one whose pool returns no card.
        if (roll.cardType == KM_CardType::ALL) continue;
        if (KM_SO_CardData* card =
                DatabaseOf(roll.cardType).GetRandomCardFromDraftablePool(roll.tier, roll.level, offers))
            offers.push_back(card);
    }
    return offers;
}

// Nothing opens until the returned action runs. It owns a copy of the offers, so the draft shows
// the cards that were drawn when the reward was added. The seed and the skip value are set before
// StartCardDrafting.
Action KM_WorldMap::CardDraft(Cards offers, bool forced, int seed, KM_CardType kind) {
    return [this, offers = std::move(offers), forced, seed, kind] {
        KM_DraftingUI& drafting = *worldMapUI->draftingUI;
        drafting.ShowDraftingUI(forced);
        drafting.SetRandomSeed(seed);
        drafting.SetSoulRewardIfSkipped(SkipValue(offers));
        drafting.StartCardDrafting(offers, kind);
    };
}

Action KM_WorldMap::RelicDraft(Relics offers, bool forced, Action afterDraftRelicAction) {
    return [this, offers = std::move(offers), forced, after = std::move(afterDraftRelicAction)] {
        KM_DraftingUI& drafting = *worldMapUI->draftingUI;
        // Stored in the drafting window until FinishDrafting runs it, so it follows the player's
        // choice and not the opening of the draft.
        drafting.AssignAfterDraftingAction(after);
        drafting.ShowDraftingUI(forced);
        drafting.SetSoulRewardIfSkipped(SkipValue(offers));
        drafting.StartRelicDrafting(offers);
    };
}

void KM_WorldMap::FinishDrafting() {
    Log::Info("finish drafting");
    KM_DraftingUI& drafting = *worldMapUI->draftingUI;
    drafting.ExecuteAfterDraftingAction();
    // Has to come before CheckRemainingOptions, which returns early while the drafting window is
    // active; the reward list would then neither go on nor close.
    drafting.HideDraftingUI();
    drafting.ClearCards();
    drafting.ResetSoulRewardIfSkipped();
    worldMapUI->rewardUI->CheckRemainingOptions();
    ChangeNormalState(NormalFlowState::WORLD);
    SetIsMovingToNode(false);
}

void KM_WorldMap::DraftRandomCards(EventType eventType, bool useCurrentTier, int tier, bool forced) {
    // Drawn now and not on the click, because the line needs the offers' skip value. If nothing
    // could be drawn, no line is added.
    const Cards offers = DrawCardOffers(GetTierRewards(eventType, useCurrentTier, tier), KM_CardType::ALL, NodeSeed());
    if (!offers.empty())
        worldMapUI->rewardUI->AddCardDrafting(SkipValue(offers),
                                              CardDraft(offers, forced, NodeSeed(), KM_CardType::ALL));
}

void KM_WorldMap::DraftCardsOfType(KM_CardType cardType, bool useCurrentTier, int tier, bool forced,
                                   int randomSeedOffset) {
    // One seed serves both the draw and the draft. Two drafts of the same type and tier at one
    // node need different offsets, or they start from the same seed.
    const int seed = NodeSeed(randomSeedOffset);
    const Cards offers = DrawCardOffers(GetTierRewards(EventType::NONE, useCurrentTier, tier), cardType, seed);
    if (!offers.empty())
        worldMapUI->rewardUI->AddDraftingOfType(cardType, SkipValue(offers), forced,
                                                CardDraft(offers, forced, seed, cardType));
}

void KM_WorldMap::DraftRandomSquad(bool useCurrentTier, int tier, bool forced, int randomSeedOffset) {
    DraftCardsOfType(KM_CardType::SQUAD, useCurrentTier, tier, forced, randomSeedOffset);
}

void KM_WorldMap::DraftRandomSpell(bool useCurrentTier, int tier, bool forced, int randomSeedOffset) {
    DraftCardsOfType(KM_CardType::SPELL, useCurrentTier, tier, forced, randomSeedOffset);
}

void KM_WorldMap::DraftRandomUtility(bool useCurrentTier, int tier, bool forced, int randomSeedOffset) {
    DraftCardsOfType(KM_CardType::UTILITY, useCurrentTier, tier, forced, randomSeedOffset);
}

// A single card is given as a draft with one offer. Without a card there is only a warning and no
// line, and the other rewards are unaffected.
void KM_WorldMap::OfferCard(KM_SO_CardData* card, bool forced, int seed) {
    if (!card) return Log::Warning("A reward names no card");
    worldMapUI->rewardUI->AddCardReward(card, forced, CardDraft({card}, forced, seed, card->CardType()));
}

void KM_WorldMap::GetRandomSquadByTier(bool /*useCurrentTier*/, int tier, bool forced, int randomSeedOffset) {
    // The choice's own seed, as for spells: the squad that its button shows is the squad it gives.
    const int seed = NodeSeed(randomSeedOffset);
    OfferCard(rewardResultManager->GetRandomSquadByCardTier(seed, tier), forced, seed);
}

void KM_WorldMap::GetRandomSpellByTier(bool /*useCurrentTier*/, int tier, bool forced, int randomSeedOffset) {
    const int seed = NodeSeed(randomSeedOffset);
    OfferCard(rewardResultManager->GetRandomSpellByCardTier(seed, tier), forced, seed);
}

void KM_WorldMap::GetRandomUtilityByCardTier(bool /*useCurrentTier*/, int tier, bool forced, int randomSeedOffset) {
    const int seed = NodeSeed(randomSeedOffset);
    OfferCard(rewardResultManager->GetRandomUtilityByCardTier(seed, tier), forced, seed);
}

void KM_WorldMap::GetRandomCardByDistributionTier(bool useCurrentTier, int tier, bool forced) {
    // Replaces the passed tier with the node's own, so a caller that sets the flag may pass any
    // tier.
    if (useCurrentTier) tier = GetCurrentRandomNodeTier();
    OfferCard(rewardResultManager->GetRandomCardByRewardDistributionTier(NodeSeed(), tier), forced, NodeSeed());
}

void KM_WorldMap::AcquireSquadById(const std::string& id, bool forced) {
    OfferCard(rewardResultManager->GetSquadByID(id), forced, NodeSeed());
}

void KM_WorldMap::AcquireSpellById(const std::string& id, bool forced) {
    OfferCard(rewardResultManager->GetSpellByID(id), forced, NodeSeed());
}

void KM_WorldMap::AcquireUtilityById(const std::string& id, bool forced) {
    OfferCard(rewardResultManager->GetUtilityByID(id), forced, NodeSeed());
}

void KM_WorldMap::DoSquadDrafting(const std::vector<KM_SO_SquadData*>& squadDraftTempDataList) {
    // The map stays in this state until FinishDrafting sets it back to WORLD.
    ChangeNormalState(NormalFlowState::EVENT);
    const int seed = RandomGenerator(NodeSeed()).Range(0, DRAFT_SEED_LIMIT);
    // The closing parentheses run the action at once, so this draft adds no reward line. The
    // iterator pair converts the squad pointers to card pointers, which a vector of one type does
    // not do for another.
    CardDraft({squadDraftTempDataList.begin(), squadDraftTempDataList.end()}, true, seed, KM_CardType::SQUAD)();
}

void KM_WorldMap::DoSquadUpgrade(KM_SO_SquadData* squadData) {
    // Leaves before the state changes; otherwise the map would enter EVENT for a unit that has
    // nothing to evolve into.
    if (EvolutionsOf(*squadData).empty()) return Log::Info("Unit already at max level");
    ChangeNormalState(NormalFlowState::EVENT);
    worldMapUI->draftingUI->Object()->SetAsLastSibling();
    worldMapUI->draftingUI->ShowDraftingUI(true);
}

KM_WorldMap::Relics KM_WorldMap::OwnedRelics() const {
    Relics relics;
    for (const auto& owned : playerRelicPersistents->ActiveRelics()) relics.push_back(owned->RelicData());
    return relics;
}

// Reads the ids stored in the run, whereas OwnedRelics reads the active relics. Ids that the
// database does not know are left out, so the result can be shorter than the run's list.
KM_WorldMap::Relics KM_WorldMap::GetEquippedRelicSOData() const {
    Relics relics;
    for (const std::string& id : Run().GetAllOwnedRelicId())
        if (KM_SO_RelicData* relic = relicDatabase->GetRelicDataByID_Player(id)) relics.push_back(relic);
    return relics;
}

void KM_WorldMap::DraftRandomRelicByTierRewards(EventType eventType, bool useCurrentTier, int tier, bool forced,
                                                Action afterDraftRelicAction) {
    const KM_TierRewards& rewards = GetTierRewards(eventType, useCurrentTier, tier);
    // Starts with the owned relics and grows with each offer. Every slot draws with the same node
    // seed, so this list is what keeps a relic from being offered twice.
    Relics banned = OwnedRelics();
    Relics offers;
    for (int slot = 0; slot < RelicOfferCount(*gameParameters, eventType); ++slot) {
        // A slot without a fitting relic stays empty: with three slots and one miss, the draft
        // shows two relics.
        if (KM_SO_RelicData* relic =
                relicDatabase->GetRandomRelicFromDraftablePool(NodeSeed(), rewards.GetRelicTierReward(), banned)) {
            banned.push_back(relic);
            offers.push_back(relic);
        }
    }
    if (!offers.empty())
        worldMapUI->rewardUI->AddRelicDrafting(SkipValue(offers),
                                               RelicDraft(offers, forced, std::move(afterDraftRelicAction)));
}

void KM_WorldMap::OfferRelic(KM_SO_RelicData* relic, bool isReward, bool forced, Action afterDraftRelicAction) {
    if (!relic) {
        Log::Warning("A reward names no relic");
        // No draft will open to run the follow-up action later, so it runs here; otherwise
        // whatever the caller chained to the relic would never happen.
        if (afterDraftRelicAction) afterDraftRelicAction();
        return;
    }
    const Action draft = RelicDraft({relic}, forced, std::move(afterDraftRelicAction));
    // As a reward the draft waits for its line's click, otherwise it opens right away. The
    // follow-up action is already inside the draft, so both ways run it when the draft finishes.
    if (isReward)
        worldMapUI->rewardUI->AddRelicReward(relic, forced, draft);
    else
        draft();
}

void KM_WorldMap::GetRandomRelicByRelicTier(bool isReward, int tier, bool forced, int randomSeedOffset) {
    OfferRelic(relicDatabase->GetRandomRelicFromDraftablePool(NodeSeed(randomSeedOffset), tier, OwnedRelics()),
               isReward, forced);
}

void KM_WorldMap::GetRandomRelicByTierRewards(EventType eventType, bool isReward, bool useCurrentTier, int tier,
                                              bool forced, Action afterDraftRelicAction) {
    // The reward table gives the relic's tier, which is not the node tier passed in.
    const int relicTier = GetTierRewards(eventType, useCurrentTier, tier).GetRelicTierReward();
    OfferRelic(relicDatabase->GetRandomRelicFromDraftablePool(NodeSeed(), relicTier, OwnedRelics()), isReward, forced,
               std::move(afterDraftRelicAction));
}

void KM_WorldMap::GetRelicById(const std::string& id, bool forced) {
    // A relic that the run already owns is replaced by the filler relic, so the line still
    // appears.
    OfferRelic(Run().CheckIfOwnRelic(id) ? relicDatabase->GetFillerRelicData() : rewardResultManager->GetRelicByID(id),
               true, forced);
}
