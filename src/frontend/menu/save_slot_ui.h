#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Button;
class Image;
class KM_GameData;
class KM_SO_CommanderSkinDatabase;
class Label;

/// Shows one stored run, or an empty slot, and reports clicks.
class KM_SaveSlotButton final : public Component, public PointerHandler {
public:
    using Run = std::shared_ptr<KM_GameData>;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    unsigned Interests() const override { return 0; }
    void OnSelect() override { controllerIconParent->SetActive(true); }
    void OnDeselect() override { controllerIconParent->SetActive(false); }

    /// Null shows the empty slot.
    void AssignGameData(Run gameData);
    void OnClickSaveSlot();
    void OnClickDeleteSaveButton();
    void OnClickModButton();

    Ref<Button> MainButton() const { return m_MainButton; }

    int saveDataIndex = 0;  ///< Its position in the list.
    std::function<void(int, Run)> _saveSlotClickedAction;
    std::function<void(int)> _deleteSaveButtonClickedAction;
    std::function<void(Run)> _modButtonClickedAction;

private:
    void ShowRun(const KM_GameData& run);

    Ref<SceneObject> m_FillSlotPanel;
    Ref<SceneObject> m_EmptySlotPanel;
    Ref<SceneObject> controllerIconParent;
    Ref<Button> m_MainButton;
    Ref<Button> m_DeleteButton;
    Ref<Button> m_ModButton;
    Ref<Image> m_CommanderImage;
    Ref<Label> m_SaveNameText;
    Ref<Label> m_SeedText;
    Ref<Label> m_ScenarioNameText;
    Ref<Label> m_GameModeText;
    Ref<Label> m_SectorNumText;
    KM_SO_CommanderSkinDatabase* m_CommanderSkinDatabase = nullptr;
    Run assignedGameData;
};

/// A row of save slots. Loading and deleting are left to its owner.
class KM_SaveSlotUI final : public Component {
public:
    using Run = KM_SaveSlotButton::Run;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// The row grows as needed; slots beyond the list keep what they show.
    void AssignGameDataList(const std::vector<Run>& runs);
    void SetSaveSlotNavigation();
    void RefreshSaveSlotAtIndex(int position) { saveSlotButtonList.at(position)->AssignGameData(nullptr); }
    // These reach the slots that exist at the time.
    void DelegateOnClickSaveSlotAction(const std::function<void(int, Run)>& action);
    void DelegateOnClickDeleteSaveAction(const std::function<void(int)>& action);
    void DelegateOnClickModAction(const std::function<void(Run)>& action);
    void AssignBackAction(Action action) { _OnBackAction = std::move(action); }
    void OnClickBack();

private:
    Ref<KM_SaveSlotButton> saveSlotPrefab;
    Ref<SceneObject> saveSlotTransform;
    std::vector<Ref<KM_SaveSlotButton>> saveSlotButtonList;
    Ref<Button> backButton;
    Action _OnBackAction;
};
