#include "drive/soul_loops.h"

#include "battle/units/stat.h"
#include "campaign/events/command_tag.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/events/event.h"
#include "campaign/events/event_tag_manager.h"
#include "campaign/nodes/node_tier_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_effect.h"
#include "core/game_parameters.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "progression/commanders/commander_data.h"

namespace {

using Mode = CommandTag::Mode;
using Target = CommandTag::Target;

/// The longest way on that is walked; a longer one is reckoned as ending there.
constexpr int kDeepest = 32;

template <class T>
T& TheOnly() {
    return *Assets::All<T>().at(0);
}

int PercentOf(int percent, int base) {
    return static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(base));
}

/// The draftable pool of one kind over every commander, filed as the run files it.
template <class Item>
struct Pool {
    std::vector<Item*> all;
    std::vector<std::vector<Item*>> byTier;

    void Add(const std::vector<Item*>& items, const std::vector<std::vector<Item*>>& tiers) {
        for (Item* item : items)
            if (std::ranges::find(all, item) == all.end()) all.push_back(item);
        if (byTier.size() < tiers.size()) byTier.resize(tiers.size());
        for (size_t tier = 0; tier < tiers.size(); ++tier)
            for (Item* item : tiers[tier])
                if (std::ranges::find(byTier[tier], item) == byTier[tier].end()) byTier[tier].push_back(item);
    }
};

Pool<KM_SO_CardData> DraftablePool(KM_SO_CardDatabase& cards) {
    auto pools =
        std::tie(cards.shopCardPoolAll, cards.shopCardPoolByTier, cards.currentDraftableCardPoolAll,
                 cards.currentDraftableCardPoolByTier, cards.currentCurseCardPoolAll, cards.currentCurseCardPoolByTier);
    const auto copy = std::tuple(cards.shopCardPoolAll, cards.shopCardPoolByTier, cards.currentDraftableCardPoolAll,
                                 cards.currentDraftableCardPoolByTier, cards.currentCurseCardPoolAll,
                                 cards.currentCurseCardPoolByTier);
    Pool<KM_SO_CardData> pool;
    for (const KM_SO_CommanderData* commander : Assets::All<KM_SO_CommanderData>()) {
        cards.InitInGamePool(commander->commanderID, cards.GetCardDataList());
        pool.Add(cards.currentDraftableCardPoolAll, cards.currentDraftableCardPoolByTier);
    }
    pools = copy;
    return pool;
}

Pool<KM_SO_RelicData> DraftablePool(KM_SO_RelicDatabase& relics) {
    const auto shop = std::pair(relics.shopRelicPoolAll, relics.shopRelicPoolByTier);
    const auto draftable = std::pair(relics.currentDraftableRelicPoolAll, relics.currentDraftableRelicPoolByTier);
    Pool<KM_SO_RelicData> pool;
    for (const KM_SO_CommanderData* commander : Assets::All<KM_SO_CommanderData>()) {
        relics.InitInGamePool(commander->commanderID, relics.GetRelicDataList_Player(true, true));
        pool.Add(relics.currentDraftableRelicPoolAll, relics.currentDraftableRelicPoolByTier);
    }
    std::tie(relics.shopRelicPoolAll, relics.shopRelicPoolByTier) = shop;
    std::tie(relics.currentDraftableRelicPoolAll, relics.currentDraftableRelicPoolByTier) = draftable;
    return pool;
}

const Fields::Field* FieldNamed(const Fields& fields, std::string_view name) {
    for (const Fields::Field& field : fields.List())
        if (name == field.name) return &field;
    return nullptr;
}

/// What one reward line can give: when it is taken, and when it is converted with the rest of the list.
struct Line {
    std::string tag;
    int taken = 0;
    int converted = 0;
    bool forced = false;
};

/// What one passage takes and gives when it is shown.
struct Worth {
    int paid = 0;
    int back = 0;        ///< After the soul-gain relics.
    bool grows = false;  ///< A share of the souls carried is given, which any price falls short of.
    std::string how;
};

