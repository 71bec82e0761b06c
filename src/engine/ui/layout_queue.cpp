/*
 * Collects the outermost layouts that are out of date and later arranges each one's subtree from
 * the top down, finishing all widths before it starts on heights.
 */
#include "engine/ui/layout_queue.h"

#include "engine/ui/layout.h"

void LayoutQueue::Add(UiRect& rect, bool evenWithoutLayout) {
    // Requests made while arranging are dropped, so a layout's own changes cannot queue it again.
    if (m_Arranging || !rect.IsActive()) return;
    UiRect* root = &rect;
    while (const Ref<SceneObject> parent = root->Object()->Parent()) {
        UiRect* above = UiRect::Find(*parent);
        if (!above || !above->parts.layout) break;
        root = above;
    }
    if (root->m_LayoutQueued || !(evenWithoutLayout || root->parts.layout || root->parts.fitter)) return;
    root->m_LayoutQueued = true;
    m_Roots.emplace_back(root);
}

void LayoutQueue::Rebuild(UiRect& root) {
    m_Arranging = true;
    Guarded(&root, [&] {
        for (const int axis : {0, 1}) Arrange(*root.Object(), axis);
    });
    m_Arranging = false;
}

void LayoutQueue::Flush() {
    for (const Ref<UiRect>& root : m_Roots) {
        if (root && root->m_LayoutQueued) Rebuild(*root);
    }
    m_Roots.clear();
}

void LayoutQueue::Arrange(const SceneObject& object, int axis) {
    if (UiRect* rect = UiRect::Find(object)) {
        // Lets a flush skip a queued root that an earlier rebuild has already covered.
        rect->m_LayoutQueued = false;
        // The fitter goes first, because the layout places its children within the size this sets.
        if (rect->parts.fitter) rect->parts.fitter->Arrange(axis);
        if (rect->parts.layout) rect->parts.layout->Arrange(axis);
    }
    for (const SceneObject* child : object.ChildList()) {
        if (child->IsActive()) Arrange(*child, axis);
    }
}
