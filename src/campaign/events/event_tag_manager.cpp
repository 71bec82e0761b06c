/*
 * Words command and requirement tags for the player and decides whether a choice's requirements
 * hold. GetChoiceContent gathers the commands behind a choice's outcomes with their summed
 * weights, describes each through GetCommandTagDesc and puts the result into the choice's text,
 * along with the first card and relic to show. Names and pictures come from PreviewCard and
 * PreviewRelic, which must get the same seed to speak of the same item. In the editor, fixed
 * numbers stand in for the run, so the save is not read there.
 */
#include "campaign/events/event_tag_manager.h"

#include <fmt/format.h>

#include "campaign/events/command_tag.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_database.h"
#include "campaign/events/event_tag_list.h"
#include "campaign/world_map/soul_gain.h"
#include "cards/data/card_database.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/localizer.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "progression/rewards/reward_result_manager.h"

REGISTER_TYPE(KM_EventTagManager);

namespace {

using Mode = CommandTag::Mode;
using Target = CommandTag::Target;

// These are not command tags. GatherCommandChances puts them into the same list as the commands so
// that their weights are summed alike, and DescribeOutcome must catch them before the text is
// parsed as a tag.
constexpr const char* kBattleLink = "battle";
constexpr const char* kShopLink = "shop";

// What the editor's preview takes the run to have.
constexpr int kEditorAmount = 10000;
constexpr int kEditorSquadLevel = 99;
constexpr int kEditorHighestMana = 70;
constexpr int kEditorLowestMana = 10;
constexpr int kEditorDamageSpells = 10;

struct NumberRequirement {
    std::string_view name;
    int (KM_EventTagManager::*value)() const;
    // Called with the run's value first and the tag's X second.
    std::function<bool(int, int)> holds;
};

// "More" does not mean the same in each row. For souls and squad level it includes X, so 100 souls
// meet HAVE_Souls_More_100; for mana and damage spells it does not, so a highest mana of 5 fails
// HAVE_SquadMana_More_5.
const NumberRequirement kNumberRequirements[] = {
    {"HAVE_Souls_More_X", &KM_EventTagManager::GetSouls, std::greater_equal<int>()},
    {"HAVE_Souls_Less_X", &KM_EventTagManager::GetSouls, std::less<int>()},
    {"HAVE_SquadLevel_More_X", &KM_EventTagManager::GetSquadHighestLevel, std::greater_equal<int>()},
    {"HAVE_SquadMana_More_X", &KM_EventTagManager::GetSquadHighestMana, std::greater<int>()},
    {"HAVE_SquadMana_MoreOrEqual_X", &KM_EventTagManager::GetSquadHighestMana, std::greater_equal<int>()},
    {"HAVE_SquadMana_Less_X", &KM_EventTagManager::GetSquadLowestMana, std::less<int>()},
    {"HAVE_SquadMana_LessOrEqual_X", &KM_EventTagManager::GetSquadLowestMana, std::less_equal<int>()},
    {"HAVE_DamageSpell_More_X", &KM_EventTagManager::GetDamageSpellCount, std::greater<int>()},
};
constexpr std::string_view kRelicRequirement = "HAVE_Relic_Preset_X";

/// A requirement tag as the vocabulary would name it; empty when it is too short to be one.
std::string RequirementName(const std::vector<std::string>& words) {
    // Only the first three words count and the rest becomes X: HAVE_Souls_More_50 gives
    // HAVE_Souls_More_X. A relic id that itself contains underscores therefore still leads to the
    // right name.
    return words.size() < 4 ? "" : Join({words[0], words[1], words[2], "X"}, "_");
}

// A key without a translation is shown as it stands.
std::string TagText(const std::string& key, const std::string& language) {
    return KM_Localizer::GetEventTagTranslation_Term(key, language).value_or(key);
}

std::string Colored(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
}

// Clamping keeps each channel within two hex digits: red 1, green 0 and blue 0 give #FF0000, and a
// channel of 1.5 still gives FF. Alpha is left out.
std::string HexCode(const Color& color) {
    const auto byte = [](float channel) { return RoundToInt(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// The division is done in floats, as whole numbers would make any percentage below 100 zero. The
// fraction is dropped at the end: 15 percent of 50 is 7.5 and gives 7.
int PercentOf(int percent, int whole) {
    return TruncateToInt(static_cast<float>(percent) / 100 * static_cast<float>(whole));
}

// Relics are tested first, since the later checks only tell card kinds apart.
std::string HiddenResult(const CommandTag& command) {
    if (command.target == Target::Relic) return "RANDOMRELICSHOWN";
    if (command.cardType == KM_CardType::SQUAD) return "RANDOMSQUAD_SHOWN";
    return command.cardType == KM_CardType::SPELL ? "RANDOMSPELLSHOWN" : "RANDOMUTILITYSHOWN";
}

}  // namespace

void KM_EventTagManager::Describe(Fields& fields) {
    fields("rewardResultManager", rewardResultManager);
    fields("m_PlayerRelicPersistents", m_PlayerRelicPersistents);
    fields("eventDatabase", eventDatabase);
    fields("squadDatabase", squadDatabase);
    fields("spellDatabase", spellDatabase);
    fields("utilityCardDatabase", utilityCardDatabase);
    fields("relicDatabase", relicDatabase);
    fields("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
    fields("m_EnemyGlobalStatsMod", m_EnemyGlobalStatsMod);
    fields("m_BetterColor", m_BetterColor);
    fields("m_WorstColor", m_WorstColor);
}

std::string KM_EventTagManager::GetCommandTagDesc(const std::string& tag, const std::string& language,
                                                  bool showRandomResult, int randomSeed) const {
    // Text that is no command yields nothing, while a command with bad parts yields the error
    // text, so a mistake in a tag can be seen.
    const CommandTag command = CommandTag::Parse(tag);
    if (command.status == CommandTag::Status::Unknown) return "";
    if (command.status == CommandTag::Status::Malformed) return ERRORSTRING;

    // A forced utility card, which is usually a curse, may be worded differently.
    const bool hasOwnText = command.forced && command.cardType == KM_CardType::UTILITY;
    const std::string text =
        TagText(hasOwnText ? ReplaceAll(command.name, "GET_", "GETFORCED_") : command.name, language);

    // A tier takes precedence over a preview: [X] becomes the name of the rarity, and no item is
    // drawn.
    if (command.hasTier) return ReplaceAll(text, "[X]", KM_Localizer::GetRarityLocalization(command.x, language));
    if (command.IsPreviewable()) {
        const std::optional<std::string> name = NameItem(command, language, showRandomResult, randomSeed);
        return name ? ReplaceAll(text, "[X]", *name) : ERRORSTRING;
    }
    if (!Contains(command.name, "_X")) return text;
    if (command.mode == Mode::Flat && command.target != Target::Souls) {
        // Health given flat reads as the tag writes it.
        const std::vector<std::string> words = Split(tag, '_');
        // Word 3 is the fourth part of the tag and word 4 the fifth. A positive "5" reads "+5",
        // while "-5" keeps its own sign; a part that is absent leaves its placeholder empty.
        const auto written = [&](int value, size_t word) {
            return word < words.size() ? (value > 0 ? "+" : "") + words[word] : std::string();
        };
        return ReplaceAll(ReplaceAll(text, "[X]", written(command.x, 3)), "[Y]", written(command.y, 4));
    }
    return ReplaceAll(ReplaceAll(text, "[X]", ShowAmount(command, command.x)), "[Y]", ShowAmount(command, command.y));
}

std::optional<std::string> KM_EventTagManager::NameItem(const CommandTag& command, const std::string& language,
                                                        bool showRandomResult, int randomSeed) const {
    // This test must come before the previews, or the name of the drawn item would be given away.
    if (command.mode == Mode::RandomShown && !showRandomResult) return HiddenResult(command);
    // The card preview is null for a tag that grants no card, which lets relic tags go on to the
    // lines below.
    if (const KM_SO_CardData* card = PreviewCard(command, randomSeed)) return card->GetCardName(language);
    // A text-only tag is looked up directly, so it names the relic even if the run owns it, where
    // PreviewRelic would give the filler relic.
    const KM_SO_RelicData* relic = command.verb == CommandTag::Verb::TextOnly
                                       ? relicDatabase->GetRelicDataByID_Player(command.id)
                                       : PreviewRelic(command, randomSeed);
    return relic ? std::optional(relic->GetRelicName()) : std::nullopt;
}

std::string KM_EventTagManager::ShowAmount(const CommandTag& command, int number) const {
    if (command.target == Target::Souls) {
        // A ratio is first turned into souls and only then modified. With 250 souls, 10 percent
        // has a base of 25; if the modifiers make that 30, "+30" is shown, its number in the
        // better colour because 30 is above the base.
        const int base = command.mode == Mode::Flat ? number : PercentOf(number, GetSouls());
        const int obtained = CountObtainedSouls(base);
        return (obtained > 0 ? "+" : "") + GetColoredSoulsString(base, obtained);
    }
    if (command.mode != Mode::Flat) {
        // Only RatioCurrent is measured against current health; the other ratio modes use the
        // maximum.
        number = PercentOf(number, command.mode == Mode::RatioCurrent ? GetHealth() : GetMaxHealth());
    }
    return (number > 0 ? "+" : "") + std::to_string(number);
}

std::string KM_EventTagManager::GetRequirementTagDesc(const std::string& tag, const std::string& language) const {
    const std::vector<std::string> words = Split(tag, '_');
    if (words.size() < 2) return "";
    const std::vector<std::string>& known = KM_EventTagList::requirementList;
    // The first two words tell a foreign tag from a faulty one. If no known entry starts with
    // them, the result is empty; if one does but the whole name is unknown, it is the error text.
    const std::string subject = words[0] + "_" + words[1] + "_";
    if (std::ranges::none_of(known, [&](const std::string& entry) { return entry.starts_with(subject); })) return "";

    const std::string name = RequirementName(words);
    if (std::ranges::find(known, name) == known.end()) return ERRORSTRING;
    if (name == kRelicRequirement) {
        const KM_SO_RelicData* relic = relicDatabase->GetRelicDataByID_Player(PresetId(tag));
        return relic ? ReplaceAll(TagText(name, language), "[X]", relic->GetRelicName()) : ERRORSTRING;
    }
    // Shorter tags have an empty name and end at the lookup above, as long as the list has no
    // empty entry, so the fourth word exists here.
    return ParseInt(words[3]) ? ReplaceAll(TagText(name, language), "[X]", words[3]) : ERRORSTRING;
}

bool KM_EventTagManager::CheckRequirementTag(const std::vector<std::string>& requirementTags) const {
    // The editor treats each requirement as met, so its authors can follow any choice. An empty
    // list is met too.
    return _isEditor || std::ranges::all_of(requirementTags, [this](const std::string& tag) { return Holds(tag); });
}

bool KM_EventTagManager::Holds(const std::string& requirementTag) const {
    const std::vector<std::string> words = Split(requirementTag, '_');
    const std::string name = RequirementName(words);
    if (name == kRelicRequirement) return CheckIfOwnRelic(PresetId(requirementTag));
    for (const NumberRequirement& requirement : kNumberRequirements) {
        if (requirement.name != name) continue;
        const std::optional<int> limit = ParseInt(words[3]);
        // A limit that is not a number counts as met, as does a tag that matches no row, so
        // neither closes the choice.
        return !limit || requirement.holds((this->*requirement.value)(), *limit);
    }
    return true;
}

KM_EventTagManager::ChoiceContent KM_EventTagManager::GetChoiceContent(const std::string& choiceTextString,
                                                                       const KM_Event::EventChoice& eventChoice,
                                                                       int randomSeed, int /*offset*/,
                                                                       const std::string& language) const {
    ChoiceContent content;
    if (choiceTextString.empty()) return content;

    // A module's negative weight counts as none here too, so the odds shown are the odds drawn.
    float totalWeight = 0;
    for (const KM_Event::TargetEvent& outcome : eventChoice.targetEvents)
        totalWeight += static_cast<float>(std::max(outcome.chance, 0));

    std::string commands;
    for (const auto& [command, weight] : GatherCommandChances(eventChoice)) {
        // A preset that names nothing gives nothing, so a run does not offer it; the editor shows it as an error.
        const CommandTag parsed = CommandTag::Parse(command);
        // Each preview is null for the other's target, so only two nulls mean that the preset
        // names nothing. Skipping leaves the total weight alone, and the odds of the remaining
        // commands stay as they were.
        if (!_isEditor && parsed.mode == Mode::Preset &&
            (parsed.Grants(Target::Card) || parsed.Grants(Target::Relic)) && !PreviewCard(parsed, randomSeed) &&
            !PreviewRelic(parsed, randomSeed))
            continue;
        // Weights 1 and 2 give 33 and 67 percent. A command that each outcome carries reaches 100
        // and is shown without odds, as are those that round up to 100. If no outcome has any
        // weight, 100 also avoids a division by zero.
        const int percent = totalWeight > 0 ? RoundToInt(static_cast<float>(weight) / totalWeight * 100) : 100;
        const std::string odds = percent < 100 ? std::to_string(percent) + "%: " : "";
        commands += "[" + odds + DescribeOutcome(command, language, randomSeed) + "]";
        // The first command that yields a card or relic supplies the picture; later ones do not
        // replace it. The seed is the one used for the wording above.
        if (!content.cardData) content.cardData = GetCommandCardResult(command, randomSeed);
        if (!content.relicData) content.relicData = GetCommandRelicResult(command, randomSeed);
    }

    std::vector<std::string> requirements;
    for (const std::string& tag : eventChoice.requirementTags)
        requirements.push_back(GetRequirementTagDesc(tag, language) + ".");

    // The texts replace their markers only, so a choice without "[COMMAND]" or "[REQUIRE]" does
    // not show that part.
    content.choiceTextString = ReplaceAll(ReplaceAll(choiceTextString, "[COMMAND]", Colored("orange", commands)),
                                          "[REQUIRE]", Colored("red", "[" + Join(requirements, " ") + "]"));
    return content;
}

std::vector<KM_EventTagManager::TempCommandChance> KM_EventTagManager::GatherCommandChances(
    const KM_Event::EventChoice& eventChoice) {
    std::vector<TempCommandChance> chances;
    for (const KM_Event::TargetEvent& outcome : eventChoice.targetEvents) {
        const auto passage = EvenDataManager::Instance()->GetEventWithIDFromPool_All(outcome.targetEventId);
        // An outcome whose passage is not in the pool adds no commands, yet its weight stays in
        // the caller's total.
        if (!passage) continue;
        const int weight = std::max(outcome.chance, 0);  // Negative counts as none, as in the draw.
        for (const std::string& command : passage->eventCommands) AddCommandChanceToList(command, weight, chances);
        // A passage with both a battle and a shop is announced as a battle.
        if (passage->battle || passage->shop)
            AddCommandChanceToList(passage->battle ? kBattleLink : kShopLink, weight, chances);
    }
    return chances;
}

void KM_EventTagManager::AddCommandChanceToList(const std::string& command, int commandChance,
                                                std::vector<TempCommandChance>& tempCommandChanceList) {
    // Equal commands share one entry: outcomes of weight 30 and 20 that both give the same tag
    // leave one entry of 50, at the place where it first appeared.
    const auto entry = std::ranges::find(tempCommandChanceList, command, &TempCommandChance::_commandTag);
    if (entry == tempCommandChanceList.end()) {
        tempCommandChanceList.push_back({command, commandChance});
    } else {
        entry->_number += commandChance;
    }
}

std::string KM_EventTagManager::DescribeOutcome(const std::string& command, const std::string& language,
                                                int randomSeed) const {
    if (command == kBattleLink) return Colored("red", TagText("Battle", language));
    if (command == kShopLink) return Colored("yellow", TagText("Shop", language));
    // A choice asks for random results to be shown, so the drawn item is named here instead of the
    // hidden wording.
    return GetCommandTagDesc(command, language, true, randomSeed);
}

KM_SO_CardData* KM_EventTagManager::GetCommandCardResult(const std::string& tag, int randomSeed) const {
    return PreviewCard(CommandTag::Parse(tag), randomSeed);
}

KM_SO_RelicData* KM_EventTagManager::GetCommandRelicResult(const std::string& tag, int randomSeed) const {
    return PreviewRelic(CommandTag::Parse(tag), randomSeed);
}

KM_SO_CardData* KM_EventTagManager::PreviewCard(const CommandTag& command, int randomSeed) const {
    if (!command.Grants(Target::Card) || !command.IsPreviewable()) return nullptr;
    const KM_SO_RewardResultManager& rewards = *rewardResultManager;
    const bool preset = command.mode == Mode::Preset;
    switch (command.cardType) {
        case KM_CardType::SQUAD:
            return preset ? squadDatabase->GetCardDataById(command.id)
                          : rewards.GetRandomSquadByCardTier(randomSeed, command.x);
        case KM_CardType::SPELL:
            return preset ? spellDatabase->GetCardDataById(command.id)
                          : rewards.GetRandomSpellByCardTier(randomSeed, command.x);
        // Any kind other than squad or spell is looked up among the utility cards.
        default:
            return preset ? utilityCardDatabase->GetCardDataById(command.id)
                          : rewards.GetRandomUtilityByCardTier(randomSeed, command.x);
    }
}

KM_SO_RelicData* KM_EventTagManager::PreviewRelic(const CommandTag& command, int randomSeed) const {
    if (!command.Grants(Target::Relic) || !command.IsPreviewable()) return nullptr;
    if (command.mode == Mode::Preset) {
        // A preset relic that the run already owns previews as the filler relic. The editor owns
        // none, so it shows the relic itself.
        return CheckIfOwnRelic(command.id) ? relicDatabase->fillerRelic
                                           : relicDatabase->GetRelicDataByID_Player(command.id);
    }
    // The draw gets the relics active in play, whereas the preset case above asks the saved run.
    RelicList owned;
    for (const auto& relic : m_PlayerRelicPersistents->ActiveRelics()) owned.push_back(relic->RelicData());
    return relicDatabase->GetRandomRelicFromDraftablePool(randomSeed, command.x, owned);
}

int KM_EventTagManager::CountObtainedSouls(int souls) const {
    if (souls < 0) return souls;  // Costs are charged as they stand.
    // A gain is shown as the grant gives it, so modifiers that push it below nothing show 0, not a loss.
    return ApplySoulGainModifiers(souls, *m_PlayerGlobalStatsMod, *m_EnemyGlobalStatsMod);
}

std::string KM_EventTagManager::GetColoredSoulsString(int baseSouls, int newSouls) const {
    const std::string number = std::to_string(newSouls);
    // An unchanged amount gets no colour tags; the colour tells only whether modifiers raised or
    // lowered it.
    return newSouls == baseSouls ? number
                                 : Colored(HexCode(newSouls > baseSouls ? m_BetterColor : m_WorstColor), number);
}

bool KM_EventTagManager::CheckIfOwnRelic(const std::string& relicID) const {
    // The editor test comes first, so the saved run is not asked for there.
    return !_isEditor && KM_SaveDataContainer::Run().CheckIfOwnRelic(relicID);
}

int KM_EventTagManager::GetSouls() const {
    // With the editor's amount, a gain of 25 percent has a base of 2500 souls.
    return _isEditor ? kEditorAmount : KM_SaveDataContainer::Run().souls;
}

int KM_EventTagManager::GetHealth() const {
    return _isEditor ? kEditorAmount : KM_SaveDataContainer::Run().Health();
}

int KM_EventTagManager::GetMaxHealth() const {
    return _isEditor ? kEditorAmount : KM_SaveDataContainer::Run().MaxHealth();
}

int KM_EventTagManager::GetSquadHighestLevel() const {
    return _isEditor ? kEditorSquadLevel : KM_SaveDataContainer::Instance()->GetSquadHighestLevel();
}

int KM_EventTagManager::GetSquadHighestMana() const {
    return _isEditor ? kEditorHighestMana : KM_SaveDataContainer::Instance()->GetSquadHighestMana();
}

int KM_EventTagManager::GetSquadLowestMana() const {
    // The "Less" tags look at the lowest mana and the "More" tags at the highest, so one fitting
    // squad is enough. With a lowest of 2 and a highest of 8, HAVE_SquadMana_Less_5 and
    // HAVE_SquadMana_More_5 both hold.
    return _isEditor ? kEditorLowestMana : KM_SaveDataContainer::Instance()->GetSquadLowestMana();
}

int KM_EventTagManager::GetDamageSpellCount() const {
    return _isEditor ? kEditorDamageSpells : KM_SaveDataContainer::Instance()->GetDamageSpellCount();
}
