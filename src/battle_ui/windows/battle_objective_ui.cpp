/*
 * Presents the battle's objectives twice: as bars that grow one by one before the fight, and as a
 * plain list that a button opens during it. Both read the same list, which comes from the scene
 * debugger in its debug mode and otherwise from the saved battle. KM_BattleObjectiveUI plays the
 * opening and raises a flag when it is over, while KM_InGameObjectivesUI builds its rows once, on
 * creation.
 */
#include "battle_ui/windows/battle_objective_ui.h"

#include "battle/flow/battle_objective.h"
#include "battle/flow/battle_scene_debugger.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "core/shell/game_state_manager.h"
#include "engine/data/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float OPENING_DELAY = 0.6f;
constexpr float BAR_TIME = 0.3f;
constexpr float READING_TIME = 1.5f;

// Returns a reference to the shared list itself, so a caller that wants to change it must take a
// copy.
const std::vector<KM_SO_BattleObjective*>& BattleObjectives() {
    const auto shared = KM_SenceScripableDataSaver::Instance();
    const KM_SO_BattleSceneDebugger& debugger = *shared->m_BattleSceneDebugger;
    return debugger.m_Objective_DebugMode ? debugger.m_ObjectiveList
                                          : shared->persistents->battlePersistents().battleObjectives;
}

}  // namespace

/// One objective on a bar that grows.
class KM_BattleObjectiveInfo final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_BG", m_BG).Required("m_ObjectiveText", m_ObjectiveText);
    }

    /// Null stands for a battle that was given no objective.
    void Init(const KM_SO_BattleObjective* objective) {
        m_ObjectiveText->SetText(objective ? ToUpper(objective->ObjectiveDesc())
                                           : "Sorry, on of our minion forget to assign battle objective(s) :(");
        // Flattened to no width, so that ShowSequence has something to grow. Init must therefore
        // run before the bar's tween plays.
        m_BG->Object()->SetLocalScale({0, 1, 1});
    }
    // The OutBack ease carries the bar a little past full width before it settles at 1.
    Tween ShowSequence() { return Tween::ScaleX(m_BG->Object(), 1, BAR_TIME).SetEase(Ease::OutBack); }

private:
    Ref<Image> m_BG;
    Ref<Label> m_ObjectiveText;
};
REGISTER_TYPE(KM_BattleObjectiveInfo);

/// The list of objectives that a button opens during the fight. It starts closed.
class KM_InGameObjectivesUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_ObjectivesButton", m_ObjectivesButton).Required("m_TextPrefab", m_TextPrefab);
        fields.Required("m_ObjectiveInfoHolder", m_ObjectiveInfoHolder);
    }
    void OnCreated() override {
        // During the tutorial the button is left without an action, so pressing it does not toggle
        // the list.
        if (!GameData::Lables::IsTutorialRunning()) {
            m_ObjectivesButton->onClick.Add(this, &KM_InGameObjectivesUI::ToggleObjectiveUIActive);
        }
        // Entries are used without a null check, and an empty list simply gives no rows.
        for (const KM_SO_BattleObjective* objective : BattleObjectives()) {
            const Ref<Label> row = Instantiate(m_TextPrefab, m_ObjectiveInfoHolder);
            row->SetText("-" + objective->ObjectiveDesc());
            // Makes the row visible even if the prefab it was copied from is kept inactive.
            row->SetActive(true);
        }
        SetActive(false);
    }

private:
    void ToggleObjectiveUIActive() { m_ObjectiveInfoHolder->SetActive(!m_ObjectiveInfoHolder->IsActiveSelf()); }

    Ref<Button> m_ObjectivesButton;
    Ref<Label> m_TextPrefab;
    Ref<SceneObject> m_ObjectiveInfoHolder;
};
REGISTER_TYPE(KM_InGameObjectivesUI);

REGISTER_TYPE(KM_BattleObjectiveUI);

void KM_BattleObjectiveUI::Describe(Fields& fields) {
    fields.Required("m_BattleObjectiveUIPanel", m_BattleObjectiveUIPanel);
    fields.Required("m_ObjectiveInfoPrefab", m_ObjectiveInfoPrefab);
    fields.Required("m_ObjectiveInfoHolder", m_ObjectiveInfoHolder);
}

void KM_BattleObjectiveUI::Show() {
    KM_GameStateManager::Enter(KM_GameStateManager::State::SHOW_OBJECTIVE);
    // Cleared at the start, so after a repeated Show the flag does not still report the previous
    // run.
    m_IsAnimationCompleted = false;
    m_BattleObjectiveUIPanel->SetActive(true);

    // A copy, because the null pushed below for an empty list must not end up in the shared one.
    std::vector<KM_SO_BattleObjective*> objectives = BattleObjectives();
    if (objectives.empty()) objectives.push_back(nullptr);
    const Sequence sequence = Sequence::Create(this).AppendInterval(OPENING_DELAY);
    for (const KM_SO_BattleObjective* objective : objectives) {
        const Ref<KM_BattleObjectiveInfo> row = Instantiate(m_ObjectiveInfoPrefab, m_ObjectiveInfoHolder);
        row->Init(objective);
        // Appended tweens run one after another. With 3 objectives the panel stays for 0.6 + 3 x
        // 0.3 + 1.5 = 3 seconds.
        sequence.Append(row->ShowSequence());
    }
    sequence.AppendInterval(READING_TIME).OnComplete([this] {
        // Raised only after the reading time, together with the hiding of the panel, so whoever
        // waits for it does not cut the text short.
        m_IsAnimationCompleted = true;
        m_BattleObjectiveUIPanel->SetActive(false);
    });
}
