#pragma once

#include "engine/engine.h"

/// A rule for where a spell may strike. Asking it also makes it show its reasons on the map.
class KM_SO_SpellTargeting : public Asset {
public:
    virtual bool IsPointTargetable(const Vec3& hitPoint) = 0;
};
