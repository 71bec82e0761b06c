#pragma once

#include "engine/engine.h"

class Label;

/// One line of a choice's list of requirements. Its owner sets the text.
class KM_EventEditor_RequirementListElement final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Label> textUI;
};
