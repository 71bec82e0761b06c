// The numbers of a module's entries and the keys that each kind of entry has.

#include "content/loading/module_numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "content/modules/module.h"
#include "content/modules/module_files.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace {

std::string Shown(const Json& value) {
    if (value.IsArray()) return "a list";
    if (value.IsObject()) return "an object";
    if (value.IsString()) return fmt::format("\"{}\"", value.AsString().substr(0, 40));
    return value.AsString();
}

std::string Written(const NumberRule& rule, double value) {
    return rule.form == NumberRule::Form::Whole ? std::to_string(static_cast<int>(value))
                                                : FormatFloat(static_cast<float>(value));
}

const char* Wanted(const NumberRule& rule) {
    switch (rule.form) {
        case NumberRule::Form::Whole: return "not a whole number";
        case NumberRule::Form::Decimal: return "not a number";
        case NumberRule::Form::DecimalText: return "not digits with at most one point or comma";
    }
    return "";
}

std::optional<double> Parsed(const Json& value, const NumberRule& rule) {
    if (!value.IsNumber() && !value.IsString()) return std::nullopt;
    if (rule.form != NumberRule::Form::DecimalText) return ParseDouble(value.AsString());
    // Written in the device's number format, which may use a comma; no sign, exponent or space.
    const std::string text = ReplaceAll(value.AsString(), ",", ".");
    if (text.find_first_not_of("0123456789.") != text.npos || std::ranges::count(text, '.') > 1) return std::nullopt;
    return ParseDouble(text);
}

// ---- What each kind of entry holds ----

/// The objects at `path` in an entry ("a[]" goes through each item of a list), and the keys they may have.
struct Shape {
    const char* path;
    const char* kind;
    std::vector<const char*> keys;
};

/// A number at `key` of the objects at `path`.
struct NumberField {
    const char* path;
    const char* key;
    const NumberRule* rule;
};

struct FileKinds {
    std::string KM_SO_Module::*text;
    std::vector<const char*> entryLists;  ///< Under "data"; empty: "data" itself holds the entries.
    std::vector<Shape> shapes;
    std::vector<NumberField> numbers;
    bool isPassages = false;
};

