/*
 * Tells World when a component is switched or destroyed, so that its hook lists hold no dead
 * component.
 */
#include "engine/world/component.h"

#include "engine/world/world.h"

Component::~Component() {
    if (m_ListedHooks) World::Unhook(*this);
}

std::string Component::Path() const {
    return m_Object->Path() + " (" + Type().Name() + ")";
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    World::RefreshLiveness(*this);
}
