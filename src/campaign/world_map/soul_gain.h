#pragma once

class KM_SO_GlobalStatsMod;

/// The souls that a gain of `amount` gives once the modifiers of both sides have acted: 0 to 10000.
/// The base comes first in the sum, then the two increases; every souls preview asks this same rule.
int ApplySoulGainModifiers(int amount, const KM_SO_GlobalStatsMod& player, const KM_SO_GlobalStatsMod& enemy);

/// The same, with the two hubs of the running game.
int ApplySoulGainModifiers(int amount);
