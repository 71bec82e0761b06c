/*
 * Checks which object the pointer or a key reaches, and in what order the events arrive. Tests lay
 * objects over one another on the canvas, and in one case in a 3D world behind it, then click,
 * drag or press keys and compare the words in `heard`. A default rectangle is 100 units, so 50
 * pixels here, around the screen's centre at (480, 270).
 */
#include "ui_test.h"

using testing::ElementsAre;
using Pointer = UiTest;

TEST_F(Pointer, HitsFollowSortingMasksAndGroups) {
    Show(
        R"({ "name": "Lifted", "rect": {}, "color": "#ffffff", "components": { "Canvas": { "overrideSorting": true, "sortingOrder": 5 } } },
            { "name": "Under", "rect": {}, "color": "#ffffff" },
            { "name": "Over", "rect": {}, "color": "#ffffff", "children": [ { "name": "Label", "rect": {}, "text": "x" } ] },
            { "name": "Ghost", "rect": {}, "color": "#ffffff", "components": { "UiGroup": { "blocksPointer": false } } },
            { "name": "Window", "rect": "left", "components": { "Mask": {} },
              "children": [ { "name": "Cut", "rect": { "size": [4000, 100] }, "color": "#ffffff" } ] })");
    // Front to back: the raised canvas wins over its later siblings, and among equals the later
    // one lies in front. The label and the group that lets the pointer through are not hit.
    for (const Ref<SceneObject>& hit : Ui::ObjectsAt({480, 270})) heard.push_back(hit->Name());
    EXPECT_THAT(heard, ElementsAre("Lifted", "Over", "Under"));
    EXPECT_TRUE(Ui::IsOverInterface({20, 270}));
    // "Cut" reaches across this point, but the mask ends at x = 50 and takes the rest away from
    // the pointer too.
    EXPECT_FALSE(Ui::IsOverInterface({200, 270}));
}

TEST_F(Pointer, DragAndReleaseStayWithThePressedObject) {
    Show(R"({ "name": "Card", "rect": {}, "color": "#ffffff", "components": { "PointerListener": {} } })");
    PointerListener& card = *At<PointerListener>("Card");
    card.onEnter.Add(nullptr, Note("enter"));
    card.onExit.Add(nullptr, Note("exit"));
    card.onDown.Add(nullptr, Note("down"));
    card.onUp.Add(nullptr, Note("up"));
    card.onClick.Add(nullptr, Note("click"));
    card.onDrag.Add(nullptr, Note("drag"));
    card.onEndDrag.Add(nullptr, Note("end"));
    Click("Card");
    // The pointer already rests on the card, so no second "enter" comes. The halfway point (690,
    // 385) is outside, hence "exit" before the first "drag"; the release still goes to the card,
    // without a click.
    Drag(CenterOf("Card"), {900, 500});
    EXPECT_THAT(heard, ElementsAre("enter", "down", "up", "click", "down", "exit", "drag", "drag", "up", "end"));
}

TEST_F(Pointer, ButtonIsSelectedBeforeItsClickAndMayDestroyItself) {
    Show(R"({ "name": "Ok", "rect": {}, "components": { "Button": {}, "UiGroup": { "interactable": false } } })");
    const Ref<Button> button = At<Button>("Ok");
    button->onClick.Add(nullptr, [&] {
        heard.push_back(Ui::Selected()->Name());
        // The button goes while its own click is being handled. Return afterwards must find no
        // selection and add no second "Ok".
        Destroy(button->Object());
    });
    Click("Ok");
    EXPECT_TRUE(heard.empty());
    At<UiGroup>("Ok")->interactable = true;
    Click("Ok");
    Hit(Key::Return);
    EXPECT_THAT(heard, ElementsAre("Ok"));
    EXPECT_FALSE(Ui::Selected());
}

TEST_F(Pointer, KeysMoveTheSelectionButNeverReachWhatIsCovered) {
    Show(R"({ "name": "A", "rect": "left", "components": { "Button": {} } },
            { "name": "B", "rect": "center", "components": { "Button": {} } },
            { "name": "C", "rect": "right", "components": { "Button": { "navigation": "Explicit", "up": "@A" } } },
            { "name": "Cover", "rect": {}, "color": "#000000" })");
    At<Button>("A")->onClick.Add(nullptr, Note("A"));
    At<Button>("A")->Select();
    // B lies under the cover and is skipped, so the selection lands on C. C names only "up", so
    // Left leaves it there.
    Hit(Key::Right);
    Hit(Key::Left);
    EXPECT_EQ(Ui::Selected()->Name(), "C");
    Hit(Key::Up);
    Hit(Key::Return);
    At("Cover")->StretchToParent();
    // A is still selected but now covered, so Return does not press it.
    Hit(Key::Return);
    EXPECT_THAT(heard, ElementsAre("A"));
}

TEST_F(Pointer, ReachesCollidersAndWorldCanvasesWhereTheScreenIsFree) {
    Show(R"({ "name": "Cover", "rect": {}, "color": "#000000" })");
    const Ref<SceneObject> world = Make(R"({ "name": "World", "children": [
        { "name": "Camera", "position": [0, 0, -10], "components": { "Camera": { "orthographic": true } } },
        { "name": "Post", "components": { "BoxCollider": {}, "PointerListener": {} } },
        { "name": "Node", "rect": { "position": [0, 2.5] }, "scale": 0.01,
          "components": { "Canvas": { "space": "World" }, "Button": {} } } ] })");
    world->GetComponentInChildren<PointerListener>()->onClick.Add(nullptr, Note("post"));
    world->GetComponentInChildren<Button>()->onClick.Add(nullptr, Note("node"));
    // The screen's cover takes this click from the collider behind it. The node lies 2.5 world
    // units higher, at 54 pixels each: 270 + 135 = 405.
    Click(Vec2(480, 270));
    Click(Vec2(480, 405));
    // The pointer is on the world canvas's button, which does not count as screen interface.
    EXPECT_FALSE(Ui::IsPointerOverInterface());
    At("Cover")->SetActive(false);
    Click(Vec2(480, 270));
    EXPECT_THAT(heard, ElementsAre("node", "post"));
}