/// The best way on from a passage that takes souls.
struct Finding {
    int paid = 0;
    int gained = std::numeric_limits<int>::min();
    bool repeats = false;
    bool grows = false;
    std::vector<std::string> path;
};

/// The least souls that a choice makes sure of: what its HAVE_Souls_More_X asks for.
int SoulsAskedBy(const KM_Event::EventChoice& choice) {
    int souls = 0;
    for (const std::string& tag : choice.requirementTags) {
        const std::vector<std::string> words = Split(tag, '_');
        if (words.size() == 4 && words[0] == "HAVE" && words[1] == "Souls" && words[2] == "More")
            souls = std::max(souls, ParseInt(words[3]).value_or(0));
    }
    return souls;
}

class Finder {
public:
    Finder()
        : m_Squads(DraftablePool(TheOnly<KM_SO_SquadDatabase>())),
          m_Spells(DraftablePool(TheOnly<KM_SO_SpellDatabase>())),
          m_Utilities(DraftablePool(TheOnly<KM_SO_UtilityCardDatabase>())),
          m_Relics(DraftablePool(TheOnly<KM_SO_RelicDatabase>())) {
        ReadRelicEffects();
    }

    std::vector<std::string> Find(const std::vector<std::shared_ptr<KM_Event>>& passages) {
        for (const auto& passage : passages) m_Passages[passage->event_id] = passage.get();
        // The least souls with which a passage can be reached; a starter, or one that nothing leads to, with none.
        std::map<std::string, int> arrival;
        for (const auto& passage : passages)
            for (const auto& [next, souls] : Ways(*passage))
                arrival[next] = arrival.contains(next) ? std::min(arrival[next], souls) : souls;
        for (const auto& passage : passages)
            if (!EvenDataManager::Instance()->GetEventTypesFromEventTitle(passage->event_id).empty())
                arrival[passage->event_id] = 0;

        std::vector<std::string> lines;
        for (const auto& passage : passages) {
            if (!TakesSouls(*passage)) continue;
            const int souls = arrival.contains(passage->event_id) ? arrival[passage->event_id] : 0;
            Finding finding;
            finding.paid = WorthOf(*passage, souls).paid;
            std::vector<const KM_Event*> path;
            std::vector<int> before;
            Follow(*passage, souls, path, before, 0, finding);
            if (finding.gained > 0 || finding.repeats || finding.grows) lines.push_back(Describe(*passage, finding));
        }
        return lines;
    }

private:
    /// The passages that a passage leads to, each with the souls that the way there asks for.
    std::vector<std::pair<std::string, int>> Ways(const KM_Event& passage) const {
        std::vector<std::pair<std::string, int>> ways;
        for (const KM_Event::EventChoice& choice : passage.eventChoices)
            for (const KM_Event::TargetEvent& outcome : choice.targetEvents)
                if (outcome.chance > 0 && !outcome.targetEventId.empty())
                    ways.emplace_back(outcome.targetEventId, SoulsAskedBy(choice));
        const auto add = [&](const std::string& id) {
            if (!id.empty()) ways.emplace_back(id, 0);
        };
        if (passage.battle) add(passage.battle->_winID), add(passage.battle->_loseID);
        if (passage.shop) add(passage.shop->_buyID), add(passage.shop->_noBuyID);
        return ways;
    }

    static bool TakesSouls(const KM_Event& passage) {
        return std::ranges::any_of(passage.eventCommands, [](const std::string& text) {
            const CommandTag tag = CommandTag::Parse(text);
            return tag.Grants(Target::Souls) && std::max(tag.x, tag.isRange ? tag.y : tag.x) < 0;
        });
    }

