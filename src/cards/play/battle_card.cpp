/*
 * Represents one card in battle and works out its cost, uses and squad stats from the card data
 * plus modifiers. Modifiers sit in separate lists by lifetime: the card's own, those for its time
 * in the hand, temporary ones and those for its squad. A getter combines the lists with the global
 * ones on each call and stores no result, so a saved modifier counts at the next read. Saving one
 * also plays an effect on the card's UI if it has one, and squad changes redraw the shown stats.
 */
#include "cards/play/battle_card.h"

#include "battle_ui/hand/battle_card_vfx.h"
#include "battle_ui/hand/squad_card_ui.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/lists.h"
#include "cards/data/squad_data.h"

using Calculation = KM_StatsModifierCalculationType;

void KM_NextCard_StatsMod::ClearContent() {
    // Empties the lists through their pointers, so whoever shares them sees them empty as well.
    m_IncreaseStatsMod->clear();
    m_MultiplyStatsMod->clear();
}

bool KM_NextCard_StatsMod::HaveContent() const {
    return !m_IncreaseStatsMod->empty() || !m_MultiplyStatsMod->empty();
}

KM_BattleCard::KM_BattleCard(KM_SO_CardData* cardData, KM_SO_GlobalStatsMod* globalStatsMod)
    : m_CardData(cardData),
      m_CardType(cardData ? cardData->CardType() : KM_CardType::ALL),
      m_GlobalStatsMod(globalStatsMod) {
    // Creates the temporary lists, which GetModifiedStats reads.
    ResetTempStatsMod();
}

int KM_BattleCard::GetUsageCost() const {
    if (!m_CardData) {
        Log::Error("GetUsageCost : CardData Not Found");
        // A real cost is never below 0, so -1 marks the missing data.
        return -1;
    }
    return std::max(
        0, RoundToInt(GetModifiedStats(static_cast<float>(m_CardData->UsageCost()), KM_StatsType::USAGE_COST)));
}

int KM_BattleCard::GetUsageCount() const {
    // A card keeps at least one use, however far modifiers lower the count.
    return std::max(1, RoundToInt(GetModifiedStats(static_cast<float>(m_UsageCount), KM_StatsType::USAGE_COUNT)));
}

float KM_BattleCard::GetModifiedStats(float value, KM_StatsType type) const {
    // Passes the increases and the multipliers as two groups, each with four sources: own, in
    // hand, temporary and global for this card type. A new source must be added to the matching
    // group to count.
    return KM_Stat::GetModifiedStats({&m_IncreaseStatsMods, &m_InHand_IncreaseStatsMods, m_Temp_IncreaseStatsMods.get(),
                                      m_GlobalStatsMod->GetCardIncreaseStatsMod(m_CardType)},
                                     {&m_MultiplyStatsMods, &m_InHand_MultiplyStatsMods, m_Temp_MultiplyStatsMods.get(),
                                      m_GlobalStatsMod->GetCardMultiplyStatsMod(m_CardType)},
                                     value, type);
}

// Chooses the visual effect and then stores the modifier. The other Save methods for a single list
// come through here, so none of them changes a card unseen.
void KM_BattleCard::SaveStatMod(StatList& list, float value, KM_StatsType type, bool isSquadStat) {
    if (m_CardUI) {
        // For a cost, lower is better: -1 on USAGE_COST shows a buff and 1 a debuff, while 1 on
        // USAGE_COUNT shows a buff. Squad stats go by the sign alone.
        const bool helpsThePlayer = isSquadStat ? value > 0 : (value > 0) != (type == KM_StatsType::USAGE_COST);
        if (helpsThePlayer) {
            m_CardUI->BattleCardVfx()->ShowBuffVfx();
        } else {
            m_CardUI->BattleCardVfx()->ShowDebuffVfx();
        }
    }
    KM_Stat::SaveStatMod(list, value, type);
}

void KM_BattleCard::SaveIncreaseStatMod(float value, KM_StatsType type) {
    SaveStatMod(m_IncreaseStatsMods, value, type);
}

void KM_BattleCard::SaveMultiplyStatMod(float value, KM_StatsType type) {
    SaveStatMod(m_MultiplyStatsMods, value, type);
}

void KM_BattleCard::SaveInHand_IncreaseStatMod(float value, KM_StatsType type) {
    SaveStatMod(m_InHand_IncreaseStatsMods, value, type);
}

void KM_BattleCard::SaveInHand_MultiplyStatMod(float value, KM_StatsType type) {
    SaveStatMod(m_InHand_MultiplyStatsMods, value, type);
}

void KM_BattleCard::SaveSquadIncreaseStatMod(float value, KM_StatsType type) {
    SaveStatMod(m_Squad_IncreaseStatsMods, value, type, true);
}

void KM_BattleCard::SaveSquadMultiplyStatMod(float value, KM_StatsType type) {
    SaveStatMod(m_Squad_MultiplyStatsMods, value, type, true);
}

