/*
 * Tops up the current run from buttons on the world map and redraws the figures that changed.
 * OnCreated ties each button to a method. The two grants write straight to the run held by
 * KM_SaveDataContainer, then push the new values into KM_NavigationMenuUI.
 */
#include "campaign/world_map/navigation_menu_ui.h"
#include "core/save/save_data_container.h"
#include "engine/application.h"
#include "engine/ui/selectable.h"

/// The world map's debug menu, which adds souls and health to the run.
class CheatManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("DebugMenu", DebugMenu)
            .Required("CloseButton", CloseButton)
            .Required("m_OpenButton", m_OpenButton);
        fields.Required("Add1000SoulsButton", Add1000SoulsButton).Required("Add1000HealthButton", Add1000HealthButton);
    }

    void OnCreated() override {
        Add1000SoulsButton->onClick.Add(this, &CheatManager::Add1000Souls);
        Add1000HealthButton->onClick.Add(this, &CheatManager::Add1000Health);
        CloseButton->onClick.Add(this, &CheatManager::HideDebugMenu);
        // The open button appears only when the application's options allow cheats. The other
        // buttons are wired either way, so this one switch decides whether the menu can be opened
        // from here.
        m_OpenButton->SetActive(Application::Options().cheats);
        m_OpenButton->onClick.Add(this, &CheatManager::ShowDebugMenu);
    }

    void ShowDebugMenu() { DebugMenu->SetActive(true); }
    void HideDebugMenu() { DebugMenu->SetActive(false); }

    void Add1000Souls() {
        // Held by reference, so that the grant lands in the live run and not in a copy.
        KM_GameData& run = KM_SaveDataContainer::Run();
        run.AddSouls(GRANT);
        World::FindComponent<KM_NavigationMenuUI>()->ModifySoulsText(run.souls);
    }

    void Add1000Health() {
        KM_GameData& run = KM_SaveDataContainer::Run();
        run.AddHealth(GRANT);
        // Both figures are read after the grant, so the label shows what the run now holds and not
        // an assumed sum of the old health and 1000.
        World::FindComponent<KM_NavigationMenuUI>()->ModifyHealthText(run.Health(), run.MaxHealth());
    }

private:
    static constexpr int GRANT = 1000;

    Ref<SceneObject> DebugMenu;
    Ref<Button> Add1000SoulsButton;
    Ref<Button> Add1000HealthButton;
    Ref<Button> CloseButton;
    Ref<Button> m_OpenButton;
};
REGISTER_TYPE(CheatManager);

/// The settings of a gesture that would reveal a cheat menu. No gesture is recognised.
class CircleGesture final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("numOfCirclesToShow", numOfCirclesToShow)("targetCheatObject", targetCheatObject);
    }

private:
    int numOfCirclesToShow = 1;
    Ref<SceneObject> targetCheatObject;
};
REGISTER_TYPE(CircleGesture);
