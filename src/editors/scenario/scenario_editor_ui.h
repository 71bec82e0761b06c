#pragma once

#include "campaign/scenarios/scenario.h"
#include "engine/engine.h"

class Button;
class KM_Editor_UIGroup_TextContent;
class KM_ScenarioEditor_RelicDataEditorUI;
class KM_ScenarioEditor_SectorDataEditor;
class Label;
class ModuleEdit;
class Toggle;
class ToggleGroup;

/// The page of one scenario: its title and description, its mode, its sectors and its enemy relics.
/// Its save writes all but the sectors, which their own page writes.
class KM_ScenarioEditor_ScenarioEditorUI final : public Component {
public:
    enum class EditMode { PICK_EDIT = 0, EDIT_TITLE = 1, EDIT_DIALOG = 2, EDIT_SECTOR_DATA = 3 };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowScenarioEditor(std::shared_ptr<KM_Scenario> targetScenario);
    void InitTextContent();
    void InitGameModeContent();
    void InitEnemyRelic();
    void InitSectorData();
    void ChangeState(EditMode editMode);
    bool CheckIfAllFieldIsAllowed();
    /// Checks the page, then writes it in one go; the scenario in memory follows only what was written.
    void Save();
    void SaveStoryContent(ModuleEdit& edit, const std::string& savetarget, const std::string& content);
    void SaveGameMode(ModuleEdit& edit, KM_GameMode gameMode);
    void SaveRelicData(ModuleEdit& edit, const std::vector<KM_Scenario::KM_SectorEnemyRelic>& sectorEnemyRelicList);
    void Revert();

    EditMode currEditMode = EditMode::PICK_EDIT;
    EditMode prevEditMode = EditMode::PICK_EDIT;
    std::shared_ptr<KM_Scenario> currentScenario;
    Ref<Button> saveButton;
    Ref<Button> revertButton;
    Ref<Button> backButton;
    Ref<KM_Editor_UIGroup_TextContent> titleEditorUI;
    Ref<KM_Editor_UIGroup_TextContent> descEditorUI;
    Ref<KM_ScenarioEditor_RelicDataEditorUI> relicDataEditorUI;
    Ref<KM_ScenarioEditor_SectorDataEditor> sectorDataEditorUI;
    Ref<ToggleGroup> gamemodeToggleGroup;
    Ref<Toggle> gamemodeToggle_campaign;
    Ref<Toggle> gamemodeToggle_endless;
    Ref<Label> consoleText;

private:
    /// The key under which one of the scenario's texts is written: its own, else one made from the scenario's id.
    std::string TextKeyOf(const std::string& savetarget) const;
};
