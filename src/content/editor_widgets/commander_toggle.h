/*
 * Leaves the toggle, its label and the assigned commander open to the code that uses the widget.
 */
#pragma once

#include "engine/engine.h"

class KM_SO_CommanderData;
class Label;
class Toggle;

/// A toggle that stands for one commander.
class KM_GameEditor_CommanderToggle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(KM_SO_CommanderData* commanderData);

    Ref<Label> toggleNameText;
    Ref<Toggle> toggle;
    // Null until Init.
    KM_SO_CommanderData* assignedCommanderData = nullptr;
};
