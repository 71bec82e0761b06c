#include "engine/world/component.h"

#include "engine/world/world.h"

std::string Component::Path() const {
    return m_Object->Path() + " (" + Type().Name() + ")";
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    World::RefreshLiveness(*this);
}
