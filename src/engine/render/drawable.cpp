/*
 * Keeps the stage's list of enabled drawables. Each one remembers the slot it was appended to, so
 * leaving normally blanks that slot without a search or a shift, and blanks are squeezed out
 * later.
 */
#include "engine/render/drawable.h"

#include "engine/render/stage.h"

REGISTER_TYPE(SortingGroup);

void Drawable::Describe(Fields& fields) {
    fields("order", order)("depthBias", depthBias);
}

void Drawable::OnEnabled() {
    std::vector<Ref<Drawable>>& drawables = Service<Stage>().drawables;
    m_StagePlace = drawables.size();
    drawables.emplace_back(this);
}

void Drawable::OnDisabled() {
    Stage& stage = Service<Stage>();
    std::vector<Ref<Drawable>>& drawables = stage.drawables;
    const Ref<Drawable> self(this);
    if (m_StagePlace < drawables.size() && drawables[m_StagePlace] == self) {
        drawables[m_StagePlace] = {};
        ++stage.emptyDrawables;
    } else {
        std::erase(drawables, self);
    }
    // Runs once more than half the slots are blank: with 10 slots, at the sixth. Survivors keep
    // their order but move, so their remembered places are renumbered.
    if (stage.emptyDrawables * 2 > drawables.size()) {
        std::erase_if(drawables, [](const Ref<Drawable>& drawable) { return !drawable; });
        stage.emptyDrawables = 0;
        for (size_t place = 0; place < drawables.size(); ++place) {
            drawables[place].Get()->m_StagePlace = place;
        }
    }
}

void SortingGroup::Describe(Fields& fields) {
    fields("order", order);
}
