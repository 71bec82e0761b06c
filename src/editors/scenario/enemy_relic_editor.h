#pragma once

#include "campaign/scenarios/scenario.h"
#include "engine/engine.h"

class Button;
class KM_EventEditor_SearchBar;
class KM_SO_RelicDatabase;
class TextField;

/// One enemy relic of a sector block: which, and how many.
class KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// An id that names no enemy relic is shown as it is, in red.
    void Init(const std::string& relicID, int relicAmount, Action onRemove);
    /// Only for a row that `CheckIfInputValuesAreCorrect` passed.
    KM_Scenario::KM_EnemyRelicData GetEnemyRelicData() const;
    /// What is wrong with the row, a line each; empty when nothing is.
    std::string CheckIfInputValuesAreCorrect();

    Ref<KM_EventEditor_SearchBar> relicSearchBar;
    Ref<TextField> relicAmountInputField;
    Ref<Button> removeRelicButton;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    Action _OnRemoveRelicButtonClickedAction;

private:
    void OnRemoveRelicButtonClicked();
};

/// The enemy relics that a scenario gives from one sector on.
class KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI final : public Component {
public:
    using Row = KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const KM_Scenario::KM_SectorEnemyRelic& sectorEnemyRelic, Action onDelete);
    Ref<Row> AssignRelicDataToElementUI(int buttonIndex, const KM_Scenario::KM_EnemyRelicData& enemyRelicData);
    void HideRelicDataElementUIByIndex(int index);
    int GetCurrentRelicDataCount() const;
    void AddNewRelic();
    void DeleteRelic(Ref<Row> row);
    KM_Scenario::KM_SectorEnemyRelic GetSectorEnemyRelicData() const;
    std::string CheckIfInputValuesAreCorrect();

    std::vector<Ref<Row>> relicDataElementUIList;
    Ref<TextField> sectorNumInputField;
    Ref<Button> addRelicButton;
    Ref<Button> deleteSectorButton;
    Ref<Row> relicDataUIPrefab;
    Ref<SceneObject> relicDataUIHolder;
    Action _OnDeleteSectorButtonClickAction;

private:
    void OnDeleteSectorButtonClick();
};

/// A scenario's enemy relics, block by block. It writes nothing: the scenario's page saves what it shows.
class KM_ScenarioEditor_RelicDataEditorUI final : public Component {
public:
    using Block = KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitRelicDataList(const std::vector<KM_Scenario::KM_SectorEnemyRelic>& sectorEnemyRelicDataList);
    Ref<Block> AssignRelicSectorDataToButton(int buttonIndex, const KM_Scenario::KM_SectorEnemyRelic& sectorEnemyRelic);
    void HideRelicSectorDataByIndex(int index);
    int GetCurrentRelicSectorDataCount() const;
    void AddRelicSectorData();
    void DeleteRelicSectorData(Ref<Block> block);
    /// The shown blocks, in their order.
    std::vector<KM_Scenario::KM_SectorEnemyRelic> GetSectorEnemyRelicList() const;
    /// The message of the first shown block that has one; empty when all are right.
    std::string CheckIfInputValuesAreCorrect();

    Ref<Button> addRelicPerSector_Button;
    std::vector<Ref<Block>> relicPerSectorDataUIList;
    Ref<Block> relicPerSectorPrefab;
    Ref<SceneObject> relicPerSectorHolder;
};
