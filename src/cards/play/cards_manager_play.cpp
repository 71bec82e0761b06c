/*
 * Carries out the steps of playing a card: check, pay, discard, draw, activate and run the
 * effects. BuildPlayActions packs them as closures that call back into the methods below, so mana,
 * cost and hand are read when a step runs, not when the bundle is built. Activation records the
 * play, then spawns the squad or casts the spell, and last clears the modifiers used up. Those
 * modifiers wait in buckets by card type, where a filled ALL bucket takes precedence.
 */
#include "cards/play/cards_manager.h"

#include "battle/buildings/building.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "battle/units/squad_manager.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_persistent.h"
#include "cards/play/discard_behavior.h"
#include "cards/play/draw_behavior.h"
#include "cards/relics/relic_persistents.h"
#include "cards/spells/spell_manager.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "engine/tween/tween.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/commanders/commander_data.h"
#include "services/analytics_manager.h"

namespace {

/// Real seconds for which relic and perk conditions can see a play.
constexpr float PLAY_WINDOW = 0.1f;
constexpr float COMBO_WINDOW = 10;
constexpr int UNKNOWN_CARD_TYPE = -99;

}  // namespace

// The closures share ownership of the card, so it stays alive after it has left the hand, until
// the last of them is gone.
KM_CardPlayActions KM_CardsManager::BuildPlayActions(const BattleCardPtr& card) {
    const Ref<KM_CardsManager> self(this);
    return {
        .canPlay = [self, card] { return self->CanStillPlay(card); },
        .payUsageCost = AssignPayUsageCostAction(card),
        .discardCard = AssignDiscardCardActions(card),
        .drawCard = AssignDrawCardActions(),
        .activateCard = AssignCardActivationActions(card),
        .activateCardEffects = AssignCardEffectsActions(card),
    };
}

std::function<void()> KM_CardsManager::AssignPayUsageCostAction(const BattleCardPtr& card) {
    return [self = Ref(this), card] { self->PayUsageCost(*card); };
}

std::function<void()> KM_CardsManager::AssignDiscardCardActions(const BattleCardPtr& card) {
    return [self = Ref(this), card] { self->DiscardPlayedCard(card); };
}

std::function<void()> KM_CardsManager::AssignDrawCardActions() {
    return [self = Ref(this)] { self->DrawAfterPlay(); };
}

std::function<void(const Vec3&)> KM_CardsManager::AssignCardActivationActions(const BattleCardPtr& card) {
    return [self = Ref(this), card](const Vec3& point) { self->ActivateCard(card, point); };
}

std::function<void()> KM_CardsManager::AssignCardEffectsActions(const BattleCardPtr& card) {
    return [self = Ref(this), card] { self->ActivateCardEffects(*card->CardData()); };
}

// A cost equal to the current mana is affordable: 3 mana pays for a card of cost 3. The card must
// be in the hand even in the tutorial.
bool KM_CardsManager::CanStillPlay(const BattleCardPtr& card) const {
    // The tutorial hands out its cards whatever the mana.
    const bool affordable = GameData::Lables::IsTutorialRunning() ||
                            static_cast<float>(card->GetUsageCost()) <= m_PlayerResources->GetCurrentMana();
    return affordable && IsInHand(card);
}

void KM_CardsManager::PayUsageCost(const KM_BattleCard& card) {
    m_PlayerResources->AddMana(static_cast<float>(-card.GetUsageCost()));
}

void KM_CardsManager::DiscardPlayedCard(const BattleCardPtr& card) {
    if (KM_SO_InHandBehavior* behavior = card->CardData()->InHandBehavior()) {
        // Cards may share a behavior asset, so just the first match is erased: of two entries for
        // the same asset, one stays for the other card.
        if (const auto drawn = std::ranges::find(m_UnplayedBehaviors, behavior); drawn != m_UnplayedBehaviors.end()) {
            m_UnplayedBehaviors.erase(drawn);
        }
        behavior->OnOwnerDiscarded(*card);
    }
    // A discard behavior replaces the normal discard entirely, so it has to move the card itself.
    if (KM_SO_DiscardBehavior* behavior = card->CardData()->DiscardBehavior()) {
        behavior->Activate(card);
    } else {
        StartRoutine(DoDiscardCards({card}, false));
    }
    for (const BattleCardPtr& other : GetInHandCards()) {
        KM_SO_InHandBehavior* behavior = other->CardData()->InHandBehavior();
        // The discard above runs as a routine, so the played card may still be listed here; it
        // must not react to its own discard.
        if (behavior && other != card) {
            behavior->OnOtherCardDiscarded(*other, *card);
        }
    }
}

