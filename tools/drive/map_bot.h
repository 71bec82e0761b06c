#pragma once

#include "drive/player.h"

/// Plays the world map and its windows by touch. It takes every reward, rests when hurt, spends its souls, and leaves
/// the rest to a generator of its own, so that it does not disturb the game's.
class MapBot {
public:
    explicit MapBot(int seed) : m_Chance(seed) {}

    /// Touches one thing in the topmost window, or a next node. False when there is nothing to touch yet.
    bool Act(Player& player);
    /// Gives the run up at the next chance.
    void Surrender() { m_IsSurrendering = true; }

private:
    bool PickUpgrade();
    bool UseInventory();
    bool Draft();
    bool Shop();
    bool Camp();
    bool Travel();

    /// Taps one of the matches that can be reached, scrolling if `mayScroll`.
    bool TapAny(const std::string& path, bool mayScroll = false);
    bool OneIn(int count) { return m_Chance.Range(0, count) == 0; }

    Player* m_Player = nullptr;
    RandomGenerator m_Chance;
    bool m_IsSurrendering = false;
    /// The souls before the last tap on a shelf: a purchase that the shop refuses costs nothing.
    int m_SoulsBeforeBuying = -1;
};
