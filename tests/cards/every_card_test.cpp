/*
 * Plays the shipped cards, apart from two id prefixes, each in its own battle and checks that
 * their effects visibly change it. An effect's class name is looked up in a table that names one
 * figure and the direction it must move. Measure reads the whole set of figures into an array, and
 * Watch compares later readings with the one from before the play, striking off effects as they
 * show. The order in PlayAndWatch matters: set the stage, deal, measure without the card, give it,
 * measure again, play, then meet the perk's conditions. Whatever is left at the end is a failure.
 */
#include "battle/combat/buff_controller.h"
#include "battle/combat/buff_data.h"
#include "battle/units/runtime_sets.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_condition.h"
#include "cards/perks/perk_data.h"
#include "cards/perks/perk_effect.h"
#include "cards/play/mulligan_button.h"
#include "cards/spells/add_buffs.h"
#include "cards/staged_battle_test.h"

namespace {

// The values index a Figures array, so FigureCount must stay last to give its size. A new figure
// also needs a line in Measure, or it stays at zero and never shows a sign.
enum Figure {
    FoeHealth,
    AllyHealth,
    Allies,
    Buffs,
    UnitStats,
    BaseHealth,
    ManaHeld,
    ManaPace,
    CardsHeld,
    CardsDiscarded,
    CardsConjured,
    CardsSilenced,
    Costs,
    OwnCost,
    Repeats,
    SquadStats,
    RedrawCooldown,
    RedrawPrice,
    FigureCount
};
using Figures = std::array<float, FigureCount>;

// Changes accepts a move either way, for effects whose direction depends on the card's own
// numbers.
enum Way { Falls, Rises, Changes };
struct Sign {
    Figure figure;
    Way way;
};

/// What each class of effect does to the battle, by its name without "KM_SO_".
const std::map<std::string, Sign> kSigns{
    {"SE_DmgArea", {FoeHealth, Falls}},
    {"SE_HealArea", {AllyHealth, Rises}},
    {"SE_AddBuffs", {Buffs, Rises}},
    {"SE_ConvertUnits", {Allies, Rises}},
    {"SE_ResurrectUnits", {Allies, Rises}},
    {"SE_SpawnSquads", {Allies, Rises}},
    {"SE_SpawnSquads_BasedOnCardsInHand", {Allies, Rises}},
    {"LME_Damage", {FoeHealth, Falls}},
    {"LME_Heal", {AllyHealth, Rises}},
    {"LME_AddBuff", {Buffs, Rises}},
    {"BE_ModifyStats", {UnitStats, Changes}},
    {"BE_Regenerate", {AllyHealth, Rises}},
    {"BE_GainMana", {ManaHeld, Rises}},
    {"BE_ModifyPlayerBaseHealth", {BaseHealth, Rises}},
    {"BE_ConvertUnit", {Allies, Rises}},
    {"CE_DrawCard", {CardsHeld, Rises}},
    {"CE_DrawCard_ChangeCost", {Costs, Falls}},
    {"CE_DrawSquad_ModifyStats", {SquadStats, Rises}},
    {"CE_DiscardAllCards", {CardsDiscarded, Rises}},
    {"CE_DiscardRandomCards", {CardsDiscarded, Rises}},
    {"CE_GainMana", {ManaHeld, Rises}},
    {"CE_GenerateCards", {CardsConjured, Rises}},
    {"CE_GenerateRandomCardsFromDeck", {CardsConjured, Rises}},
    {"CE_InHandSquad_ModifyStats", {SquadStats, Rises}},
    {"CE_InHands_ChangeCost", {Costs, Falls}},
    {"CE_NextCardChangeCost", {Costs, Falls}},
    {"CE_NextCardPlayedMore", {Repeats, Rises}},
    {"CE_ModifyPlayerBaseHelath", {BaseHealth, Rises}},
    {"IHB_InHandsSquad_ModifyStats", {SquadStats, Changes}},
    {"IHB_InHands_ChangeCost", {Costs, Changes}},
    {"IHB_Self_ModifyCost", {OwnCost, Changes}},
    {"IHB_ModifyManaGain", {ManaPace, Changes}},
    {"IHB_SilentCards", {CardsSilenced, Rises}},
    {"PE_Squad_ModifyStats", {UnitStats, Rises}},
    {"PE_InHandSquad_ModifyStats", {SquadStats, Rises}},
    {"PE_ModifyManaGain", {ManaPace, Rises}},
    {"PE_ChangeCardCost", {Costs, Falls}},
    {"PE_GainMana", {ManaHeld, Rises}},
    {"PE_DrawCards", {CardsHeld, Rises}},
    {"PE_DrawCards_ChangeCost", {Costs, Falls}},
    {"PE_ModifyPlayerBaseHealth", {BaseHealth, Rises}},
    {"PE_ModifyMulliganCooldown", {RedrawCooldown, Falls}},
    {"PE_ModifyMulliganCost", {RedrawPrice, Falls}},
};

// Cuts by length without looking at the prefix, so it suits just those types whose names start
// with it. The result is the key into kSigns.
std::string ClassOf(const Asset& asset) {
    return asset.Type().Name().substr(std::string_view("KM_SO_").size());
}

// Reaches a field by its serialized name through Describe, without an accessor. The name must
// exist and T must be the field's exact type, since the lookup result is dereferenced and cast
// unchecked.
template <class T>
T& FieldOf(Asset& asset, std::string_view name) {
    Fields fields;
    asset.Describe(fields);
    return *static_cast<T*>(std::ranges::find(fields.List(), name, &Fields::Field::name)->value);
}

float SumOf(const StatList& stats) {
    float sum = 0;
    for (const KM_Stat& stat : stats) sum += stat.Value();
    return sum;
}

/// Plays shipped cards by touch, each in a battle of its own, and watches for the sign of each of their effects.
class EveryCard : public StagedBattleTest, public testing::WithParamInterface<int> {
public:
    // Serves both as the number of test instances and as the stride through the card list, so the
    // batches split the cards with no gap or overlap.
    static constexpr int kBatches = 12;

private:
    using Effects = std::vector<std::pair<std::string, Sign>>;
    static constexpr const char* kSquad = "SquadID_AD_T1_001_1_0";
    static constexpr const char* kSpell = "SpellID_004_1_0";

