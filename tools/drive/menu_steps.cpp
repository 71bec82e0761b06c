// Script steps for the title and its windows.

#include "core/data_holders.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "drive/script.h"

namespace {

/// Stores what a player has after the guided run, for the next start to find.
void SettleIn(Script&, const Script::Words& words) {
    const KM_SenceScripableDataSaver& shared = *KM_SenceScripableDataSaver::Instance();
    KM_SaveDataManager::SaveGlobalData(
        KM_SaveDataManager::CreateNewGlobalData(shared.commanderDatabase, shared.commanderSkinDatabase));
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_OVER);
    GameData::Tutorial::SetWhereToGoTutorial(1);
    GameData::Resources::Diamond().SetValue(TruncateToInt(words.Number(0)));
}

}  // namespace

REGISTER_SCRIPT_STEP("profile", SettleIn);