std::vector<const char*> CardKeys(std::vector<const char*> own) {
    std::vector<const char*> keys = {"name",
                                     "desc",
                                     "image_id",
                                     "tier",
                                     "level",
                                     "mana_cost",
                                     "shop_cost",
                                     "pool_type",
                                     "appear_in_shop",
                                     "upgrade_to",
                                     "card_effect",
                                     "discard_behavior",
                                     "in_hand_behavior",
                                     "perk_data",
                                     "target_commanders"};
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

std::vector<NumberField> CardNumbers(std::vector<NumberField> own) {
    std::vector<NumberField> numbers = {{"", "tier", &kCountNumber},
                                        {"", "level", &kWholeNumber},
                                        {"", "mana_cost", &kWholeNumber},
                                        {"", "shop_cost", &kWholeNumber}};
    numbers.insert(numbers.end(), own.begin(), own.end());
    return numbers;
}

const std::vector<FileKinds>& AllKinds() {
    static const std::vector<FileKinds> kinds = {
        {&KM_SO_Module::relic_data_Asset,
         {},
         {{"",
           "relic",
           {"name", "desc", "image_id", "tier", "shop_cost", "pool_type", "enemy_only", "show_require",
            "appear_in_shop", "update_effect", "update_tick", "active_time", "target_commanders", "relic_effect",
            "require"}}},
         {{"", "tier", &kCountNumber},
          {"", "shop_cost", &kWholeNumber},
          {"", "update_tick", &kDecimalNumber},
          {"", "active_time", &kDecimalNumber}}},
        {&KM_SO_Module::utility_data_Asset, {}, {{"", "utility card", CardKeys({})}}, CardNumbers({})},
        {&KM_SO_Module::spell_data_Asset,
         {},
         {{"", "spell card",
           CardKeys({"is_damaging_spell", "spell_effect", "sfx", "visual_effect", "spell_targeting"})}},
         CardNumbers({})},
        {&KM_SO_Module::squad_data_Asset,
         {"player_squad", "enemy_squad"},
         {{"", "squad card",
           CardKeys({"unit_size",
                     "is_boss",
                     "is_tower",
                     "health",
                     "armor",
                     "view_distance",
                     "move_speed",
                     "attack_type",
                     "projectile_speed",
                     "projectile_motion",
                     "projectile_prefab",
                     "damage_min",
                     "damage_max",
                     "crit_rate",
                     "crit_multiplier",
                     "hits_per_attack",
                     "hits_delay",
                     "attack_count_before_rest",
                     "rest_time",
                     "attack_range",
                     "ignore_armor",
                     "attack_speed",
                     "attack_area",
                     "attack_targeting",
                     "target_self",
                     "ability",
                     "attack_anim",
                     "sfx",
                     "head",
                     "arm_sprite_left",
                     "arm_sprite_right",
                     "body",
                     "unit_count"})}},
         CardNumbers({{"", "health", &kWholeNumber},
                      {"", "armor", &kRequiredDecimal},
                      {"", "view_distance", &kRequiredDecimal},
                      {"", "move_speed", &kRequiredDecimal},
                      {"", "projectile_speed", &kDecimalNumber},
                      {"", "damage_min", &kDecimalNumber},
                      {"", "damage_max", &kDecimalNumber},
                      {"", "crit_rate", &kRequiredDecimal},
                      {"", "crit_multiplier", &kRequiredDecimal},
                      {"", "hits_per_attack", &kCountNumber},
                      {"", "hits_delay", &kRequiredDecimal},
                      {"", "attack_count_before_rest", &kWholeNumber},
                      {"", "rest_time", &kRequiredDecimal},
                      {"", "attack_range", &kRequiredDecimal},
                      {"", "attack_speed", &kRequiredDecimal},
                      {"", "unit_count", &kCountNumber}})},
        {&KM_SO_Module::event_content_Asset,
         {},
         {{"",
           "passage",
           {"tier", "biome", "eventImg", "portrait", "title", "dialog", "battle", "shop", "choice", "command"}},
          {"portrait", "portrait", {"type", "image_id"}},
          {"battle", "battle", {"battleID", "winID", "loseID"}},
          {"shop", "shop", {"buy", "noBuy"}},
          {"choice[]", "choice", {"choice_id", "dialog", "require", "target_events"}},
          {"choice[].target_events[]", "outcome", {"target_event_id", "chance"}}},
         {{"", "tier", &kWholeNumber}, {"choice[].target_events[]", "chance", &kWholeNumber}},
         true},
        {&KM_SO_Module::scenarioAsset,
         {},
         {{"", "scenario", {"configID", "title", "desc", "gamemode", "sector_data", "enemy_relic"}},
          {"sector_data[]",
           "sector",
           {"sector_data_id", "bossID", "biome", "custom_event", "elite_event", "boss_event", "sector_end_event"}},
          {"sector_data[].custom_event[]",
           "pinned passage",
           {"index", "sector", "target_event_id", "target_commanders"}},
          {"enemy_relic[]", "block of enemy relics", {"sector", "relic_data"}},
          {"enemy_relic[].relic_data[]", "enemy relic", {"relicID", "amount"}}},
         {{"sector_data[].custom_event[]", "index", &kRequiredWhole},
          {"sector_data[].custom_event[]", "sector", &kPinSector},
          {"enemy_relic[]", "sector", &kRequiredWhole},
          {"enemy_relic[].relic_data[]", "amount", &kRequiredCount}}},
    };
    return kinds;
}

/// The yes-or-no keys of an entry: true when written true, in any letter case, or as a number other than 0.
std::vector<const char*> FlagsOf(std::string KM_SO_Module::*file) {
    if (file == &KM_SO_Module::relic_data_Asset)
        return {"enemy_only", "show_require", "appear_in_shop", "update_effect"};
    if (file == &KM_SO_Module::utility_data_Asset) return {"appear_in_shop"};
    if (file == &KM_SO_Module::spell_data_Asset) return {"appear_in_shop", "is_damaging_spell"};
    if (file == &KM_SO_Module::squad_data_Asset)
        return {"appear_in_shop", "is_boss", "is_tower", "ignore_armor", "target_self"};
    return {};
}

/// Any other word reads as false, in silence but for this.
std::string FlagProblem(const Json& value) {
    if (value.IsNull() || value.IsBool() || value.IsNumber()) return {};
    if (value.IsString()) {
        const std::string word = ToLower(Trim(value.AsString()));
        if (word.empty() || word == "true" || word == "false") return {};
    }
    return fmt::format("is {}, not true or false: the game uses false", Shown(value));
}

using Visit = std::function<void(const Json& object, const std::string& shown)>;

/// Each object at `path` below `node`, with how its place is written in a complaint ("choice[2].target_events[1]").
void ForEachObject(const Json& node, std::string_view path, const std::string& shown, const Visit& visit) {
    if (!node.IsObject()) return;  // The shape of what is not an object is named where ids are looked up.
    if (path.empty()) return visit(node, shown);
    const size_t dot = path.find('.');
    std::string_view segment = path.substr(0, dot);
    const std::string_view rest = dot == path.npos ? "" : path.substr(dot + 1);
    const bool isEach = segment.ends_with("[]");
    if (isEach) segment.remove_suffix(2);
    const std::string named = shown + (shown.empty() ? "" : ".") + std::string(segment);
    const Json& child = node[segment];
    if (!isEach) return ForEachObject(child, rest, named, visit);
    for (int i = 0; i < Count(child.Items()); ++i)
        ForEachObject(child.Items()[i], rest, fmt::format("{}[{}]", named, i + 1), visit);
}

int Distance(std::string_view a, std::string_view b) {
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string UnknownKeyProblem(const std::string& key, const Shape& shape) {
    std::string problem = fmt::format("is not a key of a {}, and is left out", shape.kind);
    const char* nearest = nullptr;
    int best = 3;  // A slip of two letters at most.
    for (const char* known : shape.keys) {
        if (const int distance = Distance(key, known); distance < best) best = distance, nearest = known;
    }
    if (nearest) problem += fmt::format(" (did you mean \"{}\"?)", nearest);
    return problem;
}

}  // namespace

NumberReading ReadNumber(const Json& value, const NumberRule& rule) {
    const auto named = [&](double used, const std::string& why) {
        return NumberReading{used, fmt::format("is {}, {}: the game uses {}", Shown(value), why, Written(rule, used))};
    };
    // No entry is left out for a number: it plays with the stand-in, so that nothing that names it breaks.
    if (value.IsNull() || (value.IsString() && value.AsString().empty())) {
        if (!rule.isRequired) return {static_cast<double>(rule.fallback), {}};
        return {static_cast<double>(rule.fallback),
                fmt::format("is missing: the game uses {}", Written(rule, rule.fallback))};
    }
    const std::optional<double> number = Parsed(value, rule);
    if (!number) return named(rule.fallback, Wanted(rule));
    // A whole number counts, weighs or costs something, which below 0 means nothing: it is read as 0, as a card's
    // cost in battle and an outcome's weight in a draw already are. Other numbers keep their sign (a relic's active
    // time of -1 is the editor's "untimed").
    const double smallest = rule.form == NumberRule::Form::Decimal ? -rule.largest : 0;
    if (*number < smallest) return named(smallest, fmt::format("less than {}", Written(rule, smallest)));
    if (*number > rule.largest) return named(rule.largest, fmt::format("more than {}", rule.largest));
    if (rule.form == NumberRule::Form::Whole && *number != std::trunc(*number))
        return named(std::trunc(*number), Wanted(rule));
    return {*number, {}};
}

const NumberRule& NumberRuleOf(std::string KM_SO_Module::*file, std::string_view key, std::string_view path) {
    for (const FileKinds& kind : AllKinds()) {
        if (kind.text != file) continue;
        for (const NumberField& field : kind.numbers) {
            if (field.key == key && field.path == path) return *field.rule;
        }
    }
    throw std::logic_error(fmt::format("no rule for the number \"{}\"", key));
}

std::string NumberProblem(const std::string& key, const Json& value, const NumberRule& rule) {
    const std::string problem = ReadNumber(value, rule).problem;
    return problem.empty() ? problem : fmt::format("\"{}\" {}", key, problem);
}

std::string TypedNumberProblem(const std::string& key, const std::string& typed, const NumberRule& rule) {
    return NumberProblem(key, Json(typed), rule);
}

namespace {
struct PlacedNumber {
    std::string place;  ///< "choice[1].target_events[2].chance"
    Json value;
    const NumberRule* rule;
};

std::vector<PlacedNumber> NumbersOf(const FileKinds& file, const Json& entry) {
    std::vector<PlacedNumber> numbers;
    for (const NumberField& field : file.numbers) {
        ForEachObject(entry, field.path, "", [&](const Json& object, const std::string& shown) {
            numbers.push_back({shown + (shown.empty() ? "" : ".") + field.key, object[field.key], field.rule});
        });
    }
    return numbers;
}
}  // namespace

std::vector<std::string> StandInsWrittenBack(std::string KM_SO_Module::*file, const Json& before, const Json& after) {
    std::vector<std::string> problems;
    for (const FileKinds& kind : AllKinds()) {
        if (kind.text != file) continue;
        const std::string fileName = ModuleFile::For(file).standardName;
        std::vector<std::pair<const Json*, const Json*>> lists;
        for (const char* key : kind.entryLists) lists.emplace_back(&before[key], &after[key]);
        if (kind.entryLists.empty()) lists.emplace_back(&before, &after);
        for (const auto& [old, changed] : lists) {
            for (const auto& [id, entry] : old->Members()) {
                const Json* written = changed->Find(id);
                if (!written || *written == entry) continue;
                const std::vector<PlacedNumber> now = NumbersOf(kind, *written);
                for (const PlacedNumber& was : NumbersOf(kind, entry)) {
                    const NumberReading read = ReadNumber(was.value, *was.rule);
                    if (read.problem.empty() || was.value.IsNull()) continue;
                    const auto same = std::ranges::find(now, was.place, &PlacedNumber::place);
                    if (same == now.end() || same->value == was.value) continue;
                    const NumberReading rewritten = ReadNumber(same->value, *was.rule);
                    if (rewritten.problem.empty() && rewritten.value == read.value)
                        problems.push_back(fmt::format("{}, {}: \"{}\" {}", fileName, id, was.place, read.problem));
                }
            }
        }
    }
    return problems;
}

void CheckNumbersAndKeys(const KM_SO_Module& module, const std::function<bool(const std::string&)>& isLoaded,
                         const std::function<void(const std::string& file, const std::string& entry,
                                                  const std::string& problem)>& complain) {
    for (const FileKinds& file : AllKinds()) {
        const std::string& text = module.*file.text;
        const Json* document = text.empty() ? nullptr : ParsedFiles::Of(text);
        if (!document) continue;  // The reader has said why.
        const std::string fileName = module.ListedName(ModuleFile::For(file.text).standardName);
        std::vector<const Json*> lists;
        for (const char* key : file.entryLists) lists.push_back(&(*document)["data"][key]);
        if (file.entryLists.empty()) lists.push_back(&(*document)["data"]);
        for (const Json* list : lists) {
            for (const auto& [id, node] : list->Members()) {
                if (file.isPassages && !isLoaded(id)) continue;
                const auto named = [&](const std::string& shown, const std::string& key, const std::string& problem) {
                    complain(fileName, id, fmt::format("\"{}{}{}\" {}", shown, shown.empty() ? "" : ".", key, problem));
                };
                for (const Shape& shape : file.shapes) {
                    ForEachObject(node, shape.path, "", [&](const Json& object, const std::string& shown) {
                        for (const Json::Member& member : object.Members()) {
                            const bool isKnown =
                                std::ranges::any_of(shape.keys, [&](const char* known) { return member.key == known; });
                            if (!isKnown) named(shown, member.key, UnknownKeyProblem(member.key, shape));
                        }
                    });
                }
                for (const NumberField& field : file.numbers) {
                    ForEachObject(node, field.path, "", [&](const Json& object, const std::string& shown) {
                        const std::string problem = ReadNumber(object[field.key], *field.rule).problem;
                        if (!problem.empty()) named(shown, field.key, problem);
                    });
                }
                for (const char* key : FlagsOf(file.text)) {
                    if (const std::string problem = FlagProblem(node[key]); !problem.empty()) named("", key, problem);
                }
            }
        }
    }
}
