#pragma once

#include "engine/engine.h"

/// The widget at that place of a list, shown. Past the end, a copy of the template is appended.
template <class Widget>
Ref<Widget> ShowPooledWidget(std::vector<Ref<Widget>>& pool, int index, Ref<Widget> prefab, Ref<SceneObject> parent) {
    const Ref<Widget> widget = index < Count(pool) ? pool[index] : pool.emplace_back(Instantiate(prefab, parent));
    widget->SetActive(true);
    return widget;
}

template <class Widget>
void HidePooledWidgetsFrom(const std::vector<Ref<Widget>>& pool, int index) {
    for (int i = std::max(index, 0); i < Count(pool); ++i) pool[i]->SetActive(false);
}

/// How many widgets of the list are shown. Lists that hide only from an index on keep them at the start.
template <class Widget>
int CountShownWidgets(const std::vector<Ref<Widget>>& pool) {
    return static_cast<int>(
        std::ranges::count_if(pool, [](const Ref<Widget>& widget) { return widget->IsActiveSelf(); }));
}

/// Takes a widget out of its list and destroys it. Its own button may still be running: it goes at the end of the
/// frame, and out of sight at once.
template <class Widget>
void RemovePooledWidget(std::vector<Ref<Widget>>& pool, Ref<Widget> widget) {
    std::erase(pool, widget);
    widget->SetActive(false);
    Destroy(widget->Object());
}
