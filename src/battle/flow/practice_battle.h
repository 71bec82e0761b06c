#pragma once

#include <string>

/// A shipped battle fought outside a campaign, with a stand-in run that no save slot loads.
/// Used by the level editor's test play, the test driver and tests.
struct PracticeBattle {
    /// Empty for the first random battle that is won by destroying the enemy's base.
    std::string battleID;
    /// Empty for the commander that a new player owns. The commander brings its first deck and relic.
    std::string commanderID;
    /// Picks the map, the army and the spawn pattern.
    int seed = 0;

    /// Replaces the current run and fills the hand-off as the world map would. Throws for an unknown id.
    void Prepare() const;
    /// Prepares it and changes to the battle scene.
    void Start() const;
};
