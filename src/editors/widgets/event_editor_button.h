#pragma once

#include "engine/engine.h"

class Button;
class Label;

/// One entry of an editor's list. The list binds its click.
class KM_EventEditorButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& eventID);

    std::string editorContentID;
    Ref<Label> buttonText;
    Ref<Button> button;
};
