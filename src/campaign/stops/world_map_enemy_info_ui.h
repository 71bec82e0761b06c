#pragma once

#include "engine/engine.h"

class Button;
class KM_ObjectiveListItem;
class KM_RelicIconScript;
class KM_SO_BattleObjective;
class KM_SO_RelicData;
class KM_SO_SquadData;
class KM_SquadInventoryButton;
class TweenPlayer;

/// The scouting window: the enemy's squads and relics and the objectives of the battle ahead.
class KM_WorldMapEnemyInfoUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void AssignEnemySquad(const std::vector<KM_SO_SquadData*>& squadDataList);
    /// A relic that is listed several times gets one icon with a count.
    void AssignEnemyRelic(const std::vector<KM_SO_RelicData*>& relicDataList);
    void AssignObjective(const std::vector<KM_SO_BattleObjective*>& objectiveList);
    void AssignOnStartBattle(Action onStartBattleButtonClicked);
    void Show();
    /// Destroys the window.
    void Hide();
    /// Gives the start button the focus of keys and pads.
    void SelectStartBattle();

private:
    struct RelicGroup {
        KM_SO_RelicData* relicData = nullptr;
        int relicCount = 0;
    };

    void AddToRelicGroupList(KM_SO_RelicData* relicData);
    void SetAllNavigation();
    void StartBattle();
    void OnEscape();
    Routine DoSelectStartBattle();

    std::vector<RelicGroup> m_EnemyRelicGroupList;
    Ref<Button> backButton;
    Ref<Button> startBattleButton;
    Ref<SceneObject> m_NoRelicText;
    Ref<SceneObject> m_EnemySquadGroup;
    Ref<SceneObject> m_EnemyRelicGroup;
    Ref<SceneObject> m_ObjectiveListGroup;
    Ref<KM_SquadInventoryButton> m_EnemySquadcardPrefab;
    Ref<KM_RelicIconScript> m_EnemyRelicIconPrefab;
    Ref<KM_ObjectiveListItem> m_ObjectiveListItemPrefab;
    Ref<TweenPlayer> tween;  ///< The tutorial's pointer.
    std::vector<Ref<KM_ObjectiveListItem>> m_ObjectiveUIList;
    std::vector<Ref<KM_SquadInventoryButton>> m_EnemySquadCardList;
    std::vector<Ref<KM_RelicIconScript>> m_EnemyRelicIconList;
    Action _OnStartBattleButtonClicked;
};
