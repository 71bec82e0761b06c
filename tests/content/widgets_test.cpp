/*
 * Tests the module picker, the search bar, the easing of a list entry into view and the dropdown,
 * mostly by tapping and typing as a player would. The picker takes two calls, first
 * ShowModulePicker with the callback and then ShowModuleList with the rows, after which Load hands
 * the modules to that callback. The other widgets are built from templates under a canvas that
 * each test makes for itself.
 */
#include "content/modules/module.h"
#include "content/widgets/dropdown_ui.h"
#include "content/widgets/event_editor_search_bar.h"
#include "content/widgets/module_picker_ui.h"
#include "content/widgets/scroll_easing.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/data/templates.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

using ContentWidgets = GameTest;

namespace {

using Modules = std::vector<KM_SO_Module*>;

/// A module picker over two modules, which remembers what its Load button hands over.
class ModulePicker : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        first = Assets::Create<KM_SO_Module>("First");
        second = Assets::Create<KM_SO_Module>("Second");
        picker = KM_WindowsManager::Instance()->CloneWindow<KM_ModulePickerUI>("ModulePickerUI");
        // The callback gets two lists, of which only the second is kept. It writes into the
        // fixture, so it must not run after the test has ended.
        picker->ShowModulePicker([this](Modules, Modules mods) { chosen = mods; });
    }

    KM_SO_Module* first = nullptr;
    KM_SO_Module* second = nullptr;
    Ref<KM_ModulePickerUI> picker;
    Modules chosen;
};

}  // namespace

TEST_F(ModulePicker, HandsOverModulesInTheirShownOrderWithoutMissingOnes) {
    // The third row has a name but no module behind it, and the null pointer must not reach the
    // callback.
    picker->ShowModuleList({}, {{first, "First", true}, {second, "Second", true}, {nullptr, "Lost", false}}, true,
                           true);

    // Indices count from 0, so Up[1] moves the second row above the first. The rows then read
    // Second, First, Lost, and Load gives second and first.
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

TEST_F(ModulePicker, AListShownAfterARowWasMovedReadsInItsGivenOrder) {
    picker->ShowModuleList({}, {{first, "First", true}, {second, "Second", true}}, true, false);
    Hands().Tap("Mods/Module/Up[1]");

    // The same picker is filled again rather than cloned anew, so the move made above could still
    // show in the order.
    picker->ShowModuleList({}, {{first, "First", true}, {second, "Second", true}}, true, false);
    Hands().Tap("ModulePickerUI/Load");
    EXPECT_EQ(chosen, (Modules{first, second}));
}

TEST_F(ContentWidgets, TheSearchBarSuggestsTenMatchesAndReportsATakenOneOnce) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto bar =
        Instantiate(Templates::Get("content/search_bar"), canvas)->GetComponent<KM_EventEditor_SearchBar>();
    std::vector<std::string> values;
    // All 25 values, Event_0 to Event_24, match the typed text, well over the ten that may be
    // shown.
    for (int i = 0; i < 25; ++i) values.push_back("Event_" + std::to_string(i));
    int edits = 0;
    bar->Init(values);
    bar->AssignOnEndEditAction([&] { ++edits; });
    const auto suggestions = [&] { return bar->GetComponentsInChildren<KM_EventEditor_SearchListButton>().size(); };

    Hands().Tap("SearchBar/Input");
    Hands().Type("ev");
    // Two letters bring up nothing and the third opens the list. Case is ignored, as "eve" finds
    // Event_0.
    EXPECT_EQ(suggestions(), 0u);
    Hands().Type("e");
    EXPECT_EQ(suggestions(), 10u);
    EXPECT_FALSE(bar->IsInputValid());

    // Index 1 is the second suggestion, Event_1. The tap lands outside the input and also takes a
    // value, yet the edit may be reported only once.
    Hands().Tap("Suggestion[1]");
    EXPECT_EQ(bar->GetSearchBarValue(), "Event_1");
    EXPECT_TRUE(bar->isInputValid);
    EXPECT_EQ(edits, 1);
}

TEST_F(ContentWidgets, TakingTheTypedTextCountsOnceAndClosesTheList) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto bar =
        Instantiate(Templates::Get("content/search_bar"), canvas)->GetComponent<KM_EventEditor_SearchBar>();
    // All three values match "Ember" when case is ignored, but only the first is equal to it. The
    // typed text is thus already a full value, and taking the suggestion leaves it unchanged; the
    // list must close and the edit count all the same.
    bar->Init({"Ember", "ember_star", "Embers"});
    int edits = 0;
    bar->AssignOnEndEditAction([&] { ++edits; });

    Hands().Tap("SearchBar/Input");
    Hands().Type("Ember");
    ASSERT_TRUE(Player::Find("SearchBar/Suggestions"));
    Hands().Tap("Suggestion[0]");
    EXPECT_EQ(bar->GetSearchBarValue(), "Ember");
    EXPECT_TRUE(bar->isInputValid);
    EXPECT_EQ(edits, 1);
    EXPECT_FALSE(Player::Find("SearchBar/Suggestions"));
}

