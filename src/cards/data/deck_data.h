#pragma once

#include "engine/engine.h"

class KM_SO_CardData;

/// A deck preset: a commander's deck, or the battle debugger's.
class KM_SO_DeckData final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<KM_SO_CardData*>& CardDataList() const { return cardDataList; }

    std::string deckName;
    std::string deckLocID;  ///< The display name's term, under "Commander Info/".
    std::vector<KM_SO_CardData*> cardDataList;
};
