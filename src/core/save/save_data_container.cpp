/*
 * Holds the current run and the profile, and answers questions about them by looking up their ids
 * in the card and skin databases. `OnCreated` fetches the database and modifier pointers, which
 * both assign methods then pass on, so it must run before a record is assigned. `Run` and
 * `Profile` throw when their record is absent. The unlock methods instead treat an absent profile
 * like an unknown id: queries answer false and unlocking does nothing. Nothing here writes to
 * storage.
 */
#include "core/save/save_data_container.h"

#include "cards/data/card_database.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "core/data_holders.h"
#include "core/save/save_data_manager.h"
#include "progression/commanders/commander_skin_database.h"

namespace {

// Also a ceiling, because `Lowest` starts from it: a single squad with a figure of 120 would give
// 99.
constexpr int LOWEST_OF_NONE = 99;

using SquadFigure = int (KM_SO_SquadData::*)() const;

// The member pointer picks the getter, so one loop serves both mana and level. Costs of 2, 5 and 3
// give 5.
int Highest(const std::vector<const KM_SO_SquadData*>& squads, SquadFigure figure) {
    int highest = 0;
    for (const KM_SO_SquadData* squad : squads) highest = std::max(highest, (squad->*figure)());
    return highest;
}

int Lowest(const std::vector<const KM_SO_SquadData*>& squads, SquadFigure figure) {
    int lowest = LOWEST_OF_NONE;
    for (const KM_SO_SquadData* squad : squads) lowest = std::min(lowest, (squad->*figure)());
    return lowest;
}

}  // namespace

REGISTER_TYPE(KM_SaveDataContainer);

KM_GameData& KM_SaveDataContainer::Run() {
    if (!Instance()->gameData) throw std::logic_error("No run is in progress");
    return *Instance()->gameData;
}

KM_GlobalData& KM_SaveDataContainer::Profile() {
    if (!Instance()->globalData) throw std::logic_error("The profile is not loaded");
    return *Instance()->globalData;
}

void KM_SaveDataContainer::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    const auto assets = KM_SenceScripableDataSaver::Instance();
    commanderDatabase = assets->commanderDatabase;
    commanderSkinDatabase = assets->commanderSkinDatabase;
    m_PlayerGlobalStatsMod = assets->m_PlayerGlobalStatsMod;
    m_EnemyGlobalStatsMod = assets->m_EnemyGlobalStatsMod;
    squadDatabase = assets->squadDatabase;
    spellDatabase = assets->spellDatabase;
}

// Null is accepted and leaves no profile loaded. The databases must be set already, as filling in
// the entries reads both.
void KM_SaveDataContainer::AssignGlobalData(std::shared_ptr<KM_GlobalData> newGlobalData) {
    globalData = std::move(newGlobalData);
    // A profile saved before a commander or skin was added gains its entry, or it could never be unlocked.
    if (globalData) KM_SaveDataManager::AddMissingEntries(*globalData, commanderDatabase, commanderSkinDatabase);
}

void KM_SaveDataContainer::AssignGameData(std::shared_ptr<KM_GameData> newGameData) {
    gameData = std::move(newGameData);
    // Tests the member, because the move has emptied the parameter. Assigning null therefore just
    // drops the run.
    if (!gameData) return;
    gameData->m_PlayerGlobalStatsMod = m_PlayerGlobalStatsMod;
    gameData->m_EnemyGlobalStatsMod = m_EnemyGlobalStatsMod;
}

// Ids that the database does not know as squads are left out, so the result holds no null and
// `Highest` and `Lowest` can call through each pointer unchecked.
std::vector<const KM_SO_SquadData*> KM_SaveDataContainer::OwnedSquads() const {
    std::vector<const KM_SO_SquadData*> squads;
    for (const std::string& id : Run().GetAllOwnedSquadId())
        if (const auto* squad = squadDatabase->GetCardDataById<KM_SO_SquadData>(id)) squads.push_back(squad);
    return squads;
}

int KM_SaveDataContainer::GetSquadHighestMana() const {
    return Highest(OwnedSquads(), &KM_SO_SquadData::UsageCost);
}

int KM_SaveDataContainer::GetSquadLowestMana() const {
    return Lowest(OwnedSquads(), &KM_SO_SquadData::UsageCost);
}

int KM_SaveDataContainer::GetSquadHighestLevel() const {
    return Highest(OwnedSquads(), &KM_SO_SquadData::CardLevel);
}

int KM_SaveDataContainer::GetSquadLowestLevel() const {
    return Lowest(OwnedSquads(), &KM_SO_SquadData::CardLevel);
}

// Counts records and not distinct spells, so two copies of one damaging spell count as 2. A record
// whose spell is not found counts as none.
int KM_SaveDataContainer::GetDamageSpellCount() const {
    return static_cast<int>(std::ranges::count_if(Run().m_SpellSaveData, [this](const KM_SpellSaveData& record) {
        const auto* spell = spellDatabase->GetCardDataById<KM_SO_SpellData>(record.m_CardID);
        return spell && spell->IsDamagingSpell();
    }));
}

// The result leads into the profile's own entry, which is how the setters below change it. Do not
// keep it across `AddMissingEntries`, which may grow the list and move its entries.
KM_GlobalData::CommanderStats* KM_SaveDataContainer::FindCommander(const std::string& heroID) const {
    return globalData ? globalData->FindCommander(heroID) : nullptr;
}

KM_GlobalData::HeroSkipStats* KM_SaveDataContainer::FindSkin(const std::string& heroID,
                                                             const std::string& skinID) const {
    KM_GlobalData::CommanderStats* commander = FindCommander(heroID);
    return commander ? commander->FindSkin(skinID) : nullptr;
}

void KM_SaveDataContainer::SetCharacters(const std::string& unlockHero) {
    if (auto* commander = FindCommander(unlockHero)) commander->_unlock = true;
}

bool KM_SaveDataContainer::UnlockedHero(const std::string& heroId) const {
    const auto* commander = FindCommander(heroId);
    return commander && commander->_unlock;
}

// Leaves the commander's own flag alone, so a skin can be unlocked while its commander is still
// locked.
void KM_SaveDataContainer::SetSkinCharacters(const std::string& heroID, const std::string& unlockHeroSkin) {
    if (auto* skin = FindSkin(heroID, unlockHeroSkin)) skin->_unlock = true;
}

bool KM_SaveDataContainer::UnlockedHeroSkin(const std::string& heroID, const std::string& heroSkinId) const {
    const auto* skin = FindSkin(heroID, heroSkinId);
    return skin && skin->_unlock;
}

// Reads the database and not the profile, so it needs no loaded profile and says nothing about
// whether the skin is unlocked.
const KM_CommanderVisual* KM_SaveDataContainer::GetHeroSkinPrice(const std::string& heroId,
                                                                 const std::string& heroSkinId) const {
    return commanderSkinDatabase->GetCommanderVisualData(heroId, heroSkinId);
}
