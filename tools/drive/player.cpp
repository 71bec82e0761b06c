/*
 * Drives the game from outside: finds objects by path, waits for them frame by frame and posts
 * input events as a finger, mouse or keyboard would. Waiting is built on WaitUntil, which steps
 * the application by a fixed frame between checks. A tap by path first waits until a point of the
 * object rests and answers to hit testing, then sends the touch through Deliver, which steps until
 * the input queue is empty. The lookups only read the world, while waiting, input and pictures
 * move the game's time on.
 */
#include "drive/player.h"

#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"

namespace {

/// One step of a path. Scripts name a label by its English text; in another language that label shows the
/// translation of the term, so every translation of a term with that English text matches too.
struct PathStep {
    explicit PathStep(std::string_view step) : pattern(step) {
        if (!pattern.starts_with('=')) return;
        const std::string english(pattern.substr(1));
        texts.push_back(english);
        const std::string& language = Terms::Language();
        if (language == Terms::kBaseLanguage) return;
        // Looks through all the keys, since several terms may share one English text and be
        // translated differently.
        for (const std::string& key : Terms::Keys())
            if (*Terms::Find(key, Terms::kBaseLanguage) == english)
                if (const std::string* translated = Terms::Find(key, language)) texts.push_back(*translated);
    }

    // A label must match as a whole, a name ending in "*" by its beginning, and any other name
    // exactly. A lone "*" matches every name.
    bool Matches(const SceneObject& object) const {
        if (pattern.starts_with('=')) {
            const Ref<Label> label = object.GetComponent<Label>();
            return label && std::ranges::count(texts, label->Text()) > 0;
        }
        if (pattern.ends_with('*')) return object.Name().starts_with(pattern.substr(0, pattern.size() - 1));
        return object.Name() == pattern;
    }

    // Only a view, so the string given to the constructor must outlive the step.
    std::string_view pattern;
    std::vector<std::string> texts;
};

// Walks depth first, a parent before its children, which sets the order that an index in a path
// counts in. An object left out takes all that is below it along.
void Gather(const std::vector<SceneObject*>& objects, const PathStep& step, std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        if (!object->IsActive() || object->IsDoomed()) continue;
        // Starting points may lie inside one another: for "A/B" with one A inside another, a B in
        // the inner one is met twice but must count once.
        if (step.Matches(*object) && !std::ranges::count(found, object)) found.push_back(object);
        Gather(object->ChildList(), step, found);
    }
}

// An object without a rectangle of its own gets a box of 80 by 80 around the point where the main
// camera sees it.
Rect ScreenRectOf(const SceneObject& object) {
    if (const UiRect* rect = UiRect::Find(object)) return rect->ScreenRect();
    constexpr float kReach = 40;
    const Vec3 point = Camera::Main()->WorldToScreenPoint(object.Position());
    return {point.x - kReach, point.y - kReach, 2 * kReach, 2 * kReach};
}

std::string WhyUnreachable(Ref<SceneObject> object) {
    if (!object) return "there is no such active object";
    const Ref<Selectable> control = object->GetComponentInParent<Selectable>();
    if (control && !control->Interactable()) return object->Path() + " is disabled";
    const Ref<SceneObject> top = Ui::TopObjectAt(ScreenRectOf(*object).Center());
    return object->Path() + (top ? " is moving, or covered by " + top->Path() : " is off screen or takes no touches");
}

void DumpInto(std::string& out, const SceneObject& object, int depth) {
    if (!object.IsActive()) return;
    const UiRect* rect = UiRect::Find(object);
    if (rect) {
        const Rect box = rect->ScreenRect();
        // The empty text padded to `depth` indents by one space a level.
        out += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", depth, object.Name(), box.x, box.y, box.width,
                           box.height);
        if (const Ref<Selectable> control = object.GetComponent<Selectable>()) {
            out += fmt::format(" <{}{}>", control->Type().Name(), control->Interactable() ? "" : ", disabled");
        }
        if (const Ref<Label> label = object.GetComponent<Label>()) {
            out += " \"" + ReplaceAll(label->Text(), "\n", "\\n") + '"';
            // A text that had to shrink says how far, since shrunk words are what a look over the screens hunts for.
            if (const float size = label->Layout().fontSize; size < label->FontSize())
                out += fmt::format(" {:.1f} px", size);
        }
        out += '\n';
    }
    // An object without a rectangle prints no line, so its children keep its depth.
    for (const SceneObject* child : object.ChildList()) DumpInto(out, *child, depth + (rect ? 1 : 0));
}

}  // namespace

