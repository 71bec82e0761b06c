#pragma once

#include <string>
#include <string_view>

#include "content/loading/module_numbers.h"

class Json;
class KM_SO_Module;

/// What the editors allow in a typed value. Every field of every editor asks here by the file, the place and the key
/// that the value is saved to, so that a field refuses exactly what the load would name, in the words of the log.
namespace FieldRules {

using File = std::string KM_SO_Module::*;

/// Where a typed number is saved: `path` is that of the objects that hold `key` within an entry ("" for the entry
/// itself, "choice[].target_events[]" for an outcome of a choice).
struct Place {
    File file;
    std::string_view key;
    std::string_view path = "";
};

/// The rule of the number saved there.
NumberRule RuleOf(const Place& place);
/// What the load would say of the number once it is saved there as `written`, by the rule of its key and in the
/// words of the log; empty when nothing. `isRequired` is for fields that are never saved empty.
std::string NumberProblem(const Place& place, const std::string& written, bool isRequired = false);
/// The same for a value as the file holds it.
std::string ValueProblem(const Place& place, const Json& value, bool isRequired = false);
/// The same with what the ids name, looked up as the load of the edited module looks them up; the words of the rules
/// alone when no module is edited.
std::string LoadedProblem(const Place& place, const Json& value, const std::string& entryId = {});

/// Why a typed id or name cannot be taken, in the editors' words; empty when it can. Ids and names are plain text:
/// they make text keys and folder names, so no separator, "..", control character or space at either end.
std::string NameProblem(const std::string& name, std::string_view what = "Title");

}  // namespace FieldRules
