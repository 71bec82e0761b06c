#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

/// A canvas on a screen of half the reference size, and a mouse and keys to work it with.
class UiTest : public EngineTest {
protected:
    UiTest() { options.size = {960, 540}; }

    /// `children` is the inside of a JSON list of nodes.
    void Show(const std::string& children) {
        canvas =
            Make((R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [)" + children + "] }").c_str());
        Step();
    }
    template <class T = UiRect>
    Ref<T> At(std::string_view path) {
        return canvas->FindDeep(path)->GetComponent<T>();
    }
    Vec2 CenterOf(std::string_view path) { return At(path)->ScreenRect().Center(); }

    void MoveTo(Vec2 point) { Post(InputEvents::MouseMove{point}); }
    void Hold(Key key, bool down) { Post(InputEvents::KeyChange{key, down}); }
    void Hit(Key key) {
        Hold(key, true);
        Hold(key, false);
    }
    void Click(Vec2 point) {
        MoveTo(point);
        Hit(Key::MouseLeft);
    }
    void Click(std::string_view path) { Click(CenterOf(path)); }
    void Drag(Vec2 from, Vec2 to) {
        MoveTo(from);
        Hold(Key::MouseLeft, true);
        MoveTo((from + to) / 2.0f);
        MoveTo(to);
        Hold(Key::MouseLeft, false);
    }
    void Post(InputEvent event) {
        Input::Post(std::move(event));
        Step();
    }
    /// A listener that writes a word to `heard`.
    auto Note(std::string word) {
        return [this, word](auto&&...) { heard.push_back(word); };
    }

    Ref<SceneObject> canvas;
    std::vector<std::string> heard;
};
