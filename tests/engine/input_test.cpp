/*
 * Feeds batches of raw events into the input layer and checks how it hands them out, frame by
 * frame. Events posted together may be spread over several frames, so that a press, its moves and
 * its release each get seen; Step and NextTouch move on to the next of these frames.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

using namespace InputEvents;

namespace {

class Hands : public EngineTest {
protected:
    static void Post(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            Input::Post(event);
        }
    }

    Touch NextTouch() {
        // A frame runs before the look, so two calls in a row see two different frames; at(0)
        // throws if there is no touch.
        Step();
        return Input::Touches().at(0);
    }
};

TEST_F(Hands, ADragWithinOneFrameStillShowsEveryPhase) {
    Post({MouseMove{{10, 20}}, KeyChange{Key::MouseLeft, true}, MouseMove{{15, 20}}, MouseMove{{40, 25}},
          KeyChange{Key::MouseLeft, false}});

    EXPECT_EQ(NextTouch().phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    EXPECT_TRUE(Input::Pressed(Key::MouseLeft) && Input::AnyPressed());

    const Touch moved = NextTouch();
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // The two moves share one frame: from the press at (10, 20) to (40, 25) makes (30, 5).
    EXPECT_EQ(moved.deltaPosition, Vec2(30, 5));

    EXPECT_EQ(NextTouch().phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::Released(Key::MouseLeft));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Hands, OnlyTheFirstFingerIsThePointer) {
    for (const bool multiTouch : {true, false}) {
        Restart();
        Input::SetMultiTouch(multiTouch);
        Post({Finger{7, TouchPhase::Began, {5, 5}}, Finger{8, TouchPhase::Began, {90, 90}},
              Finger{8, TouchPhase::Moved, {99, 99}}});
        Step(2);
        EXPECT_EQ(Input::Touches().size(), multiTouch ? 2u : 1u);
        EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
        EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));
        EXPECT_TRUE(Input::Held(Key::MouseLeft));
        EXPECT_FALSE(Input::PointerHovers());
    }
}

TEST_F(Hands, TextAndEditingKeysKeepTheirOrder) {
    Post({Text{"a"}, Text{"ж"}, KeyChange{Key::Backspace, true}, KeyChange{Key::Backspace, true}, Text{"c"}});
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // Typed without Pressed is a repeat: the second key down, with no release between, gives a
        // tilde in a frame of its own, and the text after it waits.
        seen += Input::Text() + (Input::Pressed(Key::Backspace) ? "<" : Input::Typed(Key::Backspace) ? "~" : "") + "|";
    }
    EXPECT_EQ(seen, "aж|<|~|c||");
}

TEST_F(Hands, AQuickShortcutKeepsItsModifier) {
    Post({KeyChange{Key::LeftControl, true}});
    Step();
    Post({KeyChange{*KeyFromName("Z"), true}, KeyChange{Key::LeftControl, false}});
    // The release of the modifier has to wait a frame, or Z would go down with control already up.
    Step();
    EXPECT_TRUE(Input::Pressed(Key::Z) && Input::ControlHeld());
    Step();
    EXPECT_FALSE(Input::ControlHeld());
}

TEST_F(Hands, LosingTheFocusLetsGoOfEverything) {
    Post({KeyChange{Key::Space, true}, KeyChange{Key::MouseLeft, true}, FocusLost{}});
    Step();
    EXPECT_EQ(NextTouch().phase, TouchPhase::Cancelled);
    EXPECT_FALSE(Input::Held(Key::Space) || Input::Held(Key::MouseLeft));
}

}  // namespace