void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_Application.Step(kFrame);
}

void Player::Wait(float seconds) {
    Step(RoundToInt(seconds / kFrame));
}

// Checks before the first step, so a condition that already holds costs no frame, and once more
// after the last. The limit counts frames of kFrame: one second allows 60 steps and 61 checks.
bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Player::Await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!WaitUntil(condition, seconds)) throw Stall("waited in vain for " + what);
}

Ref<SceneObject> Player::AwaitObject(const std::string& path, float seconds) {
    Await(
        path, [&] { return static_cast<bool>(Find(path)); }, seconds);
    return Find(path);
}

void Player::AwaitScene(const std::string& name, float seconds) {
    Await(
        "the scene " + name, [&] { return Scenes::ActiveName() == name; }, seconds);
}

// Each step of the path searches at any depth below the matches of the step before, so a step
// without a match leaves nothing for the later ones.
std::vector<Ref<SceneObject>> Player::FindAll(const std::string& path) {
    std::vector<SceneObject*> found;
    bool isFirst = true;
    for (std::string step : Split(path, '/')) {
        std::optional<int> index;
        if (const size_t open = step.rfind('['); open != step.npos && step.ends_with(']')) {
            // For "Card[2]" the bracket is at 4 of 7 characters, so one character from 5 on is
            // read. If that is no number, the brackets stay part of the name.
            index = ParseInt(step.substr(open + 1, step.size() - open - 2));
            if (index) step.erase(open);
        }
        std::vector<SceneObject*> next;
        // Made after the index is cut off, because it keeps a view of `step`.
        const PathStep matcher(step);
        if (std::exchange(isFirst, false)) Gather(World::Roots(), matcher, next);
        for (const SceneObject* object : found) Gather(object->ChildList(), matcher, next);
        // The index counts through the matches under all parents together, from zero; one out of
        // range gives no match.
        if (index) next = *index >= 0 && *index < Count(next) ? std::vector{next[*index]} : std::vector<SceneObject*>();
        found = std::move(next);
    }
    return {found.begin(), found.end()};
}

