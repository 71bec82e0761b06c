#pragma once

#include "engine/engine.h"

class KM_WaypointGroup;

/// The lanes of one signpost: those that leave it, for the player to choose from, and those that enemies arrive by.
class KM_WaypointController final : public Component {
public:
    using Lane = std::shared_ptr<KM_WaypointGroup>;

    void Describe(Fields& fields) override;

    void Init();
    void SetCurrentWaypoint(Lane targetWaypointGroup);
    /// On to the next player lane.
    void ChangeCurrentWaypoint();
    void AddWaypointGroup(const std::string& tag, Lane waypointGroup);
    /// Null when no lane ends here.
    Lane GetRandomEnemyWaypointGroup() const;
    const std::vector<Lane>& PlayerDirectionWaypointList() const { return playerDirectionWaypointList; }
    const std::vector<Lane>& EnemyDirectionWaypointList() const { return enemyDirectionWaypointList; }
    const std::shared_ptr<KM_WaypointGroup>& CurrentWaypointGroup() const { return currentWaypointGroup; }

private:
    /// The part that turns to face the current lane.
    Ref<SceneObject> signpostObject;

    std::vector<Lane> playerDirectionWaypointList;
    std::vector<Lane> enemyDirectionWaypointList;
    int currentWaypointIndex = 0;
    std::shared_ptr<KM_WaypointGroup> currentWaypointGroup;
};
