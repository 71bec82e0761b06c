#pragma once

#include "engine/engine.h"

/// Something that the player's profile must have reached before a commander is unlocked.
class KM_SO_GlobalDataRequirement : public Asset {
public:
    virtual bool CheckRequirement() const { return true; }
    virtual std::string GetRequirementText() const { return {}; }
};
