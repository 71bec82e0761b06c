/*
 * Checks the windows around map files: the rule of one open window at a time, the short
 * notification and the form for a new map. KM_MapWindowUI is called without an instance, so its
 * registered buttons are shared by all callers, and opening or closing a window switches them off
 * or on. CheckSize judges the size typed into the form and returns an empty text when it accepts,
 * otherwise the refusal to show.
 */
#include "editors/level/windows/map_notification_ui.h"
#include "editors/level/windows/map_window_ui.h"
#include "editors/level/windows/new_map_ui.h"
#include "engine/data/templates.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

using MapWindowsTest = GameTest;

TEST_F(MapWindowsTest, OneWindowAtATimeDisablesTheRegisteredButtons) {
    const Ref<SceneObject> files = Instantiate(Templates::Get("editors/level/windows/map_files"));
    const Ref<Button> save = files->FindDeep("Bar/Save")->GetComponent<Button>();
    const Ref<Button> load = files->FindDeep("Bar/Load")->GetComponent<Button>();
    const Ref<SceneObject> first = files->FindDeep("SaveWindow");
    const Ref<SceneObject> second = files->FindDeep("LoadWindow");
    KM_MapWindowUI::RegisterButtons({save, load});
    // Registering the same two again, in the other order, must not enter them twice.
    KM_MapWindowUI::RegisterButtons({load, save});
    EXPECT_EQ(Count(KM_MapWindowUI::RegisteredButtons()), 2);

    KM_MapWindowUI::OpenWindow(first);
    // Nothing closes the first window by hand; opening the second has to hide it.
    KM_MapWindowUI::OpenWindow(second);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_FALSE(save->Interactable());
    EXPECT_FALSE(load->Interactable());

    KM_MapWindowUI::CloseWindow();
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_TRUE(save->Interactable());

    // A button of an earlier visit to the editor leaves the list the next time the rule walks it.
    Destroy(load->Object());
    Step();
    KM_MapWindowUI::OpenWindow(first);
    EXPECT_EQ(Count(KM_MapWindowUI::RegisteredButtons()), 1);
    KM_MapWindowUI::CloseWindow();
}

TEST_F(MapWindowsTest, TheNotificationShowsInCapitalsForHalfASecond) {
    const Ref<SceneObject> files = Instantiate(Templates::Get("editors/level/windows/map_files"));
    const Ref<KM_MapNotificationUI> notification = files->GetComponent<KM_MapNotificationUI>();
    const Ref<Button> save = files->FindDeep("Bar/Save")->GetComponent<Button>();
    KM_MapWindowUI::RegisterButtons({save});
    const Ref<SceneObject> window = files->FindDeep("Notification");

    notification->ShowNotification("Data saved!");
    Step();
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(window->FindDeep("Text")->GetComponent<Label>()->Text(), "DATA SAVED!");
    // The notification follows the same rule as the other windows, so it holds the buttons while
    // it shows and gives them back when it goes.
    EXPECT_FALSE(save->Interactable());
    // A little over half a second, so that the test does not hang on the exact frame in which the
    // time runs out.
    StepSeconds(0.55f);
    EXPECT_FALSE(window->IsActive());
    EXPECT_TRUE(save->Interactable());
}

// The refusals are the game's own texts, so they need its terms.
using NewMapSize = GameTest;

TEST_F(NewMapSize, TakesWholeNumbersThatMakeOneTo128Cells) {
    struct Case {
        const char* width;
        const char* height;
        bool accepted;
    };
    // Spaces around a number and a leading plus are taken, fractions and exponents are not. -3 by
    // -3 multiplies to 9 and 11 by 12 to 132, so the sides and the product each need a check. The
    // last ones strain 32-bit arithmetic: 65536 squared is 2^32, which wraps to 0, 2147483648 is
    // one more than an int holds, and 46341 squared is 2147488281, just past 2147483647.
    const Case cases[] = {
        {"10", "12", true},         {" 12 ", "+4", true},      {"1", "128", true},  {"", "", false},
        {"3.5", "4", false},        {"1e3", "1", false},       {"12a", "2", false}, {"0", "5", false},
        {"-3", "-3", false},        {"12", "12", false},       {"11", "12", false}, {"65536", "65536", false},
        {"2147483648", "1", false}, {"46341", "46341", false},
    };
    for (const Case& size : cases) {
        EXPECT_EQ(KM_NewMapUI::CheckSize(size.width, size.height).empty(), size.accepted)
            << '"' << size.width << "\" by \"" << size.height << '"';
    }
    EXPECT_EQ(KM_NewMapUI::CheckSize("12", "12"), "12 by 12 makes 144 cells, and a map holds at most 128.");
}

TEST_F(MapWindowsTest, TheNewMapWarningFollowsTheFieldsAsTheyAreTyped) {
    const Ref<SceneObject> files = Instantiate(Templates::Get("editors/level/windows/map_files"));
    const Ref<KM_NewMapUI> window = files->GetComponent<KM_NewMapUI>();
    window->Init();
    window->OpenNewMapWindow();
    const Ref<TextField> width = files->FindDeep("NewMapWindow/Panel/Width/Value")->GetComponent<TextField>();
    const Ref<TextField> height = files->FindDeep("NewMapWindow/Panel/Height/Value")->GetComponent<TextField>();
    const auto warning = [&] { return files->FindDeep("NewMapWindow/Panel/Warning")->GetComponent<Label>()->Text(); };

    width->SetText("12");
    height->SetText("12");
    // Together the fields already ask for too many cells, but the warning waits for Create.
    EXPECT_EQ(warning(), "");
    window->CreateNewMap();
    EXPECT_EQ(warning(), "12 by 12 makes 144 cells, and a map holds at most 128.");
    // Half-typed text keeps the warning; a size still refused is named anew; one the grid takes clears it.
    width->SetText("");
    EXPECT_EQ(warning(), "12 by 12 makes 144 cells, and a map holds at most 128.");
    width->SetText("20");
    EXPECT_EQ(warning(), "20 by 12 makes 240 cells, and a map holds at most 128.");
    width->SetText("10");
    EXPECT_EQ(warning(), "");
    // Once cleared, typing alone brings no warning back: that waits for the next Create.
    width->SetText("11");
    // 11 by 12 makes 132 cells, which CheckSize refuses, yet the label stays empty.
    EXPECT_EQ(warning(), "");
    KM_MapWindowUI::CloseWindow();
}
