/*
 * Turns keys and the pad into moves of one selection, and sends submits to it. Update gives Tab
 * the first say, then a text field being edited, and then arrows, stick and submit. A step goes to
 * the selected control first, and moves on by position or by explicit neighbours if the control
 * does not use it. Controls that something covers are neither steered to by position or order nor
 * sent a submit.
 */
#include "engine/ui/focus.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace {

constexpr float kStickThreshold = 0.6f;
constexpr double kStickRepeatSeconds = 0.25;

struct Arrow {
    Key key;
    Key padKey;
    Vec2 direction;
    Ref<Selectable> Navigation::*neighbour;
};
const Arrow kArrows[] = {{Key::Up, Key::PadUp, {0, 1}, &Navigation::up},
                         {Key::Down, Key::PadDown, {0, -1}, &Navigation::down},
                         {Key::Left, Key::PadLeft, {-1, 0}, &Navigation::left},
                         {Key::Right, Key::PadRight, {1, 0}, &Navigation::right}};

/// Keys must not reach what a window covers. Something scrolled out of sight counts as its scroll view does.
bool IsUncovered(const SceneObject& object) {
    const Ref<ScrollView> view = object.GetComponentInParent<ScrollView>();
    // An item scrolled out of view has its centre outside the visible part, where the test would
    // hit something else; the scroll view stands in for it.
    const SceneObject& tested = view ? *view->Object() : object;
    const UiRect* rect = UiRect::Find(tested);
    if (!rect) return true;
    const Ref<SceneObject> top = Ui::TopObjectAt(rect->ScreenRect().Center());
    // What lies on top may be a part of the control, such as its label.
    return top && top->IsInside(tested);
}

bool IsCandidate(const Selectable& control) {
    return control.navigation.mode != NavigationMode::None && control.AcceptsInput();
}

bool PadSteers() {
    return std::ranges::none_of(kArrows, [](const Arrow& arrow) { return Input::Typed(arrow.key); });
}

}  // namespace

void Focus::Select(Ref<SceneObject> object) {
    if (object == m_Selected) return;
    const Ref<SceneObject> before = std::exchange(m_Selected, object);
    SendToHandlers(before, &PointerHandler::OnDeselect);
    // The handler of OnDeselect may have selected something else in the meantime; then this object
    // is no longer the selection and must not be told that it is.
    if (m_Selected == object) SendToHandlers(object, &PointerHandler::OnSelect);
}

Ref<Selectable> Focus::Current() const {
    const UiRect* rect = m_Selected ? UiRect::Find(*m_Selected) : nullptr;
    return rect ? rect->parts.selectable : nullptr;
}

Ref<TextField> Focus::EditedField() const {
    const Ref<TextField> field = Current().As<TextField>();
    return field && field->IsEditing() ? field : nullptr;
}

void Focus::OnPress(Ref<SceneObject> hit) {
    m_Steering = false;
    if (m_Selected && !(hit && hit->IsInside(*m_Selected))) Select(nullptr);
}

void Focus::Update() {
    // Tab is read before the edited field, so it can leave the field; the other keys go to the
    // field alone and neither step nor submit.
    if (Input::Typed(Key::Tab)) return SteerTo(NextInOrder());
    if (const Ref<TextField> field = EditedField()) return field->ReadKeys();
    if (const Vec2 direction = ReadStep(); direction != Vec2(0)) Step(direction);
    const bool submits = Input::Pressed(Key::Return) || Input::Pressed(Key::PadSouth);
    if (submits && m_Selected && IsUncovered(*m_Selected)) SendToHandlers(m_Selected, &PointerHandler::OnSubmit);
}

Vec2 Focus::ReadStep() {
    const Vec2 stick(Input::Axis(PadAxis::LeftX), Input::Axis(PadAxis::LeftY));
    // Letting the stick go ends the wait, so a new push counts at once, while a held one repeats
    // every quarter of a second.
    if (glm::length(stick) < kStickThreshold) m_StickRestsUntil = 0;
    for (const Arrow& arrow : kArrows) {
        if (Input::Typed(arrow.key) || Input::Typed(arrow.padKey)) return arrow.direction;
        // A stick at (0.7, 0.7) reaches the threshold for both up and right, and up wins as it
        // comes first in the table. At (0.5, 0.5) it reaches neither, yet is not at rest.
        if (glm::dot(stick, arrow.direction) >= kStickThreshold && Time::RealNow() >= m_StickRestsUntil) {
            m_StickRestsUntil = Time::RealNow() + kStickRepeatSeconds;
            return arrow.direction;
        }
    }
    return Vec2(0);
}

void Focus::Step(Vec2 direction) {
    const Ref<Selectable> current = Current();
    if (!current || !IsUncovered(*m_Selected)) {
        // The arrow keys may be panning a camera, so only the pad (and Tab) picks up a selection.
        if (PadSteers()) SteerTo(NextInOrder());
        return;
    }
    m_Steering = true;
    // OnMove returns true when the control used the step itself. It may also have destroyed the
    // control, hence the second look at the reference.
    if ((current->AcceptsInput() && current->OnMove(direction)) || !current) return;
    if (current->navigation.mode == NavigationMode::Automatic) {
        SteerTo(Nearest(*current, direction));
    } else if (current->navigation.mode == NavigationMode::Explicit) {
        // The direction came from this same table in ReadStep, so the search finds its entry.
        SteerTo(current->navigation.*std::ranges::find(kArrows, direction, &Arrow::direction)->neighbour);
    }
}

void Focus::SteerTo(Ref<Selectable> control) {
    if (!control || !control->IsLive()) return;
    m_Steering = true;
    const Ref<ScrollView> view = control->GetComponentInParent<ScrollView>();
    // Parts of the view outside its content do not scroll, so there is nothing to bring into sight
    // for them.
    if (view && view->content && control->Object()->IsInside(*view->content->Object())) {
        view->ScrollIntoView(control->GetRect());
    }
    control->Select();
}

Ref<Selectable> Focus::Nearest(const Selectable& from, Vec2 direction) const {
    constexpr float kSidewaysPenalty = 2;
    const Vec2 origin = from.GetRect().ScreenRect().Center();
    Selectable* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Selectable* control : controls) {
        const Vec2 offset = control->GetRect().ScreenRect().Center() - origin;
        const float ahead = glm::dot(offset, direction);
        // Distance to the side counts double. Going right, a control at (100, 0) costs 100 and one
        // at (60, 30) costs 60 + 2 * 30 = 120, so the first wins though it is farther away.
        const float cost = ahead + kSidewaysPenalty * glm::length(offset - direction * ahead);
        // Needing at least one pixel ahead also rules out the control itself. IsUncovered comes
        // last because it searches for the top object.
        if (ahead < 1 || cost >= bestCost || !IsCandidate(*control) || !IsUncovered(*control->Object())) continue;
        best = control;
        bestCost = cost;
    }
    return best;
}

Ref<Selectable> Focus::NextInOrder() const {
    std::vector<Selectable*> order = controls;
    const auto current = std::ranges::find(order, Current().Get());
    // Puts the current control last: from B, the order A B C D becomes C D A B. The search thus
    // wraps round, and returns to B if no other control will do.
    if (current != order.end()) std::ranges::rotate(order, current + 1);
    const auto next = std::ranges::find_if(
        order, [](const Selectable* control) { return IsCandidate(*control) && IsUncovered(*control->Object()); });
    return next == order.end() ? nullptr : *next;
}
