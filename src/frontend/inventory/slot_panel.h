#pragma once

#include "engine/engine.h"

class ScrollView;

/// The scroll view of a screen of cards, and the parents of its card and relic widgets.
class KM_SlotPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> deckGroup;
    Ref<SceneObject> relicGroup;
    Ref<ScrollView> scrollRect;
};
