/*
 * Turns experience into commander levels and works out what a run has earned. The level is not
 * stored here: it is derived from the profile's total by climbing the curve that x, y and z
 * define. CountEXP only calculates; the total changes when a caller passes an amount to
 * IncreaseCommanderExp.
 */
#include "progression/commanders/commander_manager.h"

#include <cmath>
#include <limits>

#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

namespace {

constexpr float PAR_SECONDS_PER_BATTLE = 180;
constexpr float PAR_SECONDS_PER_SECTOR = 1800;
constexpr float EXP_PER_WIN = 50000;
constexpr float CAMPAIGN_WIN_FACTOR = 1.25f;

}  // namespace

REGISTER_TYPE(KM_SO_CommanderManager);

void KM_SO_CommanderManager::Describe(Fields& fields) {
    fields.Required("m_GameParameters", m_GameParameters).Required("m_CommanderDatabase", m_CommanderDatabase);
    fields("x", x)("y", y)("z", z);
}

int KM_SO_CommanderManager::GetExpNeededForLevel(int commanderLevel) const {
    // With x = 100, y = 50 and z = 2, level 1 costs 200 and level 2 costs 300. Level 0 is where
    // everyone starts, so it costs nothing.
    return commanderLevel <= 0 ? 0 : z * (x + (commanderLevel - 1) * y);
}

int KM_SO_CommanderManager::GetTotalExpNeededForLevel(int commanderLevel) const {
    int total = 0;
    for (int level = 1; level <= commanderLevel; ++level) total += GetExpNeededForLevel(level);
    return total;
}

int KM_SO_CommanderManager::GetCommanderLevel(int commanderEXP) const {
    int level = 0;
    // Climbs while the total reaches the next threshold. With steps of 200 and 300, a total of 499
    // gives level 1 and 500 gives level 2. The maximum level ends the climb however large the
    // total is.
    while (level < m_GameParameters->GetMaxCommanderLevel() && commanderEXP >= GetTotalExpNeededForLevel(level + 1))
        ++level;
    return level;
}

int KM_SO_CommanderManager::GetCommanderExps(const std::string& commanderID) const {
    return KM_SaveDataContainer::Profile().GetCommanderEXP(commanderID);
}

void KM_SO_CommanderManager::IncreaseCommanderExp(const std::string& commanderID, int exp) {
    KM_SaveDataContainer::Profile().AddCommanderEXP(commanderID, exp);
}

int KM_SO_CommanderManager::CountEXP() const {
    const auto container = KM_SaveDataContainer::Instance();
    const KM_GameData* run = container ? container->gameData.get() : nullptr;
    // No play time earns nothing, and a negative one must not take experience away.
    if (!run || run->m_PlayTime <= 0) return 0;

    const auto wins = static_cast<float>(run->m_WinBattleAmount_Count);
    const float par =
        wins * PAR_SECONDS_PER_BATTLE + static_cast<float>(run->currentSectorNum) * PAR_SECONDS_PER_SECTOR;
    // Twice the play time is the measure: 10 wins and sector number 1 give a par of 3600 seconds,
    // so 1800 seconds played is a pace of 1 and 3600 is 0.5.
    const float pace = par / (run->m_PlayTime + run->m_PlayTime);
    float exp = wins * EXP_PER_WIN * pace;
    // At ascension level 0 the factor is 1; at level 5 it is 2, which turns 500000 into 1000000.
    exp *= static_cast<float>(run->ascensionLevel) * ASCENSION_MULTIPLIER + 1;
    if (run->isCampaignWin) exp *= CAMPAIGN_WIN_FACTOR;

    constexpr int most = std::numeric_limits<int>::max();
    // Converting a float beyond the range of int is undefined, so the size is tested before the
    // cast and larger results are capped.
    return exp < static_cast<float>(most) ? static_cast<int>(std::nearbyint(exp)) : most;
}

std::string KM_SO_CommanderManager::GetCommanderName(const std::string& commanderID) const {
    const KM_SO_CommanderData* commander = m_CommanderDatabase->GetCommanderByID(commanderID);
    // An unknown commander is shown by its id, so callers always have something to print.
    return commander ? commander->commanderName : commanderID;
}

int KM_SO_CommanderManager::GetCommanderIndexInDatabase(const std::string& commanderID) const {
    const auto& commanders = m_CommanderDatabase->GetAllCommanderData();
    const auto found = std::ranges::find(commanders, commanderID, &KM_SO_CommanderData::commanderID);
    return found == commanders.end() ? -1 : static_cast<int>(found - commanders.begin());
}
