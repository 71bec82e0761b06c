/*
 * Runs the interface's part of each frame and backs the free functions of namespace Ui, which keep
 * no state of their own and forward to services. BeginFrame fits the screen canvases, then updates
 * pointer and focus. The renderer's overlay callback calls EndFrame and then draws the canvas
 * stack. Point queries flush pending layouts before they test for hits.
 */
#include "engine/ui/ui_system.h"

#include "engine/audio/audio.h"
#include "engine/data/terms.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/focus.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text_field.h"

UiSystem::UiSystem() {
    Service<Renderer>().drawOverlay = [](Batch2D& batch) {
        Service<UiSystem>().EndFrame();
        Service<CanvasStack>().Draw(batch);
    };
}

void UiSystem::BeginFrame() {
    FitCanvases();
    // Each update has its own guard, so an exception in pointer handling is logged and focus still
    // gets its turn.
    Guarded(nullptr, [] { Service<PointerRouter>().Update(); });
    Guarded(nullptr, [] { Service<Focus>().Update(); });
}

void UiSystem::EndFrame() {
    // The language is polled once a frame. A change queues the rectangle of every canvas before
    // the flush below, so the new layout is ready for the drawing that follows.
    if (m_Language != Terms::Language()) {
        m_Language = Terms::Language();
        for (const Canvas* canvas : Service<CanvasStack>().canvases)
            Service<LayoutQueue>().Add(canvas->GetRect(), true);
    }
    Ui::UpdateLayouts();
}

void UiSystem::FitCanvases() {
    for (Canvas* canvas : Service<CanvasStack>().canvases) {
        if (canvas->space == CanvasSpace::Screen) canvas->FitScreen();
    }
}

namespace Ui {

Ref<SceneObject> Selected() {
    return Service<Focus>().Selected();
}

void SetSelected(Ref<SceneObject> object) {
    Service<Focus>().Select(object);
}

void ClearSelection() {
    SetSelected(nullptr);
}

std::vector<Ref<SceneObject>> ObjectsAt(Vec2 point) {
    UpdateLayouts();
    return Service<CanvasStack>().Hits(point, false);
}

static Ref<SceneObject> TopInterfaceObjectAt(Vec2 point) {
    UpdateLayouts();
    const std::vector<Ref<SceneObject>> hits = Service<CanvasStack>().Hits(point, true);
    return hits.empty() ? nullptr : hits.front();
}

Ref<SceneObject> TopObjectAt(Vec2 point) {
    const Ref<SceneObject> top = TopInterfaceObjectAt(point);
    const WorldPicker& picker = Service<UiSystem>().worldPicker;
    // The interface wins over the world: the picker is asked only when no interface object was
    // hit, and without a picker the answer is then null.
    return top || !picker ? top : picker(point);
}

bool IsOverInterface(Vec2 point) {
    const Ref<SceneObject> top = TopInterfaceObjectAt(point);
    // Only the topmost hit counts. If it sits on a canvas of another space the answer is false,
    // though TopObjectAt would return it.
    return top && Canvas::RootOf(*top)->space == CanvasSpace::Screen;
}

bool IsPointerOverInterface() {
    return IsOverInterface(Input::PointerPosition());
}

bool IsTyping() {
    return static_cast<bool>(Service<Focus>().EditedField());
}

void SetWorldPicker(WorldPicker picker) {
    Service<UiSystem>().worldPicker = std::move(picker);
}

void SetSoundSource(Ref<AudioSource> source) {
    Service<UiSystem>().soundSource = source;
}

void UpdateLayouts() {
    Service<LayoutQueue>().Flush();
}

}  // namespace Ui
