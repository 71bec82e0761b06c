#pragma once

#include "campaign/scenarios/scenario.h"

/// Scenarios by id, in load order: what the run-time pool and the editor's pool have in common.
class ScenarioPool {
public:
    void ClearDatabase();
    /// Replaces a scenario of the same id in place, else appends.
    void AddNewScenario(std::shared_ptr<KM_Scenario> newScenario);
    /// Null when no scenario has the id.
    std::shared_ptr<KM_Scenario> GetScenarioFromPool_All(const std::string& id) const;
    std::vector<std::string> GetAllScenarioID() const;
    std::vector<std::string> GetAllScenarioIDByGameMode(KM_GameMode gameMode) const;
    bool CheckIfScenarioWithSameIDExist(const std::string& id) const;
    void DeleteScenarioByID(const std::string& id);

    std::vector<std::shared_ptr<KM_Scenario>> scenarioList;
};
