#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

/// What a map's name says of it: "map_snow_small_004".
struct MapId {
    std::string theme;
    std::string size;
    int seed = 0;

    /// Throws for a name of another form.
    explicit MapId(const std::string& name);
};

/// The short form of a shipped map. Rows run from the back (highest z) to the front, one letter a cell.
struct MapSketch {
    static constexpr int kCellSize = 5;
    static constexpr float kTerraceHeight = 2;

    enum Ground : char {
        /// A slope between the terraces to its left and right.
        RampX = 'x',
        /// A slope between the terraces before and behind it.
        RampZ = 'z',
    };
    enum Thing : char {
        Nothing = '.',
        PlayerBase = 'P',
        EnemyBase = 'E',
        Village = 'V',
        Destructible = 'D',
        Trees = 't',
        Rocks = 'r',
        Ruins = 'u',
        Landmark = 'l',
    };

    /// The terrace's number as a digit, or a ramp.
    std::vector<std::string> ground;
    std::vector<std::string> things;
    /// Each lane's bends as (column, row from the front). A signpost stands wherever one starts.
    std::vector<std::vector<IVec2>> lanes;

    /// Makes one up; always the same for an id.
    static MapSketch Generate(const MapId& id);
    /// Every cell of a lane in order, both ends included.
    static std::vector<IVec2> CellsAlong(const std::vector<IVec2>& bends);

    void Describe(Fields& fields);
    IVec2 Size() const { return {Count(ground.at(0)), Count(ground)}; }
    bool Contains(IVec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Size().x && cell.y < Size().y; }
    char& GroundAt(IVec2 cell) { return ground.at(Size().y - 1 - cell.y).at(cell.x); }
    char& ThingAt(IVec2 cell) { return things.at(Size().y - 1 - cell.y).at(cell.x); }

    KM_MapData Expand(const std::string& name) const;
};

inline const std::array<IVec2, 4> kStraightSteps{IVec2(1, 0), IVec2(-1, 0), IVec2(0, -1), IVec2(0, 1)};
