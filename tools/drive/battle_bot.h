#pragma once

#include <map>

#include "drive/player.h"

class KM_BattleCardUI;
class KM_SO_CardData;

/// Fights the open battle by touch: it plays whatever card it can pay for, saves up for a card that has waited long for
/// its mana, aims spells at crowds, and turns signposts toward a boss or villages. Only the camera is moved directly.
class BattleBot {
public:
    explicit BattleBot(Player& player) : m_Player(player) {}

    /// Waits for the battle scene and taps through everything before the fighting.
    void SkipOpening();
    /// Plays at the fastest speed until there is a result; true for a win. Throws Stall if the battle never ends.
    bool FightToTheEnd();

private:
    void PlayACard();
    /// Once a card has waited long for its mana, nothing else is played until it is; true while saving, or when
    /// it has just been played.
    bool SavesUp(const std::vector<Ref<KM_BattleCardUI>>& hand);
    /// Plays the card that was saved for, if it can be aimed.
    bool PlayNow(KM_BattleCardUI& card);
    /// Redraws a hand that has run dry, when the redraw is not cooling down.
    void RedrawAnEmptyHand(int cardsInHand);
    std::optional<Vec2> AimFor(const KM_BattleCardUI& card);
    void TurnASignpost();
    Vec2 LookAt(const Vec3& point);

    /// A card in a slot of the hand: the slot's widget and the card it shows.
    using Wanted = std::pair<const KM_BattleCardUI*, const KM_SO_CardData*>;

    Player& m_Player;
    int m_Turn = 0;
    std::map<Wanted, float> m_WantedSince;
    Wanted m_SavingFor;
};
