#pragma once

#include "engine/engine.h"

class KM_SO_BattleObjective;
class KM_SO_RelicData;
class KM_SO_SquadData;

/// The scouting window: the enemy's squads and relics and the objectives of the battle ahead.
class KM_WorldMapEnemyInfoUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void AssignEnemySquad(const std::vector<KM_SO_SquadData*>& squadDataList);
    /// A relic that is listed several times gets one icon with a count.
    void AssignEnemyRelic(const std::vector<KM_SO_RelicData*>& relicDataList);
    void AssignObjective(const std::vector<KM_SO_BattleObjective*>& objectiveList);
    void AssignOnStartBattle(Action onStartBattleButtonClicked);
    void Show();
    /// Destroys the window.
    void Hide();
};
