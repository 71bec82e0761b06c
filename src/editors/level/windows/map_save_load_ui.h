#pragma once

#include "core/framework/object_pooler.h"
#include "engine/engine.h"

class Button;
class Label;
class TextField;
class Toggle;

namespace Kesh::Qyv::LevelEditor {

/// One saved map of the load list; a click loads it.
class KM_MapDataButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Action action, const std::string& mapName);

private:
    Ref<Button> m_Button;
    Ref<Label> m_Text;
};

/// The level editor's file controls: Save, Save As with its name window, Load with its list, and autosave.
class KM_MapSaveLoadUI final : public Component {
public:
    static constexpr const char* kAutoSaveName = "AUTOSAVEMAP";
    static constexpr int kPooledEntries = 10;

    void Describe(Fields& fields) override;
    /// Once, when the scene starts.
    void Init();
    /// Every frame while editing is on: the autosave clock.
    void UpdateDefault();

    void SaveMap();
    void SaveMapAs(bool isAutoSave);
    void OpenSaveWindow();
    void OpenLoadWindow();
    void SpawnDatasToLoad();
    void LoadMap(const std::string& mapName);
    /// Only notes the click in the log: the list has no selection, so there is nothing to delete.
    void DeleteSelectedData();
    void ToggleAutoSave(bool value);
    void CloseWindow();

    bool IsAutoSaveOn() const { return m_IsAutoSaveOn; }
    float AutoSaveTime() const { return m_AutoSaveTime; }
    const std::vector<Ref<SceneObject>>& ActiveDataButtonList() const { return m_ActiveDataButtonList; }

private:
    /// False when the map could not be written, or when there is none.
    bool Save(const std::string& mapName);

    float m_AutoSaveTime = 30;
    float m_AutoSaveTimeCounter = 0;
    Ref<Button> m_LoadButton;
    Ref<Button> m_SaveButton;
    Ref<Button> m_SaveAsButton;
    Ref<Toggle> m_AutoSaveToggle;
    Ref<SceneObject> m_SaveWindow;
    Ref<TextField> m_SaveMapNameField;
    Ref<Button> m_SaveConfirmButton;
    Ref<Button> m_SaveCancelButton;
    bool m_IsAutoSaveOn = false;
    Ref<SceneObject> m_LoadWindow;
    Ref<Button> m_LoadCancelButton;
    /// The scene leaves it out: a button that deletes nothing would mislead, and a click on a map loads it.
    Ref<Button> m_LoadDeleteButton;
    Ref<SceneObject> m_MapDataButtonPrefab;
    Ref<SceneObject> m_DataButtonHolder;
    std::vector<Ref<SceneObject>> m_ActiveDataButtonList;
    KM_ObjectPooler m_DataButtonPooler;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_MapDataButton;
using Kesh::Qyv::LevelEditor::KM_MapSaveLoadUI;
