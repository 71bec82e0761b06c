#pragma once

#include "engine/engine.h"

class KM_CommanderLevelUpAnimated;
class KM_CommanderLevelUpUI;
class KM_RewardDiamondContentUI;
class KM_SO_CommanderData;
class KM_SO_CommanderDatabase;
class KM_SO_CommanderManager;
class KM_SO_GameParameters;

/// Grants the commander the experience of a finished run. Levels are indices from 0.
class KM_CommanderLevelUp final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Prepares the bar and the reward panel, then runs `act`.
    void Init(Action act = {});
    /// Adds and stores what the run has earned.
    void CalculateCommanderExp();
    /// Shows one level gained at most; the whole amount is stored.
    void AddExp(int amount, bool saveExp);
    bool IsMaxLevel(int level) const;
    int GetExpNeededForNextLevel(int level) const;
    void ShowExpButton(int currentExp, int nextExp);
    void ShowRewardDiamond();
    void RandomRewardDiamond();

    KM_SO_CommanderData* CurrentCommanderData() const { return m_CurrentCommanderData; }
    int CurrentLevel() const { return m_CurrentLevel; }
    /// The experience within the current level.
    int CurrentExp() const { return m_CurrentExp; }

    Event<> OnExpChanged;
    Event<> OnLevelChanged;
    Event<> OnMaxLevel;  ///< Experience was offered to a commander at the top level.
    Ref<KM_CommanderLevelUpUI> m_CommanderLevelUpUI;

private:
    void ReadProgress();
    /// Makes the window, hidden, on first use.
    Ref<KM_RewardDiamondContentUI> DiamondWindow();

    Ref<KM_CommanderLevelUpAnimated> m_CommanderLevelUpAnimated;
    Ref<KM_RewardDiamondContentUI> m_RewardDiamondContentUI;
    KM_SO_GameParameters* m_GameParameters = nullptr;
    KM_SO_CommanderDatabase* m_CommanderDatabase = nullptr;
    KM_SO_CommanderManager* m_CommanderManager = nullptr;
    bool m_TestMode = false;  ///< Gives `m_TextExpCount` to a fresh `m_TestCommander` and stores nothing.
    KM_SO_CommanderData* m_TestCommander = nullptr;
    int m_TextExpCount = 0;
    KM_SO_CommanderData* m_CurrentCommanderData = nullptr;
    int m_CurrentLevel = 0;
    int m_CurrentExp = 0;
};
