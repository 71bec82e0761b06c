/*
 * Declares a mark that its owner configures with a level and two actions.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Image;
class Selectable;

/// The mark on a commander's level bar for what one level unlocks.
class KM_LevelUpRewardsIconScript final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    // No pointer events are asked for; the two actions below run from OnSelect and OnDeselect.
    unsigned Interests() const override { return 0; }
    void OnSelect() override;
    void OnDeselect() override;

    int Level() const { return m_Level; }
    void SetLevel(int level) { m_Level = level; }
    void ShowUnlockedIcon();
    void HideUnlockedIcon();

    Ref<Selectable> selectableComp;
    // Either action may stay empty, as both are tested before they are called.
    Action _mouseEnterAction;
    Action _mouseExitAction;

private:
    int m_Level = 0;
    Ref<Image> unlockedIconImage;
    Ref<SceneObject> highlighterObject;
};
