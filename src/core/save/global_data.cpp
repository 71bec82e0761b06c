/*
 * Keeps the lists of seen squads, spells and relics, the experience, ascension level and skins of
 * commanders, and a separate list of unlockable entries with a stat. Commander methods start from
 * FindCommander and create no record, so changes for an unknown id are dropped. The Describe
 * methods name the fields for saving, with records nested inside their lists.
 */
#include "core/save/global_data.h"

#include <climits>

#include "core/framework/extension_methods.h"

using ExtentionMethods::AddIfMissing;

void KM_GlobalData::HeroSkipStats::Describe(Fields& fields) {
    fields("_skipID", _skipID);
    fields("_unlock", _unlock);
}

void KM_GlobalData::CommanderStats::Describe(Fields& fields) {
    fields("_commanderID", _commanderID);
    // The quoted names must keep their exact spelling, as existing saves hold the values under
    // them.
    fields("_commmanderEXP", _commmanderEXP);
    fields("_commanderAscensionLevel", _commanderAscensionLevel);
    fields("_unlock", _unlock);
    fields("_heroSkipStats", _heroSkipStats);
}

// Null when the commander has no such skin. The pointer leads into the list and does not outlive a
// change to its size.
KM_GlobalData::HeroSkipStats* KM_GlobalData::CommanderStats::FindSkin(const std::string& skinID) {
    const auto skin = std::ranges::find(_heroSkipStats, skinID, &HeroSkipStats::_skipID);
    return skin == _heroSkipStats.end() ? nullptr : &*skin;
}

void KM_GlobalData::Describe(Fields& fields) {
    fields("versionNumber", versionNumber);
    fields("m_SeenSquadID", m_SeenSquadID);
    fields("m_SeenSpellID", m_SeenSpellID);
    fields("m_SeenRelicID", m_SeenRelicID);
    fields("m_CommanderSaveData", m_CommanderSaveData);
}

void KM_GlobalData::AddSquadIDToSeen(const std::string& squadID) {
    AddIfMissing(m_SeenSquadID, squadID);
}

void KM_GlobalData::AddSpellIDToSeen(const std::string& spellID) {
    AddIfMissing(m_SeenSpellID, spellID);
}

void KM_GlobalData::AddRelicIDToSeen(const std::string& relicID) {
    AddIfMissing(m_SeenRelicID, relicID);
}

KM_GlobalData::CommanderStats* KM_GlobalData::FindCommander(const std::string& commanderID) {
    const auto commander = std::ranges::find(m_CommanderSaveData, commanderID, &CommanderStats::_commanderID);
    return commander == m_CommanderSaveData.end() ? nullptr : &*commander;
}

void KM_GlobalData::AddCommanderEXP(const std::string& commanderID, int commanderEXP) {
    CommanderStats* commander = FindCommander(commanderID);
    if (!commander) return;
    // A veteran's total stops at the limit; wrapping would read as no experience at all.
    const std::int64_t total = std::int64_t{commander->_commmanderEXP} + commanderEXP;
    // The sum is made in 64 bits so that it cannot overflow first: 2147483637 plus 50 is
    // 2147483687, which is stored as 2147483647.
    commander->_commmanderEXP = static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

int KM_GlobalData::GetCommanderEXP(const std::string& commanderID) {
    CommanderStats* commander = FindCommander(commanderID);
    if (!commander) return 0;
    // A negative total is corrected in the record itself and not just in the answer, which is why
    // this getter is not const.
    commander->_commmanderEXP = std::max(commander->_commmanderEXP, 0);
    return commander->_commmanderEXP;
}

void KM_GlobalData::IncreaseCommanderAscensionLevel(const std::string& commanderID) {
    if (CommanderStats* commander = FindCommander(commanderID)) ++commander->_commanderAscensionLevel;
}

// An unknown commander gives -1, which tells it apart from a known one at level 0; GetCommanderEXP
// makes no such difference.
int KM_GlobalData::GetCommanderAscensionLevel(const std::string& commanderID) {
    const CommanderStats* commander = FindCommander(commanderID);
    return commander ? commander->_commanderAscensionLevel : -1;
}

void KM_Ach_SaveData::Data::Describe(Fields& fields) {
    fields("m_DataID", m_DataID);
    fields("m_IsUnlocked", m_IsUnlocked);
    fields("m_Stat", m_Stat);
}

void KM_Ach_SaveData::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}