    /// Walks every way on, adding up what each passage gives back less what it takes.
    void Follow(const KM_Event& passage, int souls, std::vector<const KM_Event*>& path, std::vector<int>& before,
                int gained, Finding& finding) const {
        if (const auto again = std::ranges::find(path, &passage); again != path.end()) {
            // Round again: a way that gains each time it is walked gains without end.
            if (gained > before[again - path.begin()]) {
                finding.repeats = true;
                RecordPath(path, &passage, finding);
            }
            return Settle(path, gained, finding);
        }
        if (Count(path) >= kDeepest) return Settle(path, gained, finding);
        const Worth worth = WorthOf(passage, souls);
        path.push_back(&passage);
        before.push_back(gained);
        gained += worth.back - worth.paid;
        if (worth.grows) {
            finding.grows = true;
            RecordPath(path, nullptr, finding);
        }
        std::vector<std::pair<std::string, int>> ways = Ways(passage);
        std::erase_if(ways, [&](const auto& way) { return !m_Passages.contains(way.first); });
        if (ways.empty()) Settle(path, gained, finding);
        for (const auto& [next, asked] : ways) Follow(*m_Passages.at(next), asked, path, before, gained, finding);
        path.pop_back();
        before.pop_back();
    }

    static void Settle(const std::vector<const KM_Event*>& path, int gained, Finding& finding) {
        if (gained <= finding.gained) return;
        finding.gained = gained;
        if (!finding.repeats && !finding.grows) RecordPath(path, nullptr, finding);
    }

    static void RecordPath(const std::vector<const KM_Event*>& path, const KM_Event* last, Finding& finding) {
        finding.path.clear();
        for (const KM_Event* passage : path) finding.path.push_back(passage->event_id);
        if (last) finding.path.push_back(last->event_id);
    }

    std::string Describe(const KM_Event& passage, const Finding& finding) const {
        std::vector<std::string> steps;
        for (const std::string& id : finding.path) {
            const Worth worth = WorthOf(*m_Passages.at(id), 0);
            steps.push_back(worth.how.empty() ? id : fmt::format("{} ({})", id, worth.how));
        }
        const std::string gain = finding.repeats ? "gains again each time round"
                                 : finding.grows ? "pays a share of the souls carried"
                                                 : fmt::format("can give back {}", finding.paid + finding.gained);
        return fmt::format("the passage \"{}\" takes {} souls and {}: {}", passage.event_id, finding.paid, gain,
                           Join(steps, " > "));
    }

    /// What the passage takes from a player who carries `souls`, and the most that its commands give back.
    Worth WorthOf(const KM_Event& passage, int souls) const {
        Worth worth;
        std::vector<Line> lines;
        int atOnce = 0;
        std::vector<std::string> how;
        for (const std::string& text : passage.eventCommands) {
            const CommandTag tag = CommandTag::Parse(text);
            if (tag.status != CommandTag::Status::Valid) continue;
            if (tag.Grants(Target::Card) || tag.Grants(Target::Relic)) {
                const int skipped = tag.target == Target::Relic ? MostRelic(tag) : MostCard(tag);
                // A forced draft has no skip.
                if (skipped >= 0) lines.push_back({text, tag.forced ? 0 : skipped, skipped, tag.forced});
                if (skipped > 0 && !tag.forced) how.push_back(fmt::format("{} skipped: {}", text, skipped));
            } else if (tag.Grants(Target::Souls)) {
                const int top = tag.isRange ? std::max(tag.x, tag.y) : tag.x;
                if (top >= 0 && tag.mode == Mode::Ratio) {
                    worth.grows = true;
                } else if (top >= 0) {
                    lines.push_back({text, top, top, tag.forced});
                    if (top > 0) how.push_back(fmt::format("{}: {}", text, top));
                } else {
                    // The player pays no more than he has, and he is sure to have what the way in asked for.
                    const int price = tag.mode == Mode::Ratio ? PercentOf(-top, souls) : -top;
                    const int paid = std::min(price, souls - worth.paid);
                    worth.paid += paid;
                }
            } else if (tag.verb == CommandTag::Verb::Upgrade) {
                if (tag.mode == Mode::Choose)
                    lines.push_back({text, m_UpgradeSouls, 0, false});
                else
                    atOnce += m_UpgradeSouls;
                if (m_UpgradeSouls > 0) how.push_back(fmt::format("{}: {}", text, m_UpgradeSouls));
            }
        }
        // One line is taken at once; a list of more is shown, and what is left in it may be converted, doubled.
        int back = atOnce;
        if (lines.size() == 1) back += lines.front().taken;
        if (lines.size() > 1) {
            for (const Line& line : lines) back += line.forced ? line.taken : std::max(line.taken, 2 * line.converted);
            how.push_back("the list converted and doubled");
        }
        worth.back = Boosted(back);
        if (worth.back != back)
            how.push_back(fmt::format("{} with the relics that raise the souls gained", worth.back));
        worth.how = Join(how, ", ");
        return worth;
    }