    // Flattens an effect into the signs to wait for. A land mine is replaced by the effects it
    // carries, while a buffing effect counts itself and then the parts of its buffs, which recurse
    // through here.
    static void Add(Effects& effects, Asset& effect) {
        const std::string name = ClassOf(effect);
        if (name == "SE_SpawnLandMine") {
            Asset& mine = *FieldOf<Asset*>(effect, "m_LandMineData");
            for (Asset* part : FieldOf<std::vector<Asset*>>(mine, "m_LandMineEffects")) Add(effects, *part);
            return;
        }
        // The lookup throws for a class missing from the table, so a new kind of effect fails the
        // test until it is given a sign.
        effects.emplace_back(name, kSigns.at(name));
        const auto* buffing = dynamic_cast<KM_SO_SE_AddBuffs*>(&effect);
        if (!buffing) return;
        // The side is judged by the first targeted set alone, so that list must not be empty. It
        // matters just for poison, which must lower AllyHealth on one side and FoeHealth on the
        // other.
        const bool onAllies = buffing->TargetedUnitSets().front() == &Units(true);
        for (const KM_SO_BuffData* buff : buffing->GetBuffDataList()) {
            for (KM_SO_BuffEffect* part : buff->BuffEffects()) {
                if (ClassOf(*part) == "BE_Poison")
                    effects.push_back({"BE_Poison", {onAllies ? AllyHealth : FoeHealth, Falls}});
                else if (ClassOf(*part) != "BE_Stun")  // A dummy stands still anyway: see the abilities' test.
                    Add(effects, *part);
            }
        }
    }

