#pragma once

#include "engine/engine.h"

/// The campfire: the player rests, gathers souls, scavenges a relic, or upgrades or destroys a card.
class KM_RestUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void StartResting();
    /// Finishes the node and destroys the window.
    void FinishResting();
};
