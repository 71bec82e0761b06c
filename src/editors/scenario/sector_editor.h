#pragma once

#include "campaign/scenarios/scenario.h"
#include "engine/engine.h"

class Button;
class Json;
class KM_EditorTools_BiomeHolder;
class KM_EventEditor_SearchBar;
class KM_GameEditor_CommanderToggle;
class KM_SO_BossDatabase;
class KM_SO_CommanderDatabase;
class Label;
class TextField;

using KM_SectorData = KM_Scenario::KM_SectorData;

/// One sector in the list of a scenario's sectors.
class KM_ScenarioEditor_SectorDataEditorUI_SectorDataElementButtonUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const KM_SectorData& sectorData, Action onEdit);

    Ref<Button> editButton;
    Ref<Label> sectorIDText;
    Action _OnEditButtonClickedAction;
    KM_SectorData assignedSectorData;
};

/// A scenario's sectors, in the order in which a run plays them.
class KM_ScenarioEditor_SectorDataEditorUI_SectorDataList final : public Component {
public:
    using Row = KM_ScenarioEditor_SectorDataEditorUI_SectorDataElementButtonUI;
    /// Sectors are told apart by their place: nothing keeps two from having one id.
    using EditAction = std::function<void(int position, const KM_SectorData&)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(EditAction onEdit) { _OnEditButtonClickedAction = std::move(onEdit); }
    void InitSectorDataList(const std::vector<KM_SectorData>& list);
    Ref<Row> AssignSectorDataToElementUI(int buttonIndex, const KM_SectorData& sectorData);
    void HideSectorDataElementUIByIndex(int index);
    void AddNewSector();
    int GetCurrentSectorDataCount() const;
    void SortSectorDataOrder();
    /// The sectors of the shown rows.
    std::vector<KM_SectorData> GetSectorData() const;

    std::vector<Ref<Row>> sectorDataButtonList;
    Ref<Row> sectorDataButtonPrefab;
    Ref<SceneObject> sectorDataButtonHolder;
    Ref<Button> addNewSectorButton;
    EditAction _OnEditButtonClickedAction;
    std::string defaultBossName = "boss_brumehorn";
    std::string defaultSectorEndEventID = "event_scenario_ch1_3";
    KM_Biome::Biome defaultBiome = KM_Biome::Biome::SNOW;
    std::string defaultBossEvent = "boss_snow_start_3";
    std::string defaultEliteEvent = "boss_snow_start_1";
};

/// One elite passage of a sector.
class KM_ScenarioEditor_SectorDataEditorUI_EliteEventElementButtonUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const std::string& inputValue, Action onDelete);

    Ref<KM_EventEditor_SearchBar> searchBar;
    Ref<Button> deleteButton;
    Action _OnDeleteButtonAction;
};

/// A passage pinned to the event nodes of one row of one sector's map, for some commanders or all.
class KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const KM_Scenario::KM_CustomScenarioEvent& customEvent, Action onDelete);
    std::string CheckIfInputValuesAreCorrect();
    KM_Scenario::KM_CustomScenarioEvent GetCustomScenarioEvent() const;
    std::vector<std::string> GetCommanderIDStringList() const;

    KM_SO_CommanderDatabase* commanderDatabase = nullptr;
    Ref<TextField> sectorYIndexNumInputField;
    Ref<TextField> sectorNumInputField;
    Ref<KM_EventEditor_SearchBar> targetEventIDSearchBar;
    std::vector<Ref<KM_GameEditor_CommanderToggle>> commanderToggleList;
    Ref<KM_GameEditor_CommanderToggle> commanderTogglePrefab;
    Ref<SceneObject> commanderToggleHolder;
    Ref<Button> deleteButton;
    Action _OnDeleteButtonAction;
};

/// The page of one sector: its id, boss, passages, biomes and pinned passages.
class KM_ScenarioEditor_SectorDataEditorUI final : public Component {
public:
    using EliteRow = KM_ScenarioEditor_SectorDataEditorUI_EliteEventElementButtonUI;
    using CustomRow = KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI;
    /// Each gives what kept the module from taking the change; empty when it took it.
    using SaveAction = std::function<std::string(const KM_SectorData& newSector)>;
    using DeleteAction = std::function<std::string()>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(Action onBack, DeleteAction onDelete, SaveAction onSave);
    void InitInputFieldsSearchBar();
    void InitSectorData(const KM_SectorData& sectorData);

