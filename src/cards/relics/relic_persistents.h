#pragma once

#include "cards/data/card_types.h"
#include "engine/engine.h"

class KM_RelicController;
class KM_SO_RelicData;
enum class KM_Allegiance;

/// The relics that one side owns. It lives across scenes; the battle and the world map update it.
class KM_SO_RelicPersistents final : public Asset {
public:
    /// Drops every relic without ending it, so reset the side's hub along with it.
    void Reset();
    /// The relic starts at the next update at the earliest.
    void AddRelic(KM_SO_RelicData* relicData, bool canBeStacked);
    /// Ends and removes every copy.
    void RemoveRelic(const KM_SO_RelicData* relicData);
    /// Ends every relic that is running, undoing what it did; the relics stay, and may start again at an update.
    void EndActiveRelics();
    bool IsRelicAlreadyExist(const KM_SO_RelicData* relicData) const;
    int GetSimilarRelicCount(const KM_SO_RelicData* relicData) const;

    void UpdateActiveRelics();
    void ResetRelicsCounter();
    void RegisterCardsPlayed(KM_CardType cardType);
    void RegisterDeadUnits(KM_Allegiance allegiance);
    void RegisterCapturedVillages();

    const std::vector<std::shared_ptr<KM_RelicController>>& ActiveRelics() const { return m_ActiveRelics; }

    Event<> m_OnRelicCountChange;

private:
    std::vector<std::shared_ptr<KM_RelicController>> m_ActiveRelics;
};
