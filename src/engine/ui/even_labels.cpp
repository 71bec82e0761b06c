/*
 * Measures the labels that have text in every late frame and caps all the active ones at the
 * smallest fitted size.
 */
#include "engine/ui/even_labels.h"

#include <algorithm>

#include "engine/ui/interface.h"
#include "engine/ui/label.h"

REGISTER_TYPE(EvenLabels);

void EvenLabels::OnLateFrame() {
    // The fit depends on the boxes, so they must be where this frame leaves them.
    Ui::UpdateLayouts();
    const std::vector<Ref<Label>> labels = Object()->GetComponentsInChildren<Label>();
    float shared = 0;
    for (const Ref<Label>& label : labels) {
        if (label->Text().empty()) continue;
        const float fitted = label->FittedSize();
        // 0 stands for nothing measured yet: 30, 22 and 26 give 30, 22, 22.
        shared = shared == 0 ? fitted : std::min(shared, fitted);
    }
    m_Size = shared;
    for (const Ref<Label>& label : labels) label->SetSizeCap(shared);
}

void EvenLabels::OnDisabled() {
    // Includes switched-off labels, which may still hold a cap.
    for (const Ref<Label>& label : Object()->GetComponentsInChildren<Label>(true)) label->SetSizeCap(0);
    m_Size = 0;
}
