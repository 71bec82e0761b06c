#pragma once

#include "engine/engine.h"

/// The colours of an amount of souls that the soul-gain modifiers leave alone, raise or lower.
struct SoulPreviewColors {
    Color unchanged, better, worse;

    Color For(int shown, int base) const { return shown > base ? better : shown < base ? worse : unchanged; }
};
