/*
 * Maps a card to its place in the edited module's data: the type picks the data file and the text
 * key prefix, and a squad's faction picks one of two groups inside its file. Group and Record work
 * on the JSON that ModuleEdit holds, while Reload turns a record back into a card object and hands
 * it to the database.
 */
#include "editors/card/card_files.h"

#include "battle/units/allegiance.h"
#include "battle/units/factions.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_data.h"
#include "content/loading/json_manager.h"
#include "engine/data/numbers.h"

namespace CardFiles {
ModuleEdit::File DataFile(KM_CardType type) {
    switch (type) {
        case KM_CardType::SQUAD: return &KM_SO_Module::squad_data_Asset;
        case KM_CardType::SPELL: return &KM_SO_Module::spell_data_Asset;
        default: return &KM_SO_Module::utility_data_Asset;
    }
}

std::string Prefix(KM_CardType type) {
    switch (type) {
        case KM_CardType::SQUAD: return "squad_";
        case KM_CardType::SPELL: return "spell_";
        default: return "utility_";
    }
}

std::string NameKey(KM_CardType type, const std::string& id) {
    return Prefix(type) + id + "_title";
}

std::string DescKey(KM_CardType type, const std::string& id) {
    return Prefix(type) + id + "_desc";
}

// Cards that are not squads count as player side. A squad without a faction is enemy side, even if
// playerFaction is null too.
bool IsPlayerSide(const KM_SO_CardData& card, const KM_SO_Factions* playerFaction) {
    const auto* squad = dynamic_cast<const KM_SO_SquadData*>(&card);
    return !squad || (squad->Faction() && squad->Faction() == playerFaction);
}

Json& Group(ModuleEdit& edit, KM_CardType type, bool playerSide) {
    Json& data = edit.Data(DataFile(type));
    if (type != KM_CardType::SQUAD) return data;
    return data.At(playerSide ? "player_squad" : "enemy_squad");
}

// With playerFaction left null a squad is looked up under "enemy_squad", so callers that may hold
// a player squad must pass the faction.
Json* Record(ModuleEdit& edit, const KM_SO_CardData& card, const KM_SO_Factions* playerFaction) {
    Json& data = edit.Data(DataFile(card.CardType()));
    Json* group = card.CardType() != KM_CardType::SQUAD
                      ? &data
                      : data.Find(IsPlayerSide(card, playerFaction) ? "player_squad" : "enemy_squad");
    return group ? group->Find(card.CardID()) : nullptr;
}

KM_SO_CardData* Reload(KM_JSONManager& reader, KM_SO_CardDatabase& database, KM_CardType type, const std::string& id,
                       const Json& record, bool playerSide) {
    KM_SO_CardData* card =
        reader.LoadCardData(id, record, type, playerSide ? KM_Allegiance::PLAYER : KM_Allegiance::ENEMY);
    // Returning here leaves the database untouched, so the card it held before stays in place.
    if (!card) return nullptr;
    card->SetCardName(card->GetCardName());
    database.AddCardFromMod(card);
    return card;
}

std::string Number(float value) {
    return FormatFloat(value);
}

}  // namespace CardFiles
