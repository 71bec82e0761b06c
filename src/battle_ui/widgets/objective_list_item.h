#pragma once

#include "engine/engine.h"

class Image;
class Label;

/// One objective in the world map's scouting window.
class KM_ObjectiveListItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateText(const std::string& text);

    Ref<Image> objectiveIcon;
    Ref<Label> objectiveText;
};
