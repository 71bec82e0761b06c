#include "content/modules/module.h"
#include "content/widgets/event_editor_search_bar.h"
#include "content/widgets/module_picker_ui.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/data/templates.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

using ContentWidgets = GameTest;

TEST_F(ContentWidgets, ThePickerHandsOverModulesInTheirShownOrderWithoutMissingOnes) {
    using Modules = std::vector<KM_SO_Module*>;
    KM_SO_Module* first = Assets::Create<KM_SO_Module>("First");
    KM_SO_Module* second = Assets::Create<KM_SO_Module>("Second");
    Modules chosen;
    const auto picker = KM_WindowsManager::Instance()->CloneWindow<KM_ModulePickerUI>("ModulePickerUI");
    picker->ShowModulePicker([&](Modules, Modules mods) { chosen = mods; });
    picker->ShowModuleList({}, {{first, "First", true}, {second, "Second", true}, {nullptr, "Lost", false}}, true,
                           true);

    for (const char* path : {"Mods/All", "Mods/Module/Up[1]", "ModulePickerUI/Load"}) Hands().Tap(path);
    EXPECT_EQ(chosen, (Modules{second, first}));
}

TEST_F(ContentWidgets, ThePickersBackButtonGivesTheMenuItsStateBack) {
    const auto picker = KM_WindowsManager::Instance()->CloneWindow<KM_ModulePickerUI>("ModulePickerUI");
    picker->ShowModulePicker({});
    picker->ShowModuleList({}, {}, true, true);
    EXPECT_EQ(KM_GameStateManager::Instance()->currentState, KM_GameStateManager::State::MODULE_LOADING);
    Hands().Tap("ModulePickerUI/Close");
    EXPECT_FALSE(picker->IsActive());
    EXPECT_EQ(KM_GameStateManager::Instance()->currentState, KM_GameStateManager::State::MAIN_MENU);
}

TEST_F(ContentWidgets, TheSearchBarSuggestsTenMatchesAndReportsATakenOneOnce) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto bar =
        Instantiate(Templates::Get("content/search_bar"), canvas)->GetComponent<KM_EventEditor_SearchBar>();
    std::vector<std::string> values;
    for (int i = 0; i < 25; ++i) values.push_back("Event_" + std::to_string(i));
    int edits = 0;
    bar->Init(values);
    bar->AssignOnEndEditAction([&] { ++edits; });
    const auto suggestions = [&] { return bar->GetComponentsInChildren<KM_EventEditor_SearchListButton>().size(); };

    Hands().Tap("SearchBar/Input");
    Hands().Type("ev");
    EXPECT_EQ(suggestions(), 0u);
    Hands().Type("e");
    EXPECT_EQ(suggestions(), 10u);
    EXPECT_FALSE(bar->IsInputValid());

    Hands().Tap("Suggestion[1]");
    EXPECT_EQ(bar->GetSearchBarValue(), "Event_1");
    EXPECT_TRUE(bar->isInputValid);
    EXPECT_EQ(edits, 1);
}
