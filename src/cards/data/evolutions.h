#pragma once

#include "cards/data/card_data.h"

class KM_SO_CardDatabase;

/// The database that holds the cards of one kind.
KM_SO_CardDatabase& DatabaseOf(KM_CardType kind);

/// What a built-in or module card can evolve into, in order. Ids that name no card are left out.
CardList EvolutionsOf(const KM_SO_CardData& card);