    /// The soul-gain rule with every relic that raises it.
    int Boosted(int souls) const {
        if (souls <= 0) return souls;
        const float increased = static_cast<float>(souls) + m_GainIncrease;
        return static_cast<int>(std::clamp(increased + increased * m_GainMultiply, 0.0f, 10000.0f));
    }

    static int SkipValue(int shopCost) {
        const float multiplier = TheOnly<KM_SO_GameParameters>().DRAFTING_SKIP_SOULREWARD_MULTIPLIER;
        return static_cast<int>(multiplier * static_cast<float>(shopCost));
    }

    const Pool<KM_SO_CardData>& PoolOf(KM_CardType kind) const {
        if (kind == KM_CardType::SQUAD) return m_Squads;
        if (kind == KM_CardType::SPELL) return m_Spells;
        return m_Utilities;
    }

    static KM_SO_CardDatabase& DatabaseOf(KM_CardType kind) {
        if (kind == KM_CardType::SQUAD) return TheOnly<KM_SO_SquadDatabase>();
        if (kind == KM_CardType::SPELL) return TheOnly<KM_SO_SpellDatabase>();
        return TheOnly<KM_SO_UtilityCardDatabase>();
    }

    /// The most that a card command's skip can give, or -1 when it can give no card.
    int MostCard(const CommandTag& tag) const {
        if (tag.mode == Mode::Preset) {
            const KM_SO_CardData* card = DatabaseOf(tag.cardType).GetCardDataById(tag.id);
            return card ? SkipValue(card->ShopCost()) : -1;
        }
        const Pool<KM_SO_CardData>& pool = PoolOf(tag.cardType);
        // A single card is of the tier asked for, or of any, and never an upgraded one.
        if (tag.mode != Mode::Draft) return MostDrawn(pool, tag.hasTier ? tag.x : 0, 1);

        // A draft's offers are rolled by a random battle's reward table: the node's, or the one that it names.
        const KM_SO_NodeTierManager& tiers = TheOnly<KM_SO_NodeTierManager>();
        std::vector<int> tables;
        if (tag.hasTier)
            tables.push_back(tag.x);
        else
            for (int tier = 1; tier <= tiers.GetMaxRandomBattleTierNumber(); ++tier) tables.push_back(tier);
        int most = -1;
        for (const int table : tables) {
            const KM_TierRewards& rewards = tiers.GetRandomBattleTierReward(table);
            const bool squad = tag.cardType == KM_CardType::SQUAD, spell = tag.cardType == KM_CardType::SPELL;
            const std::array weights = squad   ? std::array{rewards.commonSquadChance, rewards.uncommonSquadChance,
                                                          rewards.rareSquadChance, rewards.epicSquadChance}
                                       : spell ? std::array{rewards.commonSpellChance, rewards.uncommonSpellChance,
                                                            rewards.rareSpellChance, rewards.epicSpellChance}
                                               : std::array{rewards.commonUtilityChance, rewards.uncommonUtilityChance,
                                                            rewards.rareUtilityChance, rewards.epicUtilityChance};
            std::vector<int> levels;
            if (rewards.upgradedCardChance < 100) levels.push_back(1);
            if (rewards.upgradedCardChance > 0) levels.push_back(2);
            for (int rarity = 1; rarity <= Count(weights); ++rarity) {
                if (weights[rarity - 1] <= 0) continue;
                for (const int level : levels) most = std::max(most, MostDrawn(pool, rarity, level));
            }
        }
        // The offers are averaged, so a draft gives no more than its dearest offer.
        return most;
    }