Ref<SceneObject> Player::Find(const std::string& path) {
    const std::vector<Ref<SceneObject>> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

// Tries nine points of the box, the centre first, so an object that is partly covered can still be
// touched. A box of 100 by 40 at the origin is tried at (50, 20), (20, 20), (80, 20) and then in
// the rows at 32 and 8.
std::optional<Vec2> Player::ReachablePoint(Ref<SceneObject> object) {
    if (!object || !object->IsActive()) return std::nullopt;
    const Ref<Selectable> control = object->GetComponentInParent<Selectable>();
    if (control && !control->Interactable()) return std::nullopt;
    const Rect box = ScreenRectOf(*object);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (const float y : {0.5f, 0.8f, 0.2f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = box.Min() + box.Size() * Vec2(x, y);
            const Ref<SceneObject> top = screen.Contains(point) ? Ui::TopObjectAt(point) : nullptr;
            // A hit on another part of the same control counts too, as when a button's own surface
            // lies over its label.
            if (top && (top->IsInside(*object) || (control && top->GetComponentInParent<Selectable>() == control)))
                return point;
        }
    }
    return std::nullopt;
}

Vec2 Player::AwaitReachable(const std::string& path, float seconds) {
    const std::optional<Vec2> point = WaitUntilReachable([&] { return FindAll(path); }, seconds);
    if (!point) throw Stall("cannot touch " + path + ": " + WhyUnreachable(Find(path)));
    return *point;
}

std::optional<Vec2> Player::WaitUntilReachable(const std::function<std::vector<Ref<SceneObject>>()>& find,
                                               float seconds) {
    constexpr float kRestingPixels = 1;
    std::optional<Vec2> point;
    // At rest means that two checks in a row, one frame apart, found points at most a pixel from
    // each other. The first check has nothing to compare with, so at least one frame passes. The
    // objects are looked up again each time, as they may come and go meanwhile.
    const auto isAtRest = [&] {
        // Emptying the point makes a frame without a reachable one start the comparison over.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        const std::vector<Ref<SceneObject>> objects = find();
        for (const Ref<SceneObject>& object : objects) {
            if (!point) point = ReachablePoint(object);
        }
        if (!point && !objects.empty()) ScrollTowards(objects.front());
        return point && before && glm::distance(*point, *before) <= kRestingPixels;
    };
    return WaitUntil(isAtRest, seconds) ? point : std::nullopt;
}

void Player::ScrollTowards(Ref<SceneObject> object) {
    const Ref<ScrollView> view = object ? object->GetComponentInParent<ScrollView>() : nullptr;
    if (!view) return;
    const Rect window = ScreenRectOf(*view->Object());
    const Vec2 target = ScreenRectOf(*object).Center();
    // How far the target lies outside the middle three fifths of the window, zero within them. In
    // a window from 0 to 500 a target at 700 is clamped to 400, which leaves 300.
    const Vec2 beyond =
        target - glm::clamp(target, window.Min() + window.Size() * 0.2f, window.Max() - window.Size() * 0.2f);
    if (beyond == Vec2(0)) return;
    // The pointer goes over the view first so that the wheel turns there. Both events are only
    // posted; the next step of the wait takes them in.
    Input::Post(InputEvents::MouseMove{window.Center()});
    // One notch a call, by direction alone. Height goes first, and sideways distance counts, with
    // its sign turned, only when the height is right.
    Input::Post(InputEvents::Wheel{{0, beyond.y != 0 ? glm::sign(beyond.y) : -glm::sign(beyond.x)}});
}

// Steps at least once and until the queue is empty, so events posted earlier have been taken in on
// return as well.
void Player::Deliver(InputEvent event) {
    Input::Post(std::move(event));
    do {
        Step();
    } while (Input::HasQueuedEvents());
}

void Player::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Player::Press(Vec2 point) {
    Deliver(InputEvents::Finger{0, TouchPhase::Began, point});
}

// Starts from where the pointer is, so Press comes first. The last of the steps lands exactly on
// the point.
void Player::MoveTo(Vec2 point, int frames) {
    const Vec2 from = Input::PointerPosition();
    for (int i = 1; i <= frames; ++i) {
        Deliver(InputEvents::Finger{0, TouchPhase::Moved, Lerp(from, point, static_cast<float>(i) / frames)});
    }
}

void Player::Release() {
    Deliver(InputEvents::Finger{0, TouchPhase::Ended, Input::PointerPosition()});
    Step();
}

void Player::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Step(2);
    Release();
}

// Two deliveries, so that at least one frame runs with the key down.
void Player::PressKey(Key key) {
    Deliver(InputEvents::KeyChange{key, true});
    Deliver(InputEvents::KeyChange{key, false});
}

void Player::HoldKey(Key key, bool down) {
    Deliver(InputEvents::KeyChange{key, down});
}

void Player::RightTapAt(Vec2 point) {
    Deliver(InputEvents::MouseMove{point});
    Deliver(InputEvents::KeyChange{Key::MouseRight, true});
    Deliver(InputEvents::KeyChange{Key::MouseRight, false});
}

void Player::Type(const std::string& text) {
    Deliver(InputEvents::Text{text});
}

void Player::Fill(const std::string& path, const std::string& text) {
    Tap(path);
    // Posted without a step, Control is taken in together with the A that follows. Its release is
    // queued ahead of Backspace, which then comes as a plain key and clears the selected text.
    Input::Post(InputEvents::KeyChange{Key::LeftControl, true});
    PressKey(Key::A);
    Input::Post(InputEvents::KeyChange{Key::LeftControl, false});
    PressKey(Key::Backspace);
    Type(text);
}

std::string Player::TextOf(Ref<SceneObject> object) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : object->GetComponentsInChildren<Label>()) texts.push_back(label->Text());
    return Join(texts, "\n");
}

std::string Player::Dump(Ref<SceneObject> root) {
    std::string out;
    for (const SceneObject* object : root ? std::vector{root.Get()} : World::Roots()) DumpInto(out, *object, 0);
    return out;
}

void Player::DrawFrame() {
    m_Application.Step(kFrame, true);
    Service<Renderer>().Finish();
}

// Moves the game on by a frame of its own. An empty picture is not written and throws just as a
// failed write does.
void Player::SavePicture(const std::string& file) {
    // Previews are drawn only once they have been shown, so the first frame lacks them.
    DrawFrame();
    const Pixels pixels = Service<Renderer>().Screenshot();
    if (pixels.data.empty() || !Files::Write(file, EncodePng(pixels)))
        throw std::runtime_error("cannot take the picture " + file);
}
