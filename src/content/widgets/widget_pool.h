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
