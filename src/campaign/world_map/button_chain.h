#pragma once

#include "engine/ui/selectable.h"

/// Lets the arrow keys and the pad step up and down through those of the buttons that are shown and interactable.
inline void ChainVertically(std::vector<Ref<Button>> buttons) {
    std::erase_if(buttons,
                  [](const Ref<Button>& button) { return !button->Object()->IsActive() || !button->Interactable(); });
    const auto at = [&](int index) { return index >= 0 && index < Count(buttons) ? buttons[index] : nullptr; };
    for (int i = 0; i < Count(buttons); ++i)
        buttons[i]->navigation = Navigation::Explicit(at(i - 1), at(i + 1), {}, {});
}