TEST_F(ContentWidgets, PressingTheListBesideItsSuggestionsKeepsEditingAndChecksNothing) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto bar =
        Instantiate(Templates::Get("content/search_bar"), canvas)->GetComponent<KM_EventEditor_SearchBar>();
    bar->Init({"ember_one", "ember_two"});
    int edits = 0;
    bar->AssignOnEndEditAction([&] { ++edits; });

    Hands().Tap("SearchBar/Input");
    Hands().Type("embe");
    const Ref<SceneObject> list = Player::Find("SearchBar/Suggestions");
    ASSERT_TRUE(list);
    // The list is 400 high and holds two suggestions at its top: its lower half is bare.
    const Rect area = UiRect::Of(*list).ScreenRect();
    // Screen y grows upward, so this point is 20 above the lower edge of the list.
    Hands().TapAt({area.x + area.width / 2, area.y + 20});
    // Gives an end of editing that comes a frame late the time to show before the count is read.
    Hands().Step(2);
    EXPECT_EQ(edits, 0);
    EXPECT_TRUE(bar->searchInput->IsSelected());
    EXPECT_TRUE(list->IsActive());

    // A press near the corner of the screen, away from input and list, does end the edit. The
    // count of 1 also shows that the press before had left it open.
    Hands().TapAt({4, 4});
    EXPECT_EQ(edits, 1);
    EXPECT_FALSE(list->IsActive());
}

TEST_F(ContentWidgets, AnEntryOutOfViewIsEasedInByFortyHundredthsOfTheWayEachFrame) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const Ref<SceneObject> list = Instantiate(Templates::Get("ui/scroll_list"), canvas);
    UiRect::Of(*list).SetSizeDelta({600, 400});
    const auto view = list->GetComponent<ScrollView>();
    // Adds to the rows already there, so fill(2) and later fill(18) make 20. The layout is rebuilt
    // before the position is set, so that the position refers to the new height; 1 is the top.
    const auto fill = [&](int rows) {
        for (int i = 0; i < rows; ++i) Instantiate(Templates::Get("ui/list_item"), view->content->Object());
        UiRect::Of(*list).RebuildLayout();
        view->SetVerticalNormalizedPosition(1);
        Hands().Step();
    };

    // Two rows, with the list made as high as they are: nothing to scroll.
    fill(2);
    // What the list has in height beyond its viewport. Added to the content's height it makes the
    // viewport exactly as high as the content: with a list of 400 and a viewport of 380 the margin
    // is 20, and content of 100 gives a list of 120.
    const float margin = UiRect::Of(*list).LocalRect().height - view->viewport->LocalRect().height;
    UiRect::Of(*list).SetSizeDelta({600, view->content->LocalRect().height + margin});
    UiRect::Of(*list).RebuildLayout();
    Hands().Step();
    ASSERT_NEAR(view->viewport->LocalRect().height, view->content->LocalRect().height, 1e-3);
    const Ref<UiRect> first = view->content->Object()->ChildList().front()->GetComponent<UiRect>();
    // There is no height left to scroll here, so a position reckoned as a share of that height has
    // nothing to divide by. It must stay at the top.
    EaseIntoView(view, first);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);

    // Back to a fixed height, so that the twenty rows reach beyond the view.
    UiRect::Of(*list).SetSizeDelta({600, 400});
    fill(18);
    const Ref<UiRect> last = view->content->Object()->ChildList().back()->GetComponent<UiRect>();
    EaseIntoView(view, last);
    // The position falls from 1 as the list scrolls down, so 1 minus the position is the way
    // covered so far.
    const float firstStep = 1 - view->VerticalNormalizedPosition();
    EXPECT_GT(firstStep, 0);
    // Each step leaves 0.6 of the rest. With the first step that makes 61, and 0.6 to the 61st
    // power is far below the tolerance of 1e-3. A first step of 0.2 would mean a whole way of 0.5.
    for (int frame = 0; frame < 60; ++frame) EaseIntoView(view, last);
    // Each step goes 0.4 of the rest of the way, so the whole way is the first step over 0.4.
    EXPECT_NEAR(1 - view->VerticalNormalizedPosition(), firstStep / 0.4f, 1e-3);
    // Reaching the computed position is not enough: a point just inside the entry's corner must
    // really lie within the viewport.
    EXPECT_TRUE(UiRect::Of(*view->viewport->Object())
                    .ContainsScreenPoint(Vec2(last->ScreenRect().x + 10, last->ScreenRect().y + 10)));
}

TEST_F(ContentWidgets, ADropdownWithASingleOptionKeepsThePadOnIt) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto list = Instantiate(Templates::Get("content/dropdown"), canvas)->GetComponent<KM_DropdownUI>();
    // One dropdown is filled twice, so the second pass also covers the change from two options to
    // one. With "a" and "b" navigation stays on; with "only" it must be None, which leaves the pad
    // no neighbour to move to.
    for (const auto& [options, locked] : {std::pair{std::vector<std::string>{"a", "b"}, false}, {{"only"}, true}}) {
        list->PopulateDropdown(options);
        list->SelectDropdown();
        Step(2);
        EXPECT_EQ(list->dropdown->navigation.mode == NavigationMode::None, locked) << options.size();
    }
}
