#pragma once

/// The souls that a gain of `amount` gives once the modifiers of both sides have acted: 0 to 10000.
int ApplySoulGainModifiers(int amount);
