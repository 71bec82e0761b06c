#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

/// Goes on a list's holder: shows `note` while the holder has no entry, and hides it once it has one. Active children
/// count as entries, except the note itself and those in `kept` (an add button, a row of controls).
class EmptyNote final : public UiComponent {
public:
    Ref<SceneObject> note;
    std::vector<Ref<SceneObject>> kept;

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    bool IsEmpty() const;
};
