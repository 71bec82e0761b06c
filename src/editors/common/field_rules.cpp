#include "editors/common/field_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/loading/json_manager.h"
#include "content/loading/module_rules.h"
#include "content/modules/module.h"
#include "editors/common/module_edit.h"
#include "engine/data/json.h"

namespace FieldRules {

NumberRule RuleOf(const Place& place) {
    return NumberRuleOf(place.file, place.key, place.path);
}

std::string NumberProblem(const Place& place, const std::string& written, bool isRequired) {
    // A field shows a null of its file as "null", and is named as the file holds it until another value is typed.
    return ValueProblem(place, written == "null" ? Json() : Json(written), isRequired);
}

namespace {
/// The field shows one value, so its key alone is named: the path of its objects holds no place of its own.
std::string AtKey(const Place& place, std::string problem) {
    const std::string key(place.key);
    if (const std::string shown = fmt::format("\"{}.{}\"", place.path, key);
        !place.path.empty() && problem.starts_with(shown))
        problem = fmt::format("\"{}\"{}", key, problem.substr(shown.size()));
    return problem;
}
}  // namespace

std::string LoadedProblem(const Place& place, const Json& value, const std::string& entryId) {
    const EditedModule& target = Service<EditedModule>();
    if (!target.loader || !target.targetModule) return ValueProblem(place, value);
    Json entry = Json::Object();
    if (place.path.empty()) entry.Set(place.key, value);
    return AtKey(place, target.loader->ValueProblem(*target.targetModule, place.file, place.path, place.key, value,
                                                    entry, entryId));
}

std::string ValueProblem(const Place& place, const Json& value, bool isRequired) {
    const std::string key(place.key);
    // A field that is never saved empty: what the game reads for a missing value stands in. A null is named as null.
    if (isRequired && value.IsString() && value.AsString().empty()) {
        NumberRule rule = RuleOf(place);
        rule.isRequired = true;
        return ::NumberProblem(key, value, rule);
    }
    return AtKey(place, KeyValueProblem(place.file, place.path, place.key, value));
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

}  // namespace FieldRules
