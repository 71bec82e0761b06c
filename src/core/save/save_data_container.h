#pragma once

#include <memory>

#include "core/framework/singleton.h"
#include "core/save/game_data.h"
#include "core/save/global_data.h"

struct KM_CommanderVisual;
class KM_SO_CommanderDatabase;
class KM_SO_CommanderSkinDatabase;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;

/// Holds the current run and the profile for every scene.
class KM_SaveDataContainer final : public MyTools_GenericSingleton<KM_SaveDataContainer> {
public:
    /// Null until assigned.
    std::shared_ptr<KM_GameData> gameData;
    std::shared_ptr<KM_GlobalData> globalData;
    KM_SO_CommanderDatabase* commanderDatabase = nullptr;
    KM_SO_CommanderSkinDatabase* commanderSkinDatabase = nullptr;

    /// The current run. Throws when there is none, so that a stray call is a logged error and not a crash.
    static KM_GameData& Run();
    /// The profile, likewise.
    static KM_GlobalData& Profile();

    void OnCreated() override;

    /// Also gives the profile entries for commanders and skins added since it was made.
    void AssignGlobalData(std::shared_ptr<KM_GlobalData> newGlobalData);
    bool IsGlobalDataLoaded() const { return globalData != nullptr; }
    /// Also attaches the two modifier hubs to the record.
    void AssignGameData(std::shared_ptr<KM_GameData> newGameData);
    bool IsGameDataAssigned() const { return gameData != nullptr; }
    void UnloadGameData() { gameData.reset(); }

    // Without squads the highest is 0 and the lowest 99.
    int GetSquadHighestMana() const;
    int GetSquadLowestMana() const;
    int GetSquadHighestLevel() const;
    int GetSquadLowestLevel() const;
    int GetDamageSpellCount() const;

    // Unlocking changes only the profile in memory.
    void SetCharacters(const std::string& unlockHero);
    bool UnlockedHero(const std::string& heroId) const;
    void SetSkinCharacters(const std::string& heroID, const std::string& unlockHeroSkin);
    bool UnlockedHeroSkin(const std::string& heroID, const std::string& heroSkinId) const;
    /// The skin with its price, or null.
    const KM_CommanderVisual* GetHeroSkinPrice(const std::string& heroId, const std::string& heroSkinId) const;

private:
    std::vector<const KM_SO_SquadData*> OwnedSquads() const;
    KM_GlobalData::CommanderStats* FindCommander(const std::string& heroID) const;
    KM_GlobalData::HeroSkipStats* FindSkin(const std::string& heroID, const std::string& skinID) const;

    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
};
