#pragma once

#include "battle_ui/widgets/card_widgets.h"
#include "engine/engine.h"

class Button;
class Label;
class KM_ItemDetailInfoUI;
class KM_SO_CardData;

/// Shows a card of the deck between two of its evolutions and writes the chosen one into the run.
class KM_UpgradePanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ShowUpgradePanel();
    /// Either choice may be null, and both may be the same card. Calling it again replaces the pair.
    void ShowUpgradeChoices(const std::string& uniqueID, KM_SO_CardData* baseData, KM_SO_CardData* upgradeChoiceLeft,
                            KM_SO_CardData* upgradeChoiceRight, Action afterUpgradeAction);
    void ChooseUpgrade(KM_SO_CardData* newCardData);
    /// Destroys the window.
    void HideUpgradePanel();
    void OnBackButtonClicked();

    KM_SO_CardData* recentlyUpgradedCard = nullptr;
    Ref<Button> watchRVButton;  ///< Draws a new pair; its opener shows and binds it.

private:
    void ShowChoice(Ref<KM_ItemDetailInfoUI> panel, Ref<KM_ItemDetailInfoUI> other, KM_SO_CardData* choice);
    Routine PlayPick(Ref<KM_ItemDetailInfoUI> panel, Ref<KM_ItemDetailInfoUI> other, KM_SO_CardData* choice);
    void InputManagerOnEscapeButtonPressed();

    CardWidgetSet m_DeckCard;
    Ref<KM_ItemDetailInfoUI> leftDetailInfoUI;
    Ref<KM_ItemDetailInfoUI> rightDetailInfoUI;
    Ref<Button> backButton;
    Ref<Button> continueButton;
    Ref<SceneObject> particleSystemGO;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
    Ref<SceneObject> m_Hint;
    Ref<Label> m_Title;                  ///< Optional: asks for a choice, then names what was done.
    Vec3 leftUpgradeDefaultPosition{0};  ///< Where the choices stood when the panel opened.
    Vec3 rightUpgradeDefaultPosition{0};
    std::string currentUniqueID;
    Action _afterUpgradeAction;
    bool m_HasPicked = false;  ///< From then on Continue is the only way out.
};