// The debug setting goes first and applies in the tutorial too. Without it, a tutorial or a
// missing commander means that no draw behavior runs, not even to close the gap in the hand.
void KM_CardsManager::DrawAfterPlay() {
    if (m_BattleSceneDebuger->m_Draw_DebugMode) {
        m_BattleSceneDebuger->m_DrawBehavior->DrawCard(*this);
    } else if (const KM_SO_CommanderData* commander = m_Persistents->ChoosenCommanderData();
               commander && !GameData::Lables::IsTutorialRunning()) {
        commander->m_DrawBehavior->DrawCard(*this);
    }
}

// Only a spell uses the point; a squad appears at the player's base. A card that is neither spawns
// nothing here and works through ActivateCardEffects.
void KM_CardsManager::ActivateCard(const BattleCardPtr& card, const Vec3& point) {
    // Recorded before the spawn, so that m_CurrentCardPlayed is already set while the squad or
    // spell is created.
    RecordPlay(card);
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card->CardData())) {
        KM_SquadManager::Instance()->SpawnSquad(squad, m_PlayerBase, m_PlayerBase->Position(),
                                                card->Squad_IncreaseStatsMods(), card->Squad_MultiplyStatsMods());
    } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card->CardData())) {
        m_SpellManager->ActivateSpell(spell, point);
    }
    // Only after the spawn, which reads the card's modifiers. The played card is reset separately
    // because ResetNextStatMod goes through the hand, which the card may have left.
    ResetCardTempStats(*card);
    ResetNextStatMod(*card);
}

void KM_CardsManager::ActivateCardEffects(KM_SO_CardData& definition) {
    StartRoutine(definition.ActivateCardEffects(this));
    m_CurrentCardEffects = definition.CardEffects();
    Tween::DelayedCall(this, PLAY_WINDOW, [this] { m_CurrentCardEffects.clear(); }).UseRealTime();
}

void KM_CardsManager::RecordPlay(const BattleCardPtr& card) {
    if (KM_SO_PerkData* perk = card->CardData()->PerkData()) {
        m_PerkPersistent->AddPerk(perk);
    }
    m_CurrentCardPlayed = card;
    Tween::DelayedCall(this, PLAY_WINDOW, [this] { m_CurrentCardPlayed = nullptr; }).UseRealTime();
    CountCardPlayed(card->CardType());
    Analytics_CountCardPlayed(card->CardType());
    Relic_CountCardPlayed(card->CardType());
    Achievement_CardCombo();
}

void KM_CardsManager::CountCardPlayed(KM_CardType type) {
    m_SquadCardsPlayed += type == KM_CardType::SQUAD;
    m_SpellCardsPlayed += type == KM_CardType::SPELL;
    m_UtilityCardsPlayed += type == KM_CardType::UTILITY;
}

void KM_CardsManager::Analytics_CountCardPlayed(KM_CardType type) {
    if (m_AnalyticsManager) {
        KM_AnalyticsManager::BattleAnalytics& battle = m_AnalyticsManager->battleAnalytics;
        ++battle.cardsPlayed_Count;
        battle.cardTypeSquad_Count += type == KM_CardType::SQUAD;
        battle.cardTypeSpell_Count += type == KM_CardType::SPELL;
        battle.cardTypeUtility_Count += type == KM_CardType::UTILITY;
    }
}

void KM_CardsManager::Relic_CountCardPlayed(KM_CardType type) {
    m_PlayerRelicPersistents->RegisterCardsPlayed(type);
    m_EnemyRelicPersistents->RegisterCardsPlayed(type);
}

