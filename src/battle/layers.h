#pragma once

/// The layers of the battle scene. Templates write these numbers, and masks have the bit (1 << layer).
struct BattleLayer {
    /// The terrain.
    static constexpr int Ground = 8;
    /// What blocks a line of fire.
    static constexpr int Obstacle = 9;
    static constexpr int Chara = 10;
    /// Bosses and towers.
    static constexpr int CharaBoss = 11;
    static constexpr int Projectile = 12;
    static constexpr int Signpost = 13;
    static constexpr int Wall = 14;
};
