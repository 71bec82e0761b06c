#include "cards/data/evolutions.h"

#include "cards/data/squad_database.h"
#include "core/data_holders.h"

KM_SO_CardDatabase& DatabaseOf(KM_CardType kind) {
    const Ref<ScripableDataSaver> data = ScripableDataSaver::Instance();
    if (kind == KM_CardType::SQUAD) return *data->squadDatabase;
    if (kind == KM_CardType::SPELL) return *data->spellDatabase;
    return *data->utilityDatabase;
}

CardList EvolutionsOf(const KM_SO_CardData& card) {
    CardList evolutions;
    if (card.isMod) {
        for (const std::string& id : card.GetUpgradeChoiceModIDList()) {
            evolutions.push_back(DatabaseOf(card.CardType()).GetCardDataById(id));
        }
    } else {
        evolutions = card.GetUpgradeChoices();
    }
    // A module may name an evolution that no module defines; an empty choice would crash the screens that show it.
    std::erase(evolutions, nullptr);
    return evolutions;
}
