/*
 * Ties a deck preset's name, text term and cards to its data.
 */
#include "cards/data/deck_data.h"

#include "cards/data/card_data.h"

REGISTER_TYPE(KM_SO_DeckData);

void KM_SO_DeckData::Describe(Fields& fields) {
    fields("deckName", deckName)("deckLocID", deckLocID)("cardDataList", cardDataList);
}
