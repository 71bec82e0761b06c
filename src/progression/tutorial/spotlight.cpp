/*
 * Draws chosen objects above a mask by changing their canvases' sorting, and remembers the old
 * settings for the way back.
 */
#include "progression/tutorial/spotlight.h"

#include "engine/ui/canvas.h"

void Spotlight::Lift(Ref<SceneObject> object, const SceneObject& mask) {
    const Ref<Canvas> canvas = object->GetOrAddComponent<Canvas>();
    m_Lifted.push_back({canvas, canvas->overrideSorting, canvas->sortingOrder});
    canvas->overrideSorting = true;
    canvas->sortingOrder = mask.GetComponent<Canvas>()->sortingOrder + 1;
}

void Spotlight::Lower() {
    // Newest first: an object lifted twice gets its original values back last.
    for (; !m_Lifted.empty(); m_Lifted.pop_back()) {
        const Lifted& lifted = m_Lifted.back();
        if (!lifted.canvas) continue;
        lifted.canvas->overrideSorting = lifted.overrideSorting;
        lifted.canvas->sortingOrder = lifted.sortingOrder;
    }
}
