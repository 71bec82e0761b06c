#pragma once

#include "engine/ui/ui_rect.h"

/// Has the labels below it read at one size: the largest at which each of them fits, so that a strip of tabs does not
/// shrink one word beside its neighbours. Labels of switched-off children do not count.
class EvenLabels final : public UiComponent {
public:
    void OnLateFrame() override;
    void OnDisabled() override;

    /// What the labels read at now; 0 while there are none.
    float SharedSize() const { return m_Size; }

private:
    float m_Size = 0;
};
