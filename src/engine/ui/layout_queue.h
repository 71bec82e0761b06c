#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

/// The subtrees whose layouts are out of date. Reached through `Service<LayoutQueue>()`.
class LayoutQueue {
public:
    /// Queues the outermost layout that depends on the rectangle; with `evenWithoutLayout`, at least its own subtree.
    void Add(UiRect& rect, bool evenWithoutLayout);
    void Rebuild(UiRect& root);
    void Flush();

private:
    static void Arrange(const SceneObject& object, int axis);

    std::vector<Ref<UiRect>> m_Roots;
    bool m_Arranging = false;
};