    // Gathers what playing the card should do. In-hand behavior is left out because PlayAndWatch
    // checks it separately while the card is held. Equal effects stay as separate entries, though
    // one change of their figure strikes them all off.
    static Effects EffectsOf(KM_SO_CardData& card) {
        Effects effects;
        if (card.CardType() == KM_CardType::SQUAD) effects.push_back({"the squad", {Allies, Rises}});
        for (Asset* effect : card.CardEffects()) Add(effects, *effect);
        if (auto* spell = dynamic_cast<KM_SO_SpellData*>(&card))
            for (Asset* effect : spell->SpellEffects()) Add(effects, *effect);
        if (card.PerkData())
            for (Asset* effect : card.PerkData()->PerkEffectList()) Add(effects, *effect);
        return effects;
    }

    // Health, buffs and unit stats are summed over the stage's own dummies, so units that the card
    // brings in cannot disturb them. Those show in Allies instead, which counts the whole player
    // set.
    Figures Measure() const {
        Figures now{};
        for (const Ref<KM_Unit>& unit : m_Dummies) {
            now[unit->UnitRuntimeSets() == &Units(true) ? AllyHealth : FoeHealth] += unit->GetCurrentHealth();
            for (const auto* buff : Assets::All<KM_SO_BuffData>()) now[Buffs] += unit->IsBuffExisted(buff->BuffID());
            using enum KM_StatsType;
            // Modifiers need a base value to work on, and the enum's own number serves as one. The
            // sum means nothing by itself; two readings are compared.
            for (const KM_StatsType stat : {DAMAGE, ARMOR, MOVE_SPEED, ATTACK_SPEED})
                now[UnitStats] += unit->GetModifiedStats(static_cast<float>(stat), stat);
        }
        now[Allies] = Units(true).GetAmountOfUnitsInBattle();
        now[BaseHealth] = Base(true).GetCurrentHealth();
        now[ManaHeld] = Mana().GetCurrentMana();
        auto& hub = Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod");
        // With no modifiers stored the list is null and the pace stays 0.
        if (const StatList* pace = hub.GetBuildingMultiplyStatsMod(KM_BuildingType::PLAYER_BASE))
            now[ManaPace] = SumOf(*pace);

        for (const BattleCardPtr& card : Cards().GetInHandCards()) {
            // The card under test is skipped, so giving or playing it does not itself move the
            // hand's figures.
            if (card == m_Card) continue;
            now[CardsHeld] += 1;
            now[CardsConjured] += card->IsGenerated();
            now[CardsSilenced] += card->IsSilenced();
            // Taken relative to the printed cost, so cards at full price add 0 and may come and go
            // unnoticed. A card printed at 3 and charged at 2 adds -1.
            now[Costs] += card->GetUsageCost() - card->CardData()->UsageCost();
            now[Repeats] += card->GetUsageCount() - 1;
            now[SquadStats] += SumOf(card->Squad_IncreaseStatsMods()) + SumOf(card->Squad_MultiplyStatsMods());
        }
        // Before the card is given this stays 0, the same as an unmodified price, so the reading
        // without the card can be compared with the one that has it.
        if (m_Card) now[OwnCost] = m_Card->GetUsageCost() - m_Card->CardData()->UsageCost();
        // The played card may land in this pile too, and that must not pass for a discard effect.
        now[CardsDiscarded] = std::ranges::count_if(Cards().DiscardPile(), [&](auto& card) { return card != m_Card; });
        now[RedrawCooldown] = Cards().MulliganButton()->CurrentCooldown();
        now[RedrawPrice] = Cards().MulliganButton()->CurrentCooldownPrice();
        return now;
    }

    // Changes smaller than 0.01 are taken as rounding noise. A move of -5 satisfies Falls and
    // Changes but not Rises; a move of 0 satisfies none of them.
    static bool Shows(const Sign& sign, const Figures& before, const Figures& after) {
        const float change = after[sign.figure] - before[sign.figure];
        constexpr float kLeast = 0.01f;
        return (sign.way != Falls && change > kLeast) || (sign.way != Rises && change < -kLeast);
    }

