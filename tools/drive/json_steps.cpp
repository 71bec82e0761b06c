// A step that reads one value of a JSON file in the data folder, such as what an editor wrote.

#include "drive/script.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"

namespace {

/// `json FILE a/b/0 VALUE`: the value at that path, written compactly, is VALUE. A missing value is `null`.
void ExpectJson(Script& script, const Script::Words& words) {
    const std::optional<std::string> text = Files::Read(script.Game().options.dataFolder + "/" + words[0]);
    const std::optional<Json> document = text ? Json::Parse(*text) : std::nullopt;
    if (!document) throw Stall(words[0] + " is missing or is no JSON");
    const Json* value = &*document;
    for (const std::string& step : Split(words[1], '/')) {
        const std::optional<int> index = value->IsArray() ? ParseInt(step) : std::nullopt;
        value = index ? (*index < value->Size() ? &value->Items()[*index] : nullptr) : value->Find(step);
        if (!value) break;
    }
    const std::string found = value ? value->Dump() : "null";
    if (found != words[2]) throw Stall(fmt::format("{} holds {} at {}, not {}", words[0], found, words[1], words[2]));
}

}  // namespace

REGISTER_SCRIPT_STEP("json", ExpectJson);
