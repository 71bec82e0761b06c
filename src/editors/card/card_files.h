#pragma once

#include "editors/common/module_edit.h"

class KM_JSONManager;
class KM_SO_CardData;
class KM_SO_CardDatabase;
class KM_SO_Factions;
enum class KM_CardType;

/// Where the card editor finds a card in the files of the edited module.
namespace CardFiles {

/// "squad_data.json", "spell_data.json" or "utility_data.json".
ModuleEdit::File DataFile(KM_CardType type);
/// "squad_", "spell_" or "utility_": the start of a card's text keys.
std::string Prefix(KM_CardType type);
std::string NameKey(KM_CardType type, const std::string& id);
std::string DescKey(KM_CardType type, const std::string& id);

/// A squad of the player's faction lies under "player_squad", any other squad under "enemy_squad".
bool IsPlayerSide(const KM_SO_CardData& card, const KM_SO_Factions* playerFaction);
/// The object that holds the records of such cards: "data", or one of its two squad groups.
Json& Group(ModuleEdit& edit, KM_CardType type, bool playerSide);
/// The card's record; null when the file has none. Only squads need the faction.
Json* Record(ModuleEdit& edit, const KM_SO_CardData& card, const KM_SO_Factions* playerFaction = nullptr);

/// Builds the card again from its record as the file now holds it, and puts it in place of the card of that
/// id in its database, so that what is in memory is always what was written. Null when the record is unusable.
KM_SO_CardData* Reload(KM_JSONManager& reader, KM_SO_CardDatabase& database, KM_CardType type, const std::string& id,
                       const Json& record, bool playerSide);

/// The card's type and display texts as the editors write numbers: "1.5", never "1,5".
std::string Number(float value);

}  // namespace CardFiles
