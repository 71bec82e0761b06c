// How the numbers and the yes-or-no values of a module's entries are read.

#include "content/loading/module_numbers.h"

#include "content/loading/module_rules.h"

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
    const double smallest = rule.form == NumberRule::Form::Decimal ? -rule.largest : rule.smallest;
    if (*number < smallest) return named(smallest, fmt::format("less than {}", Written(rule, smallest)));
    if (*number > rule.largest) return named(rule.largest, fmt::format("more than {}", rule.largest));
    if (rule.form == NumberRule::Form::Whole && *number != std::trunc(*number))
        return named(std::trunc(*number), Wanted(rule));
    // Read as it is, but named: a sign, a space or an exponent in a whole number written as a text, alike in every
    // key, so that the editors refuse what the load would name.
    if (rule.form == NumberRule::Form::Whole && value.IsString() &&
        value.AsString().find_first_not_of("0123456789.") != std::string::npos)
        return {*number, fmt::format("is {}, not written in digits alone: the game reads it as {}", Shown(value),
                                     Written(rule, *number))};
    return {*number, {}};
}

const NumberRule& NumberRuleOf(std::string KM_SO_Module::*file, std::string_view key, std::string_view path) {
    const KeyRule* rule = KeyRuleOf(file, path, key);
    if (!rule || !rule->number) throw std::logic_error(fmt::format("no rule for the number \"{}\"", key));
    return *rule->number;
}

std::string FlagProblem(const Json& value) {
    if (value.IsNull() || value.IsBool() || value.IsNumber()) return {};
    if (value.IsString()) {
        const std::string word = ToLower(Trim(value.AsString()));
        if (word.empty() || (word == value.AsString() && (word == "true" || word == "false"))) return {};
        // Read as the word says, whatever its letter case or spaces, but named: the guide writes only true or false.
        if (word == "true" || word == "false")
            return fmt::format("is {}, not true or false: the game reads it as {}", Shown(value), word);
    }
    return fmt::format("is {}, not true or false: the game uses false", Shown(value));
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

std::vector<PlacedNumber> NumbersOf(const FileRules& file, const Json& entry) {
    std::vector<PlacedNumber> numbers;
    for (const ObjectRules& objects : file.objects) {
        for (const KeyRule& rule : objects.keys) {
            if (!rule.number) continue;
            ForEachObject(entry, objects.path, "", [&](const Json& object, const std::string& shown) {
                numbers.push_back({shown + (shown.empty() ? "" : ".") + rule.key, object[rule.key], rule.number});
            });
        }
    }
    return numbers;
}
}  // namespace

std::vector<std::string> StandInsWrittenBack(std::string KM_SO_Module::*file, const Json& before, const Json& after) {
    std::vector<std::string> problems;
    for (const FileRules& kind : ContentFileRules()) {
        if (kind.file != file) continue;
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
                    NumberReading read = ReadNumber(was.value, *was.rule);
                    // A null is named as null by the rules of keys, though it reads as a number left out.
                    if (was.value.IsNull())
                        read.problem = fmt::format("is null, {}: the game uses {}", Wanted(*was.rule),
                                                   Written(*was.rule, was.rule->fallback));
                    if (read.problem.empty()) continue;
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
