#pragma once

#include "engine/engine.h"

class Button;
class Label;

/// The bar with the sector's number and the surrender and main-menu buttons.
class KM_WorldMapOverlayUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void ModifySectorNumText(int sectorNum);

private:
    Ref<Label> currentSectorNumText;
    Ref<Button> surrenderBtn;
    Ref<Button> back2MainBtn;
};
