#pragma once

#include <optional>

#include "engine/engine.h"

class KM_GameData;
class KM_SO_CommanderDatabase;
class KM_SO_DeckData;
class KM_SO_RelicData;

/// What a run starts with.
class KM_SO_InitiateGameDataManager final : public Asset {
public:
    KM_SO_CommanderDatabase* m_CommanderDatabase = nullptr;
    std::string startingEventPassage_Tutorial;
    std::string startingEventPassage_NoTutorial;
    KM_SO_DeckData* starterDeckSODefault = nullptr;
    std::vector<KM_SO_RelicData*> starterRelicDefault;

    void Describe(Fields& fields) override;
    /// The record must already hold its seed and tutorial flag. An absent deck or relic list means the default one.
    void Init(KM_GameData& newGameData, const std::string& commanderID, const KM_SO_DeckData* starterDeck,
              const std::optional<std::vector<KM_SO_RelicData*>>& starterRelicList) const;
};
