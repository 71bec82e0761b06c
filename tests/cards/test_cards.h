#pragma once

#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"

/// A bare card definition for tests to fill in.
template <class T = KM_SO_SpellData>
T* MakeCard(const std::string& id, int cost = 0, int tier = 1, int level = 1) {
    T* card = Assets::Create<T>(id);
    card->SetCardID(id);
    card->SetUsageCost(cost);
    card->SetCardTier(tier);
    card->SetCardLevel(level);
    return card;
}
