/*
 * Takes a command tag apart with the help of a vocabulary of known tags. Parse splits the tag at
 * "_", finds the entry that matches its first three words, translates that entry's words through
 * the maps, and reads what follows as an id, a tier or amounts, depending on mode and target. The
 * tier and amount readers fill in the command under construction and return its status. A tag
 * without an entry stays Unknown, and a number that is needed but absent or unreadable makes it
 * Malformed.
 */
#include "campaign/events/command_tag.h"

#include "campaign/events/event_tag_list.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/engine.h"

namespace {

using Words = std::vector<std::string>;
using Mode = CommandTag::Mode;
using Status = CommandTag::Status;
using Target = CommandTag::Target;
using Verb = CommandTag::Verb;

/// Every tag starts with a verb, a target and a mode.
constexpr size_t kHeadWords = 3;

/// These have a description but do nothing, so the editor does not offer them.
const Words kTextOnlyTags = {"REMOVE_Squad_Random",   "REMOVE_Squad_Choose", "REMOVE_Card_Random",
                             "REMOVE_Card_Choose",    "REMOVE_Relic_Random", "REMOVE_Relic_Preset_X",
                             "WORLDMAP_MoveUp_Random"};

// A verb that is not listed here, such as REMOVE, becomes TextOnly in Parse.
const std::map<std::string, Verb> kVerbs = {{"GET", Verb::Get}, {"UPGRADE", Verb::Upgrade}};
const std::map<std::string, KM_CardType> kCardTypes = {{"Squad", KM_CardType::SQUAD},
                                                       {"Spell", KM_CardType::SPELL},
                                                       {"Utility", KM_CardType::UTILITY},
                                                       {"Card", KM_CardType::ALL}};
const std::map<std::string, Target> kTargets = {
    {"Relic", Target::Relic}, {"Souls", Target::Souls}, {"Health", Target::Health}, {"MaxHealth", Target::MaxHealth}};
// The plain and the Random spelling of an amount share one mode; isRange is what tells a drawn
// amount from a fixed one.
const std::map<std::string, Mode> kModes = {{"Preset", Mode::Preset},
                                            {"Draft", Mode::Draft},
                                            {"Random", Mode::Random},
                                            {"RandomShown", Mode::RandomShown},
                                            {"Choose", Mode::Choose},
                                            {"Flat", Mode::Flat},
                                            {"RandomFlat", Mode::Flat},
                                            {"Ratio", Mode::Ratio},
                                            {"RandomRatio", Mode::Ratio},
                                            {"RatioCurrent", Mode::RatioCurrent},
                                            {"RandomRatioCurrent", Mode::RatioCurrent},
                                            {"RatioMax", Mode::RatioMax},
                                            {"RandomRatioMax", Mode::RatioMax}};

template <class T>
T Meaning(const std::map<std::string, T>& meanings, const std::string& word, T otherwise) {
    const auto found = meanings.find(word);
    return found == meanings.end() ? otherwise : found->second;
}

/// The vocabulary's entry for these words, leaving the tier option aside; empty when there is none.
std::string FindEntry(const Words& words) {
    // The verb must match exactly, while target and mode are compared in lower case:
    // "REMOVE_squad_random" finds "REMOVE_Squad_Random", but "remove_Squad_Random" does not.
    const std::string head = words[0] + "_" + ToLower(words[1] + "_" + words[2]);
    for (const Words* vocabulary : {&KM_EventTagList::commandList, &kTextOnlyTags}) {
        for (const std::string& name : *vocabulary) {
            const Words entry = Split(name, '_');
            // Tier variants are passed over because ReadTier adds that ending itself. Each other
            // name in the vocabulary needs at least three words, or these indexes run past its
            // end.
            if (Contains(name, "_Tier_") || head != entry[0] + "_" + ToLower(entry[1] + "_" + entry[2])) continue;
            const bool minds = entry[2] == "Draft" && entry[1] != "Squad";  // Only these two mind the letter case.
            // A wrong case ends the search with no entry: "Draft" must be written so for relics,
            // while "draft" will do for squads.
            return minds && words[2] != entry[2] ? "" : name;
        }
    }
    return "";
}

Status ReadNumber(const Words& words, size_t index, int& number) {
    const std::optional<int> parsed = index < words.size() ? ParseInt(words[index]) : std::nullopt;
    number = parsed.value_or(0);
    return parsed ? Status::Valid : Status::Malformed;
}

Status ReadTier(const Words& words, CommandTag& command) {
    // With no further words x stays 0, which stands for any tier.
    if (words.size() == kHeadWords) return Status::Valid;
    // An ending of "_Tier_2" sets x to 2 and gives the name the ending "_Tier_X"; "_Tier" alone is
    // Malformed, since the number is looked for in the word after it.
    if (words[kHeadWords].starts_with("Tier")) {
        command.hasTier = true;
        command.name += "_Tier_X";
        return ReadNumber(words, kHeadWords + 1, command.x);
    }
    // These two accept other trailing words and ignore them.
    if (command.name == "GET_Squad_Draft" || command.name == "GET_Relic_Random") return Status::Valid;
    return command.target == Target::Relic ? Status::Malformed : Status::Unknown;
}

Status ReadAmounts(const Words& words, CommandTag& command) {
    // The entry's name decides how many numbers are read: with a name ending in "_X_Y", a tag
    // ending in "_20_50" gives x 20 and y 50. If x fails, y is not read.
    command.isRange = command.name.ends_with("_Y");
    const Status first = ReadNumber(words, kHeadWords, command.x);
    return first == Status::Valid && command.isRange ? ReadNumber(words, kHeadWords + 1, command.y) : first;
}

}  // namespace

std::string PresetId(const std::string& tag) {
    const Words words = Split(tag, '_');
    return words.size() > kHeadWords ? Join({words.begin() + kHeadWords, words.end()}, "_") : "";
}

CommandTag CommandTag::Parse(const std::string& tag) {
    CommandTag command;
    Words words = Split(tag, '_');
    // FindEntry reads the first three words without checking, so shorter tags must leave here,
    // still Unknown.
    if (words.size() < kHeadWords) return command;
    command.forced = words[0] == "GETFORCED";
    // The forced form shares the entries of GET; from here on only the flag keeps them apart.
    if (command.forced) words[0] = "GET";
    command.name = FindEntry(words);
    if (command.name.empty()) return command;

    // The maps mind the letter case, so the words come from the matched entry and not from the tag
    // as typed.
    const Words entry = Split(command.name, '_');
    command.verb = Meaning(kVerbs, entry[0], Verb::TextOnly);
    command.target = kCardTypes.contains(entry[1]) ? Target::Card : Meaning(kTargets, entry[1], Target::Other);
    command.cardType = Meaning(kCardTypes, entry[1], KM_CardType::ALL);
    command.mode = Meaning(kModes, entry[2], Mode::Other);

    // This must come before the branches below, because Grants() is false for any command that is
    // not Valid.
    command.status = Status::Valid;
    if (command.mode == Mode::Preset) {
        // A text-only preset keeps one word of its id: "REMOVE_Relic_Preset_a_b" gives "a", where
        // a GET tag would give "a_b".
        const bool oneWordId = command.verb == Verb::TextOnly && words.size() > kHeadWords;
        command.id = oneWordId ? words[kHeadWords] : PresetId(tag);
    } else if (command.Grants(Target::Card) || command.Grants(Target::Relic)) {
        command.status = ReadTier(words, command);
    } else if (command.verb == Verb::Get) {
        command.status = ReadAmounts(words, command);
    }
    return command;
}
