#pragma once

#include "engine/engine.h"

class KM_SO_CommanderDatabase;
class KM_SO_GameParameters;

/// The experience curve of commanders. Levels are indices from 0; the screens show one more.
class KM_SO_CommanderManager final : public Asset {
public:
    /// The extra experience per ascension level of a run.
    static constexpr float ASCENSION_MULTIPLIER = 0.2f;

    void Describe(Fields& fields) override;

    /// The step from the level below.
    int GetExpNeededForLevel(int commanderLevel) const;
    /// The total at which the level begins.
    int GetTotalExpNeededForLevel(int commanderLevel) const;
    int GetCommanderLevel(int commanderEXP) const;

    int GetCommanderExps(const std::string& commanderID) const;
    /// Changes the profile in memory only.
    void IncreaseCommanderExp(const std::string& commanderID, int exp);
    /// What the current run has earned.
    int CountEXP() const;

    std::string GetCommanderName(const std::string& commanderID) const;
    /// -1 for an unknown commander.
    int GetCommanderIndexInDatabase(const std::string& commanderID) const;

    KM_SO_GameParameters* m_GameParameters = nullptr;
    KM_SO_CommanderDatabase* m_CommanderDatabase = nullptr;
    /// The step from level L to the next costs z * (x + L * y).
    int x = 0;
    int y = 0;
    int z = 0;
};
