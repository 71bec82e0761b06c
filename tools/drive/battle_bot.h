#pragma once

#include "drive/player.h"

/// Fights the open battle by touch: it plays whatever card it can pay for, and aims spells at the enemy.
class BattleBot {
public:
    explicit BattleBot(Player& player) : m_Player(player) {}

    /// Waits for the battle scene and taps through everything before the fighting.
    void SkipOpening();
    /// Plays at the fastest speed until there is a result; true for a win. Throws Stall if the battle never ends.
    bool FightToTheEnd();

private:
    void PlayACard();

    Player& m_Player;
};
