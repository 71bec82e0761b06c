#include "battle/map/isometric_camera.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit_runtime_sets.h"
#include "core/data_holders.h"
#include "engine/ui/ui.h"

/// Colours a mana bar by whether it is in use.
class KM_ManaBarUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_BarImage", m_BarImage)("m_ActiveColor", m_ActiveColor)("m_NonActiveColor", m_NonActiveColor);
    }
    void SetStatus(bool value) { m_BarImage->color = value ? m_ActiveColor : m_NonActiveColor; }

private:
    Ref<Image> m_BarImage;
    Color m_ActiveColor;
    Color m_NonActiveColor;
};
REGISTER_TYPE(KM_ManaBarUI);

/// Counts the living units and one side's fallen.
class KM_BattlePopulationUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_Allegiance", m_Allegiance);
        fields.Required("populationText", populationText).Required("deathCountText", deathCountText);
    }
    void OnCreated() override { m_UnitRuntimeSets = KM_SenceScripableDataSaver::Instance()->m_UnitRuntimeSets; }
    void OnFrame() override {
        populationText->SetText(std::to_string(m_UnitRuntimeSets->GetAmountOfUnitsInBattle()));
        if (const auto squads = KM_SquadManager::Existing()) {
            const bool ours = m_Allegiance == KM_Allegiance::PLAYER;
            deathCountText->SetText(
                std::to_string(ours ? squads->PlayerUnit_DeadCounter() : squads->EnemyUnit_DeadCounter()));
        }
    }

private:
    KM_Allegiance m_Allegiance = KM_Allegiance::PLAYER;
    KM_SO_UnitRuntimeSets* m_UnitRuntimeSets = nullptr;
    Ref<Label> populationText;
    Ref<Label> deathCountText;
};
REGISTER_TYPE(KM_BattlePopulationUI);

/// Stands for the first fast speed, which is the one the battle runs at while no speed toggle is on.
class FastSpeedButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_Button", m_Button).Required("m_OnMark", m_OnMark).Required("m_Toggles", m_Toggles);
    }
    void OnCreated() override {
        m_Button->onClick.Add(this, [this] { m_Toggles->SetAllTogglesOff(); });
    }
    void OnLateFrame() override { m_OnMark->SetActive(!m_Toggles->AnyTogglesOn()); }

private:
    Ref<Button> m_Button;
    Ref<SceneObject> m_OnMark;
    Ref<ToggleGroup> m_Toggles;
};
REGISTER_TYPE(FastSpeedButton);

/// Offers to skip the camera's tour only while there is one to skip.
class CinematicSkipHint final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("m_Hint", m_Hint); }
    void OnLateFrame() override { m_Hint->SetActive(KM_IsometricCamera::Instance()->IsCinematicCameraPlaying()); }

private:
    Ref<SceneObject> m_Hint;
};
REGISTER_TYPE(CinematicSkipHint);
