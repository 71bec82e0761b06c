#pragma once

#include "engine/engine.h"

class KM_SO_CommanderData;
class KM_SO_DeckData;
class KM_SO_RelicData;
class KM_ScenarioSelectionUI;
class KM_SkeletalModelViewer;

/// The screen on which the player picks the commander of a new run, with a skin, a starter deck and a relic.
class KM_CommanderSelectionUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the buttons and picks the first commander. Set `AnimationViewer` first.
    void InitCommander(const std::vector<KM_SO_CommanderData*>& commanders);
    void SetCommanderButtonNavigation();
    void PickCommander(KM_SO_CommanderData* commander, bool animate);
    void ShowScenarioPanel();
    void Show();
    /// Destroys the window.
    void Hide();

    KM_SO_CommanderData* ChosenCommanderData() const { return m_ChosenCommanderData; }
    const std::string& ChosenSkinID() const { return m_ChosenSkinID; }
    KM_SO_DeckData* ChosenDeckData() const { return m_ChosenDeckData; }
    KM_SO_RelicData* ChosenRelicData() const { return m_ChosenRelicData; }

    Event<KM_SO_CommanderData*> OnCommanderSelected;
    Ref<KM_ScenarioSelectionUI> scenarioSelectionUI;
    Ref<KM_SkeletalModelViewer> AnimationViewer;
    int currentCommanderLevel = 0;  ///< The picked commander's level index.

private:
    KM_SO_CommanderData* m_ChosenCommanderData = nullptr;
    std::string m_ChosenSkinID;
    KM_SO_DeckData* m_ChosenDeckData = nullptr;
    KM_SO_RelicData* m_ChosenRelicData = nullptr;
};
