#pragma once

#include "battle_ui/widgets/card_widgets.h"
#include "engine/engine.h"

class Button;
class KM_Inventory_CardDetailUI;
class KM_Inventory_RelicDetailUI;
class KM_Inventory_SquadDetailUI;
class KM_SO_CardData;
class KM_SO_RelicData;
class Label;
class UiRect;

/// One panel of details: a card's figures and artwork, over a row of the card and all that it summons or generates.
class KM_ItemDetailInfoUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Rebuilds the row and shows the card. The action runs when the card's own preview is clicked.
    void AssignCardToPreview(KM_SO_CardData* cardData, Action previewButtonClickAction = {});
    /// Shows a relic, which has no row.
    void ShowRelic(KM_SO_RelicData* relicData);
    /// Gives back the unit previews of the row.
    void DeactivateUnitPreviewButtonModel();
    void SetPreviewButtonListNavigation();
    void SetPreviewCardInteractables(bool interactable);
    void NullSelectedCard();
    /// Gives the input focus to the selected card, if there is one.
    void FocusSelectedCard();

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
    void ClearPreviews();
    /// Adds the card and then, depth first, what it leads to. `path` holds the cards that led to it.
    void AddPreview(KM_SO_CardData* card, Action clickAction, std::vector<KM_SO_CardData*> path);
    void ShowStats(KM_SO_CardData* card);
    void ShowOnlySubPanel(Ref<Component> shown);
    void SelectCard(Ref<KM_ItemInventoryButton> selectedPreviewButton);
    void Slide(float leftPivotedX, float rightPivotedX, bool leaving);

    Ref<UiRect> previewButtonHolder;
    CardWidgetSet m_PreviewPrefabs;
    std::vector<Ref<KM_ItemInventoryButton>> previewButtonList;
    Ref<KM_Inventory_SquadDetailUI> m_SquadCardDetailUI;
    Ref<KM_Inventory_CardDetailUI> m_SpellCardDetailUI;
    Ref<KM_Inventory_CardDetailUI> m_UtilityCardDetailUI;
    Ref<KM_Inventory_RelicDetailUI> m_RelicCardDetailUI;
    Ref<SceneObject> m_RawImageObject;
    Ref<SceneObject> m_NormalImageObject;
    Ref<Button> commandButton;
    Ref<Label> commandButtonText;
    Ref<Button> fullDetailButton;
    Ref<UiRect> choiceRectTransform;
    Action _onHighlightedButtonClickedAction;
    Ref<KM_ItemInventoryButton> selectedCardButton;
    bool compareUpgrades = false;
};
