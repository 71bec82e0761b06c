#pragma once

#include "drive/player.h"

class KM_BattleCardUI;

/// Fights the open battle by touch: it plays whatever card it can pay for, aims spells at crowds, and turns signposts
/// toward villages. Only the camera is moved directly.
class BattleBot {
public:
    explicit BattleBot(Player& player) : m_Player(player) {}

    /// Waits for the battle scene and taps through everything before the fighting.
    void SkipOpening();
    /// Plays at the fastest speed until there is a result; true for a win. Throws Stall if the battle never ends.
    bool FightToTheEnd();

private:
    void PlayACard();
    /// Redraws a hand that has run dry, when the redraw is not cooling down.
    void RedrawAnEmptyHand(int cardsInHand);
    std::optional<Vec2> AimFor(const KM_BattleCardUI& card);
    void TurnASignpost();
    Vec2 LookAt(const Vec3& point);

    Player& m_Player;
    int m_Turn = 0;
};
