#pragma once

#include "engine/engine.h"

class KM_BattleCard;

/// A card's passive rule while it sits in the hand. It hears of draws and plays only: a card that leaves the hand
/// in any other way tells nobody.
class KM_SO_InHandBehavior : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The owner is being played and still holds its slot.
    virtual void OnOwnerDiscarded(KM_BattleCard& owner) = 0;
    virtual void OnOwnerDrawn(KM_BattleCard& owner) = 0;
    virtual void OnNewCardDrawn(KM_BattleCard& /*owner*/, KM_BattleCard& /*newCardDrawn*/) {}
    /// Another card is being played.
    virtual void OnOtherCardDiscarded(KM_BattleCard& /*owner*/, KM_BattleCard& /*discardedCard*/) {}
    /// Called once for each draw of an owner that was never played, to undo what would outlast the battle.
    virtual void OnBattleEndedUnplayed() {}

    std::string id;
    std::string desc;  ///< The card editor's label.
};
