// Script steps for the title and its windows.

#include "core/save/stored_values.h"
#include "drive/run_steps.h"
#include "drive/script.h"

namespace {

void SettleIn(Script& script, const Script::Words& words) {
    // The profile lives in the running game's preferences, so a script may begin with this step.
    script.Hands();
    StoreSettledProfile();
    GameData::Resources::Diamond().SetValue(TruncateToInt(words.Number(0)));
}

}  // namespace

REGISTER_SCRIPT_STEP("profile", SettleIn);