    /// As the pool draws: the tier asked for, else each lower one in turn, tier 0 being the whole pool.
    int MostDrawn(const Pool<KM_SO_CardData>& pool, int tier, int level) const {
        for (tier = std::min(tier, Count(pool.byTier)); tier >= 0; --tier) {
            const std::vector<KM_SO_CardData*>& cards = tier > 0 ? pool.byTier[tier - 1] : pool.all;
            int most = -1;
            for (const KM_SO_CardData* card : cards)
                if (level == 0 || card->CardLevel() == level) most = std::max(most, SkipValue(card->ShopCost()));
            if (most >= 0) return most;
        }
        return -1;
    }

    /// The most that a relic command's skip can give. A relic that the run owns, or a draw that finds none, gives
    /// the filler relic instead.
    int MostRelic(const CommandTag& tag) const {
        KM_SO_RelicDatabase& relics = TheOnly<KM_SO_RelicDatabase>();
        int most = relics.GetFillerRelicData() ? SkipValue(relics.GetFillerRelicData()->RelicShopCost()) : -1;
        if (tag.mode == Mode::Preset) {
            if (const KM_SO_RelicData* relic = relics.GetRelicDataByID_Player(tag.id))
                most = std::max(most, SkipValue(relic->RelicShopCost()));
            return most;
        }
        const int asked = std::clamp(tag.hasTier ? tag.x : 0, 0, Count(m_Relics.byTier));
        for (int tier = asked; tier >= 0; --tier) {
            const std::vector<KM_SO_RelicData*>& pool = tier > 0 ? m_Relics.byTier[tier - 1] : m_Relics.all;
            if (pool.empty()) continue;
            for (const KM_SO_RelicData* relic : pool) most = std::max(most, SkipValue(relic->RelicShopCost()));
            break;
        }
        return most;
    }

    /// Adds up the rises of every relic to the souls gained and to the souls of an upgrade.
    void ReadRelicEffects() {
        for (const KM_SO_RelicData* relic : TheOnly<KM_SO_RelicDatabase>().GetRelicDataList_All(true, true)) {
            for (KM_SO_RelicEffect* effect : relic->RelicEffects()) {
                if (!effect) continue;
                Fields fields;
                effect->Describe(fields);
                const std::string kind = effect->Type().Name();
                if (kind == "KM_SO_RE_ModifySoulGainValue") {
                    const Fields::Field* calculation = FieldNamed(fields, "m_CalculationType");
                    const Fields::Field* value = FieldNamed(fields, "m_ModValue");
                    if (!calculation || !value) continue;
                    const float rise = std::max(*static_cast<const float*>(value->value), 0.0f);
                    const auto type =
                        static_cast<KM_StatsModifierCalculationType>(calculation->type->getNumber(calculation->value));
                    if (type == KM_StatsModifierCalculationType::INCREASE) m_GainIncrease += rise;
                    if (type == KM_StatsModifierCalculationType::MULTIPLY) m_GainMultiply += rise;
                } else if (kind == "KM_SO_RE_AddCardUpgradeReward") {
                    if (const Fields::Field* amount = FieldNamed(fields, "m_RewardAmount"))
                        m_UpgradeSouls += std::max(*static_cast<const int*>(amount->value), 0);
                }
            }
        }
    }

    Pool<KM_SO_CardData> m_Squads, m_Spells, m_Utilities;
    Pool<KM_SO_RelicData> m_Relics;
    float m_GainIncrease = 0;
    float m_GainMultiply = 0;
    int m_UpgradeSouls = 0;
    std::map<std::string, const KM_Event*> m_Passages;
};

}  // namespace

std::vector<std::string> FindSoulLoops(const std::vector<std::shared_ptr<KM_Event>>& passages) {
    return Finder().Find(passages);
}
