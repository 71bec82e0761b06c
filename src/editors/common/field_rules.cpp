#include "editors/common/field_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content/modules/module.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace FieldRules {
namespace {

/// What a thing needs at the least, where that is more than the 0 that the file's rule allows: the game can make
/// nothing of less, so the editors never save it.
struct Least {
    File file;
    std::string_view key;
    int least;
    const char* why;
};

const std::vector<Least>& Leasts() {
    static const std::vector<Least> leasts = {
        {&KM_SO_Module::squad_data_Asset, "health", 1, "a unit without health falls as it comes"},
        {&KM_SO_Module::squad_data_Asset, "hits_per_attack", 1, "an attack without hits never strikes"},
    };
    return leasts;
}

const Least* LeastOf(const Place& place) {
    if (!place.path.empty()) return nullptr;
    const auto found = std::ranges::find_if(
        Leasts(), [&](const Least& least) { return least.file == place.file && least.key == place.key; });
    return found == Leasts().end() ? nullptr : &*found;
}

std::string Lines(const std::vector<int>& lines) {
    std::vector<std::string> numbers;
    for (const int line : lines) numbers.push_back(std::to_string(line));
    const std::string last = numbers.back();
    numbers.pop_back();
    return Join(numbers, ", ") + " and " + last;
}

}  // namespace

NumberRule RuleOf(const Place& place) {
    return NumberRuleOf(place.file, place.key, place.path);
}

std::string NumberProblem(const Place& place, const std::string& written, bool isRequired) {
    return ValueProblem(place, Json(written), isRequired);
}

std::string ValueProblem(const Place& place, const Json& value, bool isRequired) {
    NumberRule rule = RuleOf(place);
    rule.isRequired = rule.isRequired || isRequired;
    const std::string key(place.key);
    if (std::string problem = ::NumberProblem(key, value, rule); !problem.empty()) return problem;
    const Least* least = LeastOf(place);
    const bool isLeftOut = value.IsNull() || (value.IsString() && value.AsString().empty());
    if (!least || isLeftOut || ReadNumber(value, rule).value >= least->least) return {};
    const std::string shown = value.IsString() ? "\"" + value.AsString() + "\"" : value.AsString();
    return fmt::format("\"{}\" is {}, less than {}: {}", key, shown, least->least, least->why);
}

std::string NameProblem(const std::string& name, std::string_view what) {
    if (name.find_first_of("/\\") != name.npos) return fmt::format("{} can't hold \"/\" or \"\\\"!", what);
    if (name.find("..") != name.npos) return fmt::format("{} can't hold \"..\"!", what);
    if (name == ".") return fmt::format("{} can't be \".\"!", what);
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return fmt::format("{} can't hold control characters!", what);
    if (!name.empty() && (name.front() == ' ' || name.back() == ' '))
        return fmt::format("{} can't start or end with a space!", what);
    return {};
}

std::vector<std::string> RepeatedKeys(File file, const std::string& text) {
    // The objects that hold entries: below them, each object's keys are counted.
    const size_t entryDepth = file == &KM_SO_Module::squad_data_Asset ? 3 : 2;
    struct Open {
        bool isObject;
        bool expectsKey;
        std::string place;  ///< Within the entry, as the load shows it: "choice[2].target_events[1]".
        int items = 1;      ///< Of a list: the place of the item being read, from 1.
        std::map<std::string, std::vector<int>> lines;
        std::vector<std::string> order;
    };
    std::vector<std::string> problems;
    std::vector<Open> open;
    std::string entry, lastKey;
    int line = 1;
    const auto close = [&] {
        const Open& object = open.back();
        if (open.size() > entryDepth) {
            for (const std::string& key : object.order) {
                const std::vector<int>& at = object.lines.at(key);
                if (at.size() < 2) continue;
                const std::string shown = object.place.empty() ? key : object.place + "." + key;
                problems.push_back(fmt::format("{}: \"{}\" is written {} times, on lines {}; the last stands", entry,
                                               shown, at.size(), Lines(at)));
            }
        }
        open.pop_back();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            const size_t start = ++i;
            for (; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
            if (open.empty() || !open.back().isObject || !open.back().expectsKey) continue;
            Open& object = open.back();
            object.expectsKey = false;
            lastKey = text.substr(start, i - start);
            std::vector<int>& at = object.lines[lastKey];
            if (at.empty()) object.order.push_back(lastKey);
            at.push_back(line);
            if (open.size() == entryDepth) entry = lastKey;
        } else if (c == '{' || c == '[') {
            std::string place;
            if (!open.empty() && open.size() > entryDepth) {
                const Open& parent = open.back();
                place = parent.isObject ? (parent.place.empty() ? lastKey : parent.place + "." + lastKey)
                                        : fmt::format("{}[{}]", parent.place, parent.items);
            }
            open.push_back({c == '{', c == '{', std::move(place)});
        } else if ((c == '}' || c == ']') && !open.empty()) {
            close();
        } else if (c == ',' && !open.empty()) {
            open.back().expectsKey = open.back().isObject;
            ++open.back().items;
        }
    }
    return problems;
}

}  // namespace FieldRules