    void SortEliteEventElementList();
    void InitEliteEvents();
    Ref<EliteRow> AssignEliteEventToElementUI(int buttonIndex, const std::string& eliteEvent);
    void HideEliteEventByIndex(int index);
    void AddNewEliteEvent();
    int GetCurrentEliteEventCount() const;
    void DeleteEliteEvent(Ref<EliteRow> row);
    std::vector<std::string> GetEliteEventIDs() const;

    void InitCustomEvents();
    Ref<CustomRow> AssignCustomEventToElementUI(int buttonIndex,
                                                const KM_Scenario::KM_CustomScenarioEvent& customEvent);
    void HideCustomEventByIndex(int index);
    void AddNewCustomEvent();
    int GetCurrentCustomEventCount() const;
    void DeleteCustomEvent(Ref<CustomRow> row);
    std::vector<KM_Scenario::KM_CustomScenarioEvent> GetCustomScenarios() const;

    bool CheckIfAllFieldIsAllowed();
    KM_SectorData GetNewSectorData();
    void Save();
    void Delete();
    void Revert();
    void Back();

    Ref<Label> sectorDataTitle;
    Ref<TextField> sectorDataIDInputField;
    Ref<KM_EventEditor_SearchBar> bossSearchBar;
    Ref<KM_EventEditor_SearchBar> bossEventSearchBar;
    Ref<KM_EventEditor_SearchBar> sectorEndEventSearchBar;
    Ref<KM_EditorTools_BiomeHolder> biomeHolder;
    Ref<Label> consoleText;
    Ref<Button> backButton;
    Ref<Button> deleteButton;
    Ref<Button> saveButton;
    Ref<Button> revertButton;
    std::vector<Ref<EliteRow>> eliteEventElementButtonList;
    Ref<Button> addEliteEventsButton;
    Ref<EliteRow> eliteEventSearchBarPrefab;
    Ref<SceneObject> eliteEventSearchBarHolder;
    std::vector<Ref<CustomRow>> customEventButtonList;
    Ref<Button> addCustomEventButton;
    Ref<CustomRow> customEventButtonPrefab;
    Ref<SceneObject> customEventButtonHolder;
    KM_SO_BossDatabase* bossDatabase = nullptr;
    KM_SectorData assignedSectorData;
    Action _OnBackButtonClickedAction;
    DeleteAction _OnDeleteAction;
    SaveAction _OnSaveAction;
};

/// A scenario's sectors: the list, and the page of the one being edited. Each save and each deletion writes the
/// whole list of sectors shown.
class KM_ScenarioEditor_SectorDataEditor final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(std::shared_ptr<KM_Scenario> scenario);
    int GetSectorDataListCount() const;
    void EditSector(int position, const KM_SectorData& sectorData);
    void RefreshSectorDataList();
    // These three give what kept the module from taking the change; empty when it took it.
    std::string SaveSectorData(const KM_SectorData& newSector);
    std::string DeleteSectorData();
    /// Over the sectors of the file, place by place, less those deleted since it was last written.
    std::string SaveSectorDataList(const std::vector<KM_SectorData>& sectors);
    /// The editor's keys in their order, then those of `kept` that the editor does not know, so that they survive.
    static Json GetJSONObjectFromSectorData(const KM_SectorData& sector, const Json& kept);

    Ref<KM_ScenarioEditor_SectorDataEditorUI_SectorDataList> sectorDataListUI;
    Ref<KM_ScenarioEditor_SectorDataEditorUI> sectorDataEditorUI;
    std::shared_ptr<KM_Scenario> assignedScenario;

private:
    int editedPosition = 0;
    /// By scenario: the places of the sectors deleted in memory since its sectors were last written, in order.
    std::map<const KM_Scenario*, std::vector<int>> unwrittenRemovals;
};
