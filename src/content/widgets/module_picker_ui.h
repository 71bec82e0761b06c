#pragma once

#include "engine/engine.h"

class Button;
class KM_ModuleElementButtonUI;
class KM_SO_Module;
class ScrollView;

/// The window in which the player switches modules on and off and orders them.
class KM_ModulePickerUI final : public Component {
public:
    struct ModuleData {
        KM_SO_Module* module = nullptr;
        std::string moduleName;
        bool moduleExist = false;
    };

    /// Takes the chosen add-ons and folder modules, each in the order shown.
    using LoadModAction = std::function<void(std::vector<KM_SO_Module*>, std::vector<KM_SO_Module*>)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    void ShowModulePicker(LoadModAction loadModAction);
    /// For a new game the add-ons start on and the folder modules off.
    void ShowModuleList(const std::vector<ModuleData>& dlcModules, const std::vector<ModuleData>& modModules,
                        bool isInteractable, bool isNewGame);
    void HideModulePicker();
    /// Switch every shown row of one list on or off; rows of missing modules stay off.
    void OnSelectAllDLCButtonClicked() { m_DLCList.SetAll(true); }
    void OnDeselectAllDLCButtonClicked() { m_DLCList.SetAll(false); }
    void OnSelectAllModButtonClicked() { m_ModList.SetAll(true); }
    void OnDeselectAllModModuttonClicked() { m_ModList.SetAll(false); }

    void SetSelectedModuleButtonUI(Ref<KM_ModuleElementButtonUI> row);
    void ToggleSelectedModElement();
    /// The selected row moves within its list between these two calls.
    void BeginAdjustingPosition();
    void EndAdjustingPosition();
    void MoveSelectedModule(bool moveUp);

private:
    /// One of the window's two columns.
    struct ModuleList {
        void Describe(Fields& fields);
        /// In display order.
        std::vector<Ref<KM_ModuleElementButtonUI>> ShownRows() const;
        std::vector<KM_SO_Module*> ChosenModules() const;
        void SetAll(bool on) const;
        void LinkNavigation() const;

        Ref<SceneObject> holder;
        Ref<Button> selectAllButton;
        Ref<Button> deselectAllButton;
        Ref<ScrollView> scrollRect;
        Ref<SceneObject> emptyNotice;
    };

    void Fill(const ModuleList& list, const std::vector<ModuleData>& modules, bool isInteractable, bool startOn);
    const ModuleList& ListOf(const KM_ModuleElementButtonUI& row) const;
    void OnLoadModButtonClicked();
    void OnConfirmButtonClicked() { HideModulePicker(); }
    void OnBackButtonClicked();

    Ref<Button> loadModButton;
    Ref<Button> confirmButton;
    Ref<Button> backButton;
    ModuleList m_DLCList;
    ModuleList m_ModList;
    Ref<KM_ModuleElementButtonUI> modListElementPrefab;
    LoadModAction _OnLoadModAction;
    Ref<KM_ModuleElementButtonUI> selectedElementButton;
    Ref<KM_ModuleElementButtonUI> lastSelectedElementButton;
    int maxSiblingIdx = 0;
    double m_FollowRowUntil = 0;  ///< In real time: the list eases after a row that was moved.
};
