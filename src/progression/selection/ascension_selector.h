#pragma once

#include "core/framework/object_pooler.h"
#include "engine/engine.h"

class Button;
class KM_RelicIconScript;
class KM_SO_AscensionData;
class KM_SO_CommanderData;
class KM_SO_RelicData;
class Label;
class UiGroup;

/// Picks the ascension level of a new run, up to the highest that the commander has reached.
class KM_AscensionSelector final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Starts over at the commander's highest level, hidden.
    void SaveSelectedCommander(KM_SO_CommanderData* commander);
    void NextLevel() { StepLevel(1); }
    void PrevLevel() { StepLevel(-1); }
    void ControllerNextLevel() { ControllerStepLevel(1); }
    void ControllerPrevLevel() { ControllerStepLevel(-1); }
    /// Explains the last of the level's relics.
    void ShowRelicTooltip();
    void ShowUI();
    void HideUI(bool hideHolder);

    bool HasLevelsToChoose() const { return m_MaxLevel > 0; }
    int GetSelectedAscensionLevel() const { return m_CurrentLevel; }
    const std::vector<KM_SO_RelicData*>& GetSelecetedRelics() const { return m_SelectedRelics; }

private:
    void StepLevel(int step);
    void ControllerStepLevel(int step);
    void DisplayCommanderAscensionLevel(int level);
    void DisplayCommanderRelicUIs(const std::vector<KM_SO_RelicData*>* relics);
    void ClearRelicUIs();
    void SetVisible(bool visible);

    KM_SO_AscensionData* m_AscensionData = nullptr;
    std::vector<KM_SO_RelicData*> m_SelectedRelics;
    Ref<UiGroup> m_CanvasGroup;
    Ref<Label> m_LevelText;
    Ref<Button> m_PrevLevelButton;
    Ref<Button> m_NextLevelButton;
    int m_CurrentLevel = 0;
    int m_MaxLevel = 0;
    Ref<SceneObject> m_UIHolder;
    Ref<SceneObject> m_DescriptionPanel;  ///< Tells how to unlock the first level.
    Ref<SceneObject> m_NoneRelicText;
    Ref<SceneObject> m_RelicsUIHolder;
    Ref<SceneObject> m_RelicUIPrefab;
    KM_ObjectPooler m_RelicUIPooler;
    std::vector<Ref<KM_RelicIconScript>> m_ActiveRelicsUI;
};
