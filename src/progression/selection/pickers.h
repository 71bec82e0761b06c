#pragma once

#include "engine/engine.h"

class KM_RelicIconScript;
class KM_SO_RelicData;

/// One step forward or back among `count` choices, round the ends.
inline int CycleIndex(int index, int step, int count) {
    return count > 0 ? (index + step + count) % count : 0;
}

void HideAllTooltips();
void ShowRelicWithTooltip(Ref<KM_RelicIconScript> icon, KM_SO_RelicData* relic);
