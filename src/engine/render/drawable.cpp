#include "engine/render/drawable.h"

#include "engine/render/stage.h"

REGISTER_TYPE(SortingGroup);

void Drawable::Describe(Fields& fields) {
    fields("order", order)("depthBias", depthBias);
}

void Drawable::OnEnabled() {
    Service<Stage>().drawables.emplace_back(this);
}

void Drawable::OnDisabled() {
    std::erase(Service<Stage>().drawables, Ref<Drawable>(this));
}

void SortingGroup::Describe(Fields& fields) {
    fields("order", order);
}
