/*
 * Fits root screen canvases to the window and keeps track of which canvas is outermost. Creation
 * and each change of parent settle m_IsRoot, which FitScreen relies on; enabling and disabling
 * enter the canvas in the shared CanvasStack and take it out.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas_stack.h"

REGISTER_TYPE(Canvas);
REGISTER_TYPE(UiGroup);
REGISTER_TYPE(Mask);

void Canvas::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("space", space)("referenceSize", referenceSize)("matchWidthOrHeight", matchWidthOrHeight);
    fields("sortingOrder", sortingOrder)("overrideSorting", overrideSorting)("receivesPointer", receivesPointer);
    fields("billboard", billboard);
}

void Canvas::OnCreated() {
    // Must come before RootOf, which finds canvases through this pointer and would otherwise miss
    // this one.
    GetRect().parts.canvas = this;
    m_IsRoot = RootOf(*Object()) == this;
    FitScreen();
}

void Canvas::OnEnabled() {
    FitScreen();
    Service<CanvasStack>().canvases.push_back(this);
}

void Canvas::OnDisabled() {
    std::erase(Service<CanvasStack>().canvases, this);
}

void Canvas::OnParentChanged() {
    const bool wasRoot = std::exchange(m_IsRoot, RootOf(*Object()) == this);
    if (wasRoot && !m_IsRoot && space == CanvasSpace::Screen) {
        // The new root's scale already reaches this canvas through its parents, so its own would
        // scale the content twice.
        Object()->SetLocalScale(Vec3(1));
        GetRect().StretchToParent();
    }
    FitScreen();
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const UiRect* rect = UiRect::Find(*at);
        if (rect && rect->parts.canvas) root = rect->parts.canvas;
    }
    return root;
}

float Canvas::ScaleFactor() const {
    if (const Canvas* root = m_IsRoot ? nullptr : RootOf(*Object()); root && root != this) return root->ScaleFactor();
    // At least one pixel, since FitScreen divides by the scale. A 2560 by 1080 window with the
    // default reference gives ratios of 1.33 and 1: negative picks 1, and 0.5 gives about 1.15.
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / referenceSize;
    if (matchWidthOrHeight < 0) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Canvas::FitScreen() {
    if (!m_IsRoot || space != CanvasSpace::Screen) return;
    const float scale = ScaleFactor();
    UiRect& rect = GetRect();
    if (Object()->LocalScale() != Vec3(scale)) Object()->SetLocalScale(Vec3(scale));
    rect.SetSizeDelta(Screen::Size() / scale);
    // World units of a screen canvas are pixels, which is why WorldToScreen can return the
    // identity for it.
    const Vec3 pivot(Screen::Size() * rect.Pivot(), 0);
    if (Position() != pivot) SetPosition(pivot);
}

Mat4 Canvas::WorldToScreen() const {
    return space == CanvasSpace::Screen ? Mat4(1) : WorldView().ToScreen(*Object(), billboard);
}

void UiGroup::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("alpha", alpha)("interactable", interactable)("blocksPointer", blocksPointer);
}