void KM_CardsManager::Achievement_CardCombo() {
    KM_AchievementManager::SetStat(KM_Ach_StatEnum::PLAY_CARDS_AMOUNT_IN_10S, ++m_CardComboPlayed, true);
}

// The timer runs only while a combo is open, and further plays do not restart it: cards played at
// 0, 4 and 9 seconds make a combo of 3. The first call after the counter has passed the window
// drops the count to 0.
void KM_CardsManager::UpdateCardComboTimer() {
    if (m_CardComboTimeCounter > COMBO_WINDOW) {
        m_CardComboPlayed = 0;
        m_CardComboTimeCounter = 0;
    } else if (m_CardComboPlayed > 0) {
        m_CardComboTimeCounter += Time::Delta();
    }
}

int KM_CardsManager::GetCardsPlayed(KM_CardType type) const {
    switch (type) {
        case KM_CardType::ALL: return m_SquadCardsPlayed + m_SpellCardsPlayed + m_UtilityCardsPlayed;
        case KM_CardType::SQUAD: return m_SquadCardsPlayed;
        case KM_CardType::SPELL: return m_SpellCardsPlayed;
        case KM_CardType::UTILITY: return m_UtilityCardsPlayed;
    }
    // Reached just for a value outside the enumerators; being negative, it cannot be mistaken for
    // a count.
    return UNKNOWN_CARD_TYPE;
}

// The enum value is the index, so the list needs an entry for each card type, ALL included, in the
// order of the enumerators.
KM_NextCard_StatsMod& KM_CardsManager::GetNextCardStatsModListByCardType(KM_CardType type) {
    return m_NextCardStatsModList.at(static_cast<size_t>(type));
}

void KM_CardsManager::SaveNextCardIncreaseStatMod(float value, KM_StatsType statsType, KM_CardType cardType) {
    const SharedStatMods list = GetNextCardStatsModListByCardType(cardType).IncreaseStatsMod();
    KM_Stat::SaveStatMod(*list, value, statsType);
}

void KM_CardsManager::SaveNextCardMultiplyStatMod(float value, KM_StatsType statsType, KM_CardType cardType) {
    const SharedStatMods list = GetNextCardStatsModListByCardType(cardType).MultiplyStatsMod();
    KM_Stat::SaveStatMod(*list, value, statsType);
}

// ALL wins whenever it is filled, and buckets are not added up: with +2 in ALL and +5 in SQUAD, a
// squad card gets +2.
KM_CardType KM_CardsManager::NextCardBucketFor(const KM_BattleCard& card) {
    return GetNextCardStatsModListByCardType(KM_CardType::ALL).HaveContent() ? KM_CardType::ALL : card.CardType();
}

void KM_CardsManager::ApplyNextCardStatsMod(KM_BattleCard& card) {
    const KM_NextCard_StatsMod& bucket = GetNextCardStatsModListByCardType(NextCardBucketFor(card));
    card.SetTemp_IncreaseStatsMods(bucket.IncreaseStatsMod());
    card.SetTemp_MultiplyStatsMods(bucket.MultiplyStatsMod());
}

void KM_CardsManager::ClearNextCardStatsModListByCardType(KM_CardType type) {
    GetNextCardStatsModListByCardType(type).ClearContent();
}

// The bucket is chosen before any clearing, since emptying ALL would change the answer. A spell
// played with ALL empty clears the SPELL bucket and leaves a waiting SQUAD one alone; a play that
// uses ALL also empties the typed buckets it passed over.
void KM_CardsManager::ResetNextStatMod(const KM_BattleCard& playedCard) {
    const KM_CardType usedUp = NextCardBucketFor(playedCard);
    for (const BattleCardPtr& card : GetInHandCards(usedUp)) {
        card->ResetTempStatsMod();
    }
    if (usedUp == KM_CardType::ALL) {
        std::ranges::for_each(m_NextCardStatsModList, &KM_NextCard_StatsMod::ClearContent);
    } else {
        ClearNextCardStatsModListByCardType(usedUp);
    }
}

void KM_CardsManager::ResetCardTempStats(KM_BattleCard& card) {
    card.ResetInHandStatsMod();
    card.ResetSquadStatsMod();
    card.ResetTempStatsMod();
}
