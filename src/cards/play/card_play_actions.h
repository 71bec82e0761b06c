#pragma once

#include "engine/engine.h"

/// The steps of playing one card, bound by the cards manager when it is drawn and run by the card's widget.
struct KM_CardPlayActions {
    /// Whether the card is still in the hand and affordable: asked when a queued play gets its turn.
    std::function<bool()> canPlay;
    std::function<void()> payUsageCost;
    std::function<void()> discardCard;
    std::function<void()> drawCard;
    /// One activation, at the point where the card was released.
    std::function<void(const Vec3&)> activateCard;
    std::function<void()> activateCardEffects;
};
