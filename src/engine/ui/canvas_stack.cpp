/*
 * Sorts the live canvases and the world labels into one order from the bottom up, and finds which
 * objects stop the pointer at a screen point. Hits takes a fresh WorldView, has Layers gather and
 * sort what can receive the pointer, then searches the layers from the top down. A canvas that
 * overrides sorting is a layer of its own, so a walk from above must leave it out, or it would be
 * met twice.
 */
#include "engine/ui/canvas_stack.h"

#include <ranges>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/text/world_label.h"
#include "engine/ui/graphic.h"

namespace {

// Sibling indices from below the root down to the object. Compared as vectors, a parent comes
// before what is in it and earlier siblings before later ones: {0, 2} < {0, 2, 1} < {1}.
std::vector<int> PlaceInTree(Ref<SceneObject> object) {
    std::vector<int> place;
    for (; object->Parent(); object = object->Parent()) place.insert(place.begin(), object->SiblingIndex());
    return place;
}

bool StopsPointer(const UiRect::Parts& parts) {
    return parts.selectable || parts.scrollView || (parts.graphic && parts.graphic->blocksPointer);
}

struct HitSearch {
    Vec2 point;
    bool onlyTopmost;
    std::vector<Ref<SceneObject>> hits;

    bool IsDone() const { return onlyTopmost && !hits.empty(); }

    void Visit(SceneObject& object) {
        const UiRect* rect = UiRect::Find(object);
        if (rect) {
            // Returning here leaves out the children too, so one group that lets the pointer
            // through does so for its whole subtree.
            if (rect->parts.group && !rect->parts.group->blocksPointer) return;
            if (rect->parts.canvas && !rect->parts.canvas->receivesPointer) return;
            if (rect->parts.mask && !rect->ContainsScreenPoint(point)) return;
        }
        // Later siblings lie above earlier ones, and children above their parent. Going backwards
        // and testing the object itself last therefore gives the hits topmost first.
        for (SceneObject* child : object.ChildList() | std::views::reverse) {
            if (!IsDone() && !CanvasStack::IsCutOff(*child)) Visit(*child);
        }
        if (!IsDone() && rect && StopsPointer(rect->parts) && rect->ContainsScreenPoint(point)) {
            hits.emplace_back(&object);
        }
    }
};

}  // namespace

WorldView::WorldView() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 half(Screen::Size() / 2.0f, 1);
    // Applied from right to left: clip coordinates from -1 to 1 are scaled by half the screen,
    // then moved by it. On a width of 1920, -1 lands on 0 and 1 on 1920.
    const Mat4 viewport = glm::scale(glm::translate(Mat4(1), half), half);
    m_ToScreen = viewport * camera->ProjectionMatrix() * camera->ViewMatrix();
    m_Rotation = camera->Object()->Rotation();
    m_Eye = camera->Position();
    m_LayerMask = camera->layerMask;
}

bool WorldView::Sees(const SceneObject& object) const {
    // With no main camera the mask stays 0, so nothing is seen.
    return (m_LayerMask >> object.Layer() & 1) != 0 && Distance(object) > 0;
}

float WorldView::Distance(const SceneObject& object) const {
    // Depth along the view direction, not the straight distance; it is negative behind the camera.
    return glm::dot(object.Position() - m_Eye, m_Rotation * kForward);
}

Mat4 WorldView::ToScreen(const SceneObject& object, bool billboard) const {
    if (!billboard) return m_ToScreen;
    const Mat4 turn = glm::mat4_cast(m_Rotation * glm::inverse(object.Rotation()));
    // Read from right to left: the object's position goes to the origin, its own rotation is
    // swapped for the camera's, and it moves back before the projection.
    return glm::translate(glm::translate(m_ToScreen, object.Position()) * turn, -object.Position());
}

GroupEffect GroupEffect::On(const SceneObject* object) {
    GroupEffect effect;
    for (; object; object = object->Parent().Get()) {
        const UiRect* rect = UiRect::Find(*object);
        if (!rect || !rect->parts.group) continue;
        effect.alpha *= rect->parts.group->alpha;
        effect.interactable &= rect->parts.group->interactable;
        effect.blocksPointer &= rect->parts.group->blocksPointer;
    }
    return effect;
}

bool CanvasStack::IsCutOff(const SceneObject& child) {
    if (!child.IsActive()) return true;
    const UiRect* rect = UiRect::Find(child);
    const Canvas* canvas = rect ? rect->parts.canvas : nullptr;
    return canvas && (canvas->overrideSorting || !canvas->IsLive());
}

std::vector<CanvasStack::Layer> CanvasStack::Layers(const WorldView& view, bool forPointer) const {
    std::vector<Layer> layers;
    for (Canvas* canvas : canvases) {
        if (!(canvas->IsRoot() || canvas->overrideSorting) || (forPointer && !canvas->receivesPointer)) continue;
        // The root canvas decides the space and the depth for canvases nested in it, so they sort
        // along with it.
        const Canvas* root = Canvas::RootOf(*canvas->Object());
        const bool onScreen = root->space == CanvasSpace::Screen;
        if (!root->IsLive() || !(onScreen || view.Sees(*root->Object()))) continue;
        layers.push_back(
            {canvas, nullptr, root, onScreen, canvas->sortingOrder, onScreen ? 0 : view.Distance(*root->Object())});
    }
    for (WorldLabel* label : worldLabels) {
        if (forPointer || !view.Sees(*label->Object())) continue;
        layers.push_back({nullptr, label, nullptr, false, label->sortingOrder, view.Distance(*label->Object())});
    }
    std::ranges::stable_sort(layers, [this](const Layer& a, const Layer& b) { return IsBelow(a, b); });
    return layers;
}

bool CanvasStack::IsBelow(const Layer& a, const Layer& b) const {
    if (a.onScreen != b.onScreen) return b.onScreen;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    // A label has no root and so is looked up as the end of the list, which puts it above a listed
    // canvas of equal order and distance.
    if (a.root != b.root) return std::ranges::find(canvases, a.root) < std::ranges::find(canvases, b.root);
    return a.root && PlaceInTree(a.canvas->Object()) < PlaceInTree(b.canvas->Object());
}

std::vector<Ref<SceneObject>> CanvasStack::Hits(Vec2 point, bool onlyTopmost) const {
    HitSearch search{point, onlyTopmost, {}};
    const std::vector<Layer> layers = Layers(WorldView(), true);
    for (const Layer& layer : layers | std::views::reverse) {
        SceneObject& top = *layer.canvas->Object();
        // Visit sees groups from the layer's object downwards; those above it have to be asked
        // about here.
        if (!search.IsDone() && GroupEffect::On(&top).blocksPointer) search.Visit(top);
    }
    return std::move(search.hits);
}
