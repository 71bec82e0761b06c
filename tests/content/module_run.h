#pragma once

#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "support/game_test.h"

/// The title screen of a profile past the guided run, from which modules of the data folder are played.
class ModuleRun : public GameTest {
protected:
    ModuleRun() { options.scene = "KM_Title"; }

    /// Past the guided run, so that the title screen offers the modules.
    void SkipTheGuide() {
        Hands().AwaitObject("MainMenuUI");
        GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_OVER);
        GameData::Tutorial::SetWhereToGoTutorial(1);
        KM_SaveDataManager::SaveGlobalData(KM_SaveDataContainer::Instance()->globalData);
    }

    /// After a launch: both modules turned on in the picker, and a new run started with them.
    void StartARunWithBothModules() {
        Restart();
        Hands().Tap("Buttons/Mods");
        Hands().Tap("ModulePickerUI/Box[0]");
        Hands().Tap("ModulePickerUI/Box[1]");
        Hands().Tap("ModulePickerUI/Load");
        Hands().Tap("CommanderSelectionUI/Start");
        Hands().AwaitScene("KM_WorldMap");
        Log::TakeWarnings();
    }
};
