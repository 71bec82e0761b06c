#pragma once

#include "engine/engine.h"

class KM_Inventory_SquadDetailUI;
class KM_SO_CardData;

/// One panel of details: a card's figures and artwork, over a row of the card and all that it summons or generates.
class KM_ItemDetailInfoUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Rebuilds the row and shows the card. The action runs when the card's own preview is clicked.
    void AssignCardToPreview(KM_SO_CardData* cardData, Action previewButtonClickAction = {});
    /// Gives back the unit previews of the row.
    void DeactivateUnitPreviewButtonModel();
    void SetPreviewButtonListNavigation();
    void SetPreviewCardInteractables(bool interactable);
    void NullSelectedCard();

    /// An empty action hides the button.
    void AssignActionToCommandButton(Action commandButtonAction);
    void AssignActionToFullDetailButton(Action fullDetailButtonAction);
    /// Runs when the card that is already selected is clicked again.
    void AssignActionToHighlightedButtonClicked(Action action);
    void ChangeCommandButtonText(const std::string& commandTextString);
    void SetInteractable(bool status);

    void ToggleSquadDetailInfo(bool visible);
    void ToggleSpellDetailInfo(bool visible);
    void ToggleUtilityDetailInfo(bool visible);
    void ToggleRelicDetailInfo(bool visible);
    /// Colours a squad's figures against those of the card that it evolves from.
    void ToggleCompareUpgrades(bool compare);
    void HideImages();

    /// Both slide only a panel whose pivot lies on its left or right edge.
    void MoveToCenter();
    void MoveOutsideScreen();

    Ref<KM_Inventory_SquadDetailUI> SquadCardDetailUI() const { return m_SquadCardDetailUI; }

private:
    Ref<KM_Inventory_SquadDetailUI> m_SquadCardDetailUI;
};