    /// Wounded dummies of both sides, and a body. A summons gets the ground to itself.
    void SetStage(const KM_SO_CardData& card) {
        const auto* spell = dynamic_cast<const KM_SO_SpellData*>(&card);
        // A spell that has targetings is treated as a summons. It gets no dummies, so its health,
        // buff and unit figures all read 0.
        const bool summons = spell && !spell->SpellTargetings().empty();
        FindStage(summons ? 8 : 14);
        // An undamaged base would leave a healing effect no room to show.
        Base(true).TakeDamage(Base(true).GetMaxHealth() * 2 / 3, KM_Allegiance::ENEMY, false, true);
        m_Dummies.clear();
        if (summons) return;
        m_Dummies.push_back(Stand(kDummy, true, {-1, 0, 0}));
        // A squad or utility card needs just the one ally; the foes and the wounds are for spells.
        if (!spell) return;
        for (const Vec3& offset : {Vec3(1, 0, 0), Vec3(0, 0, 1.3f), Vec3(1.4f, 0, 1.4f), Vec3(1.4f, 0, -1.4f)})
            m_Dummies.push_back(Stand(kDummy, false, offset));
        for (const Ref<KM_Unit>& unit : m_Dummies) Wound(*unit, 0.6f);
        // Added after the loop so that it gets the full wound in place of 0.6. This is the body
        // for effects that resurrect.
        m_Dummies.push_back(Stand(kDummy, true, {0, 0, -1.3f}));
        Wound(*m_Dummies.back(), 1);
    }

    /// Both kinds of card are in the hand, which is overfull, and in the draw pile.
    void Deal() {
        // Squads are topped up to four after these, however many the opening hand already held.
        for (const char* id : {kSquad, kSpell, kSpell}) Give(Card(id));
        while (Count(Cards().GetInHandCards(KM_CardType::SQUAD)) < 4) Give(Card(kSquad));
    }

    /// Makes a perk's condition come true, unless the stage and the hand have seen to it.
    void Provoke(KM_SO_PerkCondition& condition) {
        // Conditions not named here cause no action. If one of them does not come true by itself,
        // its perk's effects stay unseen and the test fails.
        const std::string name = ClassOf(condition);
        if (name == "PC_IsDoingMulligan") Cards().Mulligan(0);
        // Playing the tested card has used up the mana and the base makes none, so this card has
        // to cost 0 to be playable.
        if (name == "PC_AnyCardEffectPlayed") {
            const BattleCardPtr draw =
                Give(Inline<KM_SO_CardData>(R"({ "extends": "UtilityID_001_1_0", "m_UsageCost": 0 })"));
            Release(draw);
        }
        // Discards all but the last card of a copied hand. The discard is a routine, so it plays
        // out during the steps of the Watch that follows.
        if (name == "PC_HaveCardsAtAmount" && FieldOf<KM_CardType>(condition, "m_CardType") == KM_CardType::ALL) {
            BattleCards hand = Cards().GetInHandCards();
            hand.pop_back();
            Cards().StartRoutine(Cards().DoDiscardCards(hand, true));
        }
    }

    // Plays the card as a finger would, dragging it from a point where it can be touched to the
    // stage. A failed assertion leaves just this function, and the caller goes on.
    void Release(const BattleCardPtr& card) {
        const std::optional<Vec2> from = Player::ReachablePoint(card->CardUI()->Object());
        ASSERT_TRUE(from);
        Hands().Drag(*from, stageOnScreen);
    }

    /// Strikes each effect off as its sign shows.
    void Watch(Effects& unseen, Figures& before, float seconds) {
        // Runs as the battle steps, so an effect counts as soon as it shows, even if it wears off
        // later. The baseline for held cards follows the lowest count: from 6 cards down to 2 and
        // then up to 4 still reads as a rise of 2.
        const auto allSeen = [&] {
            const Figures now = Measure();
            std::erase_if(unseen, [&](const auto& effect) { return Shows(effect.second, before, now); });
            // A card may discard before it draws.
            before[CardsHeld] = std::min(before[CardsHeld], now[CardsHeld]);
            return unseen.empty();
        };
        // Running out of time is no failure here. The entries stay in unseen for a later Watch or
        // the final report.
        StepUntil(allSeen, seconds);
    }

