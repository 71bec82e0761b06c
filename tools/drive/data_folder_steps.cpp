// Steps on the files of the data folder, as a modder meets them: one value of a JSON file that an editor wrote,
// and a file dropped in by hand.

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

/// `copy SOURCE PATH`: a file of the project, such as a picture, put into the data folder.
void CopyIn(Script& script, const Script::Words& words) {
    const std::optional<std::string> bytes = Files::Read(words[0]);
    if (!bytes) throw std::invalid_argument("there is no file " + words[0]);
    if (!Files::Write(script.Game().options.dataFolder + "/" + words[1], *bytes))
        throw Stall("cannot write " + words[1]);
}

}  // namespace

REGISTER_SCRIPT_STEP("json", ExpectJson);
REGISTER_SCRIPT_STEP("copy", CopyIn);
