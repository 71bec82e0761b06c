/*
 * Declares the detail window: callers pick a Show method for their card or relic, and the window
 * looks after its back button, its panels and its own removal. A base panel shows the chosen
 * entry, beside a tree of possible upgrades.
 */
#pragma once

#include "engine/engine.h"
#include "frontend/menu/menu_actions.h"

class Button;
class KM_AlmanacUpgradeChoiceUI;
class KM_ItemDetailInfoUI;
class KM_SO_CardData;
class KM_SO_RelicData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;

/// The window that shows one card or relic in detail.
class KM_InfoPanel final : public Component {
public:
    // Decides what going back does. The class itself only sets DETAIL; UPGRADECHOICES has to come
    // from a caller of ChangeState.
    enum class State { DETAIL = 0, UPGRADECHOICES = 1 };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Without an action the command button is hidden; label it through `baseDetailInfoUI` afterwards.
    void ShowBaseSquadInfo(KM_SO_SquadData* squadData, bool showUpgradeChoices, bool isCenter,
                           Action commandButtonAction);
    void ShowBaseSpellInfo(KM_SO_SpellData* spellData, bool showUpgradeChoices, bool isCenter,
                           Action commandButtonAction);
    void ShowBaseUtilityInfo(KM_SO_UtilityCardData* utilityCardData, bool showUpgradeChoices, bool isCenter,
                             Action commandButtonAction);
    /// Whichever of the three above suits the card.
    void ShowCardInfo(KM_SO_CardData* card, bool showUpgradeChoices, bool isCenter, Action commandButtonAction);
    void ShowRelicInfo(KM_SO_RelicData* relicData);
    // Only records the state and shows or hides nothing; `_Back` reads it later.
    void ChangeState(State targetState) { state = targetState; }
    void HideUpgradeInfoPanel();
    /// Destroys the window.
    void HideAllInfoPanel();

    // Public so that callers can adjust the panel after a Show call, which overwrites its
    // contents.
    Ref<KM_ItemDetailInfoUI> baseDetailInfoUI;

private:
    void ShowInfoPanel();
    void PlaceBasePanel(float x);
    void HideAllImages();
    void _Back();

    State state = State::DETAIL;
    Ref<KM_ItemDetailInfoUI> upgradeDetailInfoUI;
    Ref<Button> backButton;
    // Horizontal anchored positions of the base panel; `isCenter` chooses between them.
    float leftXPos = 0;
    float centerXPos = 0;
    Ref<KM_AlmanacUpgradeChoiceUI> almanacUpgradeChoiceUI;
    MenuActions::BackKey m_BackKey;
};