    std::vector<Ref<KM_Unit>> m_Dummies;
    // Null until the card is given; Measure uses it to tell the tested card from the rest.
    BattleCardPtr m_Card;

protected:
    void PlayAndWatch(KM_SO_CardData& card) {
        StartQuietBattle({.commanderID = "commander_succubus"});
        // One test instance plays many cards, so the previous one must be forgotten before the
        // first measure.
        m_Card = nullptr;
        // The base makes no mana, so that any gain is the card's.
        Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod")
            .SaveBuildingStatMod(KM_StatsModifierCalculationType::MULTIPLY, -5, KM_StatsType::MANA_GENERATION_RATE,
                                 KM_BuildingType::PLAYER_BASE);
        SetStage(card);
        Deal();

        // Has to precede Give, as it is the reference for what the card does by being held and for
        // what must be gone afterwards.
        const Figures unheld = Measure();
        m_Card = Give(&card);
        if (card.InHandBehavior()) {
            EXPECT_TRUE(Shows(kSigns.at(ClassOf(*card.InHandBehavior())), unheld, Measure())) << "while it is held";
        }

        // Leaves exactly the card's price. With 10 mana and a cost of 4 it adds -6.
        Mana().AddMana(m_Card->GetUsageCost() - Mana().GetCurrentMana());
        Step();
        Effects unseen = EffectsOf(card);
        Figures before = Measure();
        // What the card does while held ends as it is played.
        for (const Figure figure : {Costs, SquadStats}) before[figure] = unheld[figure];
        // Playing the card spends the whole amount, so mana found afterwards counts as gained.
        before[ManaHeld] = 0;
        Release(m_Card);
        // Watching starts before the play is confirmed, or a short-lived effect could be over
        // unseen.
        Watch(unseen, before, 4);
        const auto isPlayed = [&] { return std::ranges::count(Cards().GetInHandCards(), m_Card) == 0; };
        ASSERT_TRUE(StepUntil([&] { return isPlayed() && Cards().CanPlayCards(); }));

        if (card.PerkData())
            for (KM_SO_PerkCondition* condition : card.PerkData()->RequirementList()) Provoke(*condition);
        // Continues with the same baseline and the effects still missing. Perks get 20 seconds
        // because their conditions have just been set in motion.
        Watch(unseen, before, card.PerkData() ? 20 : 5);
        for (const auto& [name, sign] : unseen) ADD_FAILURE() << name << " had no effect";
        // These two figures must return to their values from before the card was held, which shows
        // that the in-hand behavior ended with the play.
        if (card.InHandBehavior()) {
            for (const Figure figure : {ManaPace, CardsSilenced})
                EXPECT_NEAR(Measure()[figure], unheld[figure], 0.001f);
        }
    }
};

TEST_P(EveryCard, HasItsEffectsInABattle) {
    CardList cards = Assets::All<KM_SO_CardData>();
    // Enemy squads and towers never come into the hand.
    std::erase_if(cards, [](const KM_SO_CardData* card) {
        return card->CardID().starts_with("SquadID_LA") || card->CardID().starts_with("SquadID_AD_T99");
    });
    // Batch 3 plays cards 3, 15, 27 and so on. A batch number beyond the list plays nothing and
    // passes.
    for (int i = GetParam(); i < Count(cards); i += kBatches) {
        SCOPED_TRACE(cards[i]->CardID() + " " + cards[i]->CardName());
        PlayAndWatch(*cards[i]);
    }
}
INSTANTIATE_TEST_SUITE_P(EveryCard, EveryCard, testing::Range(0, EveryCard::kBatches));

}  // namespace
