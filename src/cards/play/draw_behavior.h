#pragma once

#include "engine/engine.h"

class KM_CardsManager;

/// A commander's rule for whether a played card is replaced.
class KM_SO_DrawBehavior : public Asset {
public:
    virtual void DrawCard(KM_CardsManager& manager) = 0;
};