// Only INCREASE and MULTIPLY store anything; other types are ignored. With inHandOnly the modifier
// lasts until ResetInHandStatsMod, otherwise that call leaves it in place.
void KM_BattleCard::SaveCostMod(Calculation calculation, float value, bool inHandOnly) {
    constexpr KM_StatsType cost = KM_StatsType::USAGE_COST;
    if (calculation == Calculation::INCREASE) {
        inHandOnly ? SaveInHand_IncreaseStatMod(value, cost) : SaveIncreaseStatMod(value, cost);
    } else if (calculation == Calculation::MULTIPLY) {
        inHandOnly ? SaveInHand_MultiplyStatMod(value, cost) : SaveMultiplyStatMod(value, cost);
    }
}

void KM_BattleCard::SaveSquadStatMod(Calculation calculation, float value, KM_StatsType type) {
    if (calculation == Calculation::INCREASE) {
        SaveSquadIncreaseStatMod(value, type);
    } else if (calculation == Calculation::MULTIPLY) {
        SaveSquadMultiplyStatMod(value, type);
    }
    // Comes after the save so that the UI reads the new modifier.
    RefreshSquadStatsUI();
}

void KM_BattleCard::RefreshSquadStatsUI() const {
    // The cast gives nothing for a card without UI or with a UI of another kind, and then there is
    // nothing to redraw.
    if (const Ref<KM_SquadCardUI> squadUI = m_CardUI.As<KM_SquadCardUI>()) {
        squadUI->UpdateStatsUI(*this);
    }
}

void KM_BattleCard::ResetInHandStatsMod() {
    m_InHand_IncreaseStatsMods.clear();
    m_InHand_MultiplyStatsMods.clear();
}

void KM_BattleCard::ResetSquadStatsMod() {
    m_Squad_IncreaseStatsMods.clear();
    m_Squad_MultiplyStatsMods.clear();
}

// Makes new lists instead of clearing the old ones, so anyone who still shares the old lists keeps
// their content.
void KM_BattleCard::ResetTempStatsMod() {
    m_Temp_IncreaseStatsMods = std::make_shared<StatList>();
    m_Temp_MultiplyStatsMods = std::make_shared<StatList>();
}

const KM_SO_SquadData& KM_BattleCard::Squad() const {
    // The cast to a reference throws std::bad_cast if the data is not a squad's, so call the squad
    // getters only on squad cards that have data.
    return dynamic_cast<const KM_SO_SquadData&>(*m_CardData);
}

float KM_BattleCard::GetSquadHealth() const {
    return GetSquadModifiedStats(Squad().GetTotalHealth(), KM_StatsType::MAX_HEALTH);
}

KM_MinMax KM_BattleCard::GetSquadDamage() const {
    const KM_MinMax damage = Squad().GetTotalDamage();
    // Both ends of the range get the same DAMAGE modifiers.
    return {GetSquadModifiedStats(damage.minValue, KM_StatsType::DAMAGE),
            GetSquadModifiedStats(damage.maxValue, KM_StatsType::DAMAGE)};
}

float KM_BattleCard::GetAttackSpeed() const {
    return GetSquadModifiedStats(Squad().GetTotalAttackSpeed(), KM_StatsType::ATTACK_SPEED);
}

float KM_BattleCard::GetAverageSquadMoveSpeed() const {
    // The modifiers act on the figure per member, not on the squad's total. Armor works the same
    // way.
    return GetSquadModifiedStats(Squad().PerMember(Squad().GetTotalMoveSpeed()), KM_StatsType::MOVE_SPEED);
}

float KM_BattleCard::GetAverageSquadArmor() const {
    return GetSquadModifiedStats(Squad().PerMember(Squad().GetTotalArmor()), KM_StatsType::ARMOR);
}

int KM_BattleCard::GetSquadMembersCount() const {
    return Squad().GetMemberCount();
}

float KM_BattleCard::GetSquadModifiedStats(float value, KM_StatsType type) const {
    // Without the global asset only the card's own squad modifiers count.
    if (!m_GlobalStatsMod) {
        return KM_Stat::GetModifiedStats({&m_Squad_IncreaseStatsMods}, {&m_Squad_MultiplyStatsMods}, value, type);
    }
    // Reads the global unit modifiers, which ArmyChange saves, and not the card modifiers used for
    // cost and uses.
    return KM_Stat::GetModifiedStats({&m_Squad_IncreaseStatsMods, &m_GlobalStatsMod->Unit_IncreaseStatsMods()},
                                     {&m_Squad_MultiplyStatsMods, &m_GlobalStatsMod->Unit_MultiplyStatsMods()}, value,
                                     type);
}

void KM_BattleCard::SetCardSilence(bool value, bool resetOnDiscard, std::optional<Vec3> sourcePos) {
    m_IsSilenced = value;
    // Overwritten by each call, so the latest call decides whether a discard lifts the silence.
    m_ResetSilenceOnDiscard = resetOnDiscard;
    // The state above is kept even when the card has no UI to show it.
    if (m_CardUI) {
        m_CardUI->SetSilence(value, sourcePos);
    }
}

BattleCards KM_BattleCard::GetCardsByType(const BattleCards& cards, KM_CardType cardType) {
    // Empty pointers in the list are skipped, so the result holds only real cards.
    return CardLists::Where(cards, [cardType](const BattleCardPtr& card) { return card && card->IsOfType(cardType); });
}

BattleCardPtr KM_BattleCard::GetRandomCard(const BattleCards& cards, KM_CardType cardType) {
    // Filters first, so the pick is made among matching cards only.
    return CardLists::PickOne(GetCardsByType(cards, cardType));
}
