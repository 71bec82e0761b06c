/*
 * Keeps scenarios in a list that is searched by id, and hands out the one being played. The
 * container stores nothing itself: each instance reads and writes the pointer in the
 * ScenarioDataManager singleton. That pointer is independent of the list, so a current scenario
 * stays alive when the pool is cleared or the scenario is deleted from it.
 */
#include "campaign/scenarios/scenario_pool.h"

#include <algorithm>

#include "campaign/scenarios/scenario_data_container.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "campaign/scenarios/scenario_database.h"

void ScenarioPool::ClearDatabase() {
    scenarioList.clear();
}

// The new scenario must not be null, since its id is read at once.
void ScenarioPool::AddNewScenario(std::shared_ptr<KM_Scenario> newScenario) {
    const auto same = std::ranges::find(scenarioList.rbegin(), scenarioList.rend(), newScenario->scenario_id,
                                        &KM_Scenario::scenario_id);
    if (same == scenarioList.rend()) {
        scenarioList.push_back(std::move(newScenario));
        return;
    }
    // Logged before the move, which leaves newScenario null.
    Log::Info("{}", newScenario->scenario_id);
    *same = std::move(newScenario);
}

std::shared_ptr<KM_Scenario> ScenarioPool::GetScenarioFromPool_All(const std::string& id) const {
    const auto found = std::ranges::find(scenarioList, id, &KM_Scenario::scenario_id);
    return found == scenarioList.end() ? nullptr : *found;
}

std::vector<std::string> ScenarioPool::GetAllScenarioID() const {
    std::vector<std::string> ids;
    for (const auto& scenario : scenarioList) ids.push_back(scenario->scenario_id);
    return ids;
}

std::vector<std::string> ScenarioPool::GetAllScenarioIDByGameMode(KM_GameMode gameMode) const {
    std::vector<std::string> ids;
    for (const auto& scenario : scenarioList) {
        if (scenario->gameMode == gameMode) ids.push_back(scenario->scenario_id);
    }
    return ids;
}

bool ScenarioPool::CheckIfScenarioWithSameIDExist(const std::string& id) const {
    return GetScenarioFromPool_All(id) != nullptr;
}

void ScenarioPool::DeleteScenarioByID(const std::string& id) {
    // The id is copied into the lambda, because a caller may pass the scenario_id of the very
    // scenario that is freed here.
    std::erase_if(scenarioList, [id](const auto& scenario) { return scenario->scenario_id == id; });
}

// The caller gets a share of its own, which stays valid after Reset.
std::shared_ptr<KM_Scenario> KM_ScenarioDataContainer::ScenarioData() const {
    return ScenarioDataManager::Instance()->scenarioData;
}

void KM_ScenarioDataContainer::AssignScenario(std::shared_ptr<KM_Scenario> newScenario) {
    ScenarioDataManager::Instance()->scenarioData = std::move(newScenario);
}

void KM_ScenarioDataContainer::Reset() {
    AssignScenario(nullptr);
}

REGISTER_TYPE(ScenarioDataManager);
REGISTER_TYPE(KM_SO_ScenarioDatabase);
REGISTER_TYPE(KM_ScenarioDataContainer);
