/*
 * Plays toggles, sliders, lists, dropdowns and text fields mostly through posted mouse and key
 * events, each of which runs a frame of its own. Most tests build controls from JSON, hang
 * listeners on them and compare the words gathered in `heard` with an exact list, so a missing,
 * repeated or misplaced notification fails. The last test feeds a text field directly instead.
 */
#include "ui_test.h"

using testing::ElementsAre;
using Controls = UiTest;

TEST_F(Controls, ToggleGroupNotifiesOffThenOnAndForgetsHiddenToggles) {
    Show(R"({ "name": "Tabs", "rect": "stretch", "components": { "ToggleGroup": {} }, "children": [
        { "name": "A", "rect": "left", "components": { "Toggle": { "group": "@Tabs", "isOn": true } } },
        { "name": "B", "rect": "right", "components": { "Toggle": { "group": "@Tabs" } } } ] })");
    for (const std::string name : {"A", "B"}) {
        // Added after `Show`, so A's starting state is not heard. `name` is captured by value
        // because the loop variable is gone when a listener runs.
        At<Toggle>(name)->onValueChanged.Add(nullptr,
                                             [this, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    }
    Click("B");
    // B is already on, so neither this click nor the `SetIsOn` after it is heard; a click does not
    // switch off the group's lit toggle.
    Click("B");
    At<Toggle>("B")->SetIsOn(true);
    At("B")->SetActive(false);
    // The hidden B has left the group: A lights up without a "B-", and B still reports itself as
    // on.
    At<Toggle>("A")->SetIsOn(true);
    EXPECT_THAT(heard, ElementsAre("A-", "B+", "A+"));
    EXPECT_TRUE(At<Toggle>("B")->IsOn());
}

TEST_F(Controls, SliderFollowsTheFingerInWholeSteps) {
    Show(
        R"({ "name": "Slider", "extends": "ui/slider", "components": { "Slider": { "maxValue": 4, "wholeNumbers": true } } })");
    const Ref<Slider> slider = At<Slider>("Slider");
    // From 0, the press at the slider's middle is a change, to half of 4. The two moves that
    // follow add a single "4", as a step is heard only when the value changes.
    slider->SetValueWithoutNotify(0);
    slider->onValueChanged.Add(nullptr, [&](float value) { heard.push_back(fmt::format("{}", value)); });
    slider->onEndDrag.Add(nullptr, Note("end"));
    Drag(CenterOf("Slider"), {959, 0});
    slider->SetValue(0.8f);
    EXPECT_THAT(heard, ElementsAre("2", "4", "end", "1"));
    EXPECT_EQ(slider->handle->AnchorMin().x, 0.25f);
}

TEST_F(Controls, DraggingAListScrollsItInsteadOfClickingAndCoastsToItsEnd) {
    Show(R"({ "name": "List", "extends": "ui/scroll_list", "rect": { "size": [600, 600] }, "children": [
        { "name": "Row", "rect": { "size": [500, 1200] }, "components": { "Button": {} } } ] })");
    const Ref<ScrollView> view = At<ScrollView>("List");
    At<Button>("Row")->onClick.Add(nullptr, Note("click"));
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-4);

    // 100 pixels are 200 units on this half-size screen. The press starts on the Row button, yet
    // the drag takes it over and no click is heard.
    Drag({480, 200}, {480, 300});
    EXPECT_GT(view->VerticalNormalizedPosition(), 0.3f);
    StepSeconds(3);
    EXPECT_NEAR(view->verticalBar->Value(), 0, 1e-4);
    EXPECT_TRUE(heard.empty());

    view->verticalBar->SetValue(1);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-4);
    Post(InputEvents::Wheel{{0, -1}});
    EXPECT_NEAR(view->content->AnchoredPosition().y, view->wheelStep, 0.01);
    Click("List");
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(Controls, DropdownOpensOnScreenAndClosesOnAChoiceOrATapOutside) {
    Show(R"({ "name": "Pick", "extends": "ui/dropdown", "rect": { "anchor": "bottom" } })");
    const Ref<Dropdown> pick = At<Dropdown>("Pick");
    pick->SetOptions({"Snow", "Desert", "Forest"});
    pick->onValueChanged.Add(nullptr, [&](int) { heard.push_back(pick->caption->Text()); });
    Click("Pick");
    // Items count from zero, so this is "Forest". The listener reads the caption, which must
    // therefore change before the event is sent.
    Click("Item 2");
    EXPECT_FALSE(pick->IsOpen());
    Click("Pick");
    Click(Vec2(10, 500));
    EXPECT_FALSE(pick->IsOpen());
    pick->SetValue(1);
    EXPECT_THAT(heard, ElementsAre("Forest", "Desert"));
}

TEST_F(Controls, FieldEditsWholeCharactersAndEndsBeforeTheNextClick) {
    Show(
        R"({ "name": "Name", "extends": "ui/text_field" }, { "name": "Save", "rect": "top", "components": { "Button": {} } })");
    const Ref<TextField> field = At<TextField>("Name");
    field->onEndEdit.Add(nullptr, [&](const std::string& text) { heard.push_back(text); });
    At<Button>("Save")->onClick.Add(nullptr, Note("save"));
    Click("Name");
    Post(InputEvents::Text{"Жук骨<b>"});
    // Home and Delete take "Ж", two steps right and Backspace take "к", leaving "у骨<b>" with the
    // caret after "у". Shift and Right then select "骨", which is cut and pasted at the end.
    for (const Key key : {Key::Home, Key::Delete, Key::Right, Key::Right, Key::Backspace}) Hit(key);
    Hold(Key::LeftShift, true);
    Hit(Key::Right);
    Hold(Key::LeftShift, false);
    Hold(Key::LeftControl, true);
    for (const Key key : {Key::X, Key::End, Key::V}) Hit(key);
    Hold(Key::LeftControl, false);
    Click("Save");
    EXPECT_THAT(heard, ElementsAre("у<b>骨", "save"));
}

TEST_F(Controls, FieldFiltersWhatIsTyped) {
    Show(R"({ "name": "Name", "extends": "ui/text_field" })");
    const struct {
        TextContent content;
        // Zero sets no limit. Otherwise characters count, not bytes, and the dropped line break
        // uses up none of the three.
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {{TextContent::Integer, 0, "-1a2.-3", "-123"},
                 {TextContent::Decimal, 0, "1.2.3e", "1.23"},
                 {TextContent::Any, 3, "뼈\n다귀들", "뼈다귀"}};
    TextField& field = *At<TextField>("Name");
    for (const auto& each : cases) {
        field.SetText("");
        field.content = each.content;
        field.characterLimit = each.limit;
        field.Type(each.typed);
        EXPECT_EQ(field.Text(), each.kept);
    }
}
