/*
 * Turns a map's size and seed into a sketch: ground heights and things as rows of characters, and
 * lanes as lists of cells. Heights are first planned per column, because roads may only bend where
 * the ground is level. Roads come next, then the sites beside them, and last the hills and props
 * on what is left, each step reading what the earlier ones stored. All steps draw from one seeded
 * random generator, so adding, dropping or reordering a draw changes the maps that existing seeds
 * give.
 */
#include "battle/map/map_sketch.h"
#include "battle/map/terrain_surface.h"

namespace {

struct SizeClass {
    const char* name;
    IVec2 cells;
    int villages;
    int destructibles;
    int ramps;
    /// The chances of a third road, and of a lane across from one road to the next.
    float thirdRoad;
    float crossing;
};

const SizeClass& SizeClassOf(const std::string& name) {
    // Columns times rows must stay within `KM_MapData::MaxCells`, which is 128. The largest size
    // uses it up with 16 x 8, which is why it has one row fewer than the others.
    static const SizeClass kSizes[] = {{"small", {11, 9}, 1, 2, 1, 0, 0},
                                       {"medium", {12, 9}, 2, 4, 2, 0.3f, 0.4f},
                                       {"large", {13, 9}, 2, 4, 2, 0.5f, 0.7f},
                                       {"huge", {14, 9}, 3, 6, 2, 0.5f, 1},
                                       {"gigantic", {16, 8}, 4, 6, 3, 0, 1}};
    const auto* found = std::ranges::find(kSizes, name, &SizeClass::name);
    if (found == std::end(kSizes)) throw std::invalid_argument(fmt::format("No map size is called \"{}\"", name));
    return *found;
}

/// Lays two or three roads from a fork before the player's base to a junction before the enemy's, then shapes the land
/// around them. The land rises and falls from column to column, so every road stays walkable.
class Generator {
public:
    explicit Generator(const MapId& id)
        : m_Class(SizeClassOf(id.size)), m_Size(m_Class.cells), m_Seed(id.seed), m_Random(id.seed) {
        m_Sketch.ground.assign(m_Size.y, std::string(m_Size.x, '0'));
        m_Sketch.things.assign(m_Size.y, std::string(m_Size.x, MapSketch::Nothing));
        // Column 2 leaves room for the base at column 1 and one more column behind it; the
        // junction mirrors this at the other end. Keeping off the outer rows leaves space for
        // roads on both sides.
        m_Fork = {2, m_Random.Range(3, m_Size.y - 3)};
        m_Junction = {m_Size.x - 3, m_Random.Range(3, m_Size.y - 3)};
    }

    MapSketch Run() {
        // Terraces come first because `LayRoads` looks for a column without a ramp. Shaping comes
        // last because it leaves roads and placed things alone and so must know them all.
        PlanTerraces();
        LayRoads();
        m_Sketch.ThingAt(m_Fork - IVec2(1, 0)) = MapSketch::PlayerBase;
        m_Sketch.ThingAt(m_Junction + IVec2(1, 0)) = MapSketch::EnemyBase;
        PlaceBesideRoads(MapSketch::Village, m_Class.villages);
        PlaceBesideRoads(MapSketch::Destructible, m_Class.destructibles);
        for (const IVec2& cell : Cells()) ShapeAndPlant(cell);
        // The sketch is moved out, so a generator is good for one run.
        return std::move(m_Sketch);
    }

private:
    using Road = std::vector<IVec2>;

    // Uses up one draw whatever the odds, even at 0 or 1.
    bool Chance(float odds) { return m_Random.Value() < odds; }
    bool IsRamp(int column) const { return m_Profile[column] == MapSketch::RampX; }
    bool IsRoad(IVec2 cell) const { return std::ranges::count(m_RoadCells, cell) > 0; }

    std::vector<IVec2> Cells() const {
        std::vector<IVec2> cells;
        for (int index = 0; index < m_Size.x * m_Size.y; ++index)
            cells.emplace_back(index % m_Size.x, index / m_Size.x);
        return cells;
    }

    /// The columns between fork and junction, shuffled.
    std::vector<int> InnerColumns(int margin) {
        std::vector<int> columns;
        for (int column = m_Fork.x + margin; column <= m_Junction.x - margin; ++column) columns.push_back(column);
        m_Random.Shuffle(columns);
        return columns;
    }

    // Counts steps along rows and columns, without diagonals. An empty list gives the largest
    // `int`.
    static int StepsTo(const std::vector<IVec2>& cells, IVec2 from) {
        int nearest = std::numeric_limits<int>::max();
        for (const IVec2& cell : cells)
            nearest = std::min(nearest, std::abs(cell.x - from.x) + std::abs(cell.y - from.y));
        return nearest;
    }

    void PlanTerraces() {
        m_Profile.assign(m_Size.x, '0');
        int ramps = m_Random.Range(1, m_Class.ramps + 1);
        for (const int column : InnerColumns(1)) {
            // Ramps never stand side by side, so each has a level column on both sides.
            // `ShapeAndPlant` relies on this when it borrows a neighbour's height.
            if (ramps == 0 || IsRamp(column - 1) || IsRamp(column + 1)) continue;
            m_Profile[column] = MapSketch::RampX;
            --ramps;
        }
        // Mostly uphill: walls that face the camera are the ones worth seeing.
        int terrace = Chance(0.25f);
        for (char& ground : m_Profile) {
            if (ground == MapSketch::RampX) {
                // Keeps the terrace between 0 and 2: from 0 it can only rise, from 2 only fall,
                // and from 1 it goes either way. The ramp keeps its own mark, and the columns on
                // its two sides end up exactly one level apart.
                terrace += terrace == 0 || (terrace == 1 && Chance(0.5f)) ? 1 : -1;
            } else {
                ground = static_cast<char>('0' + terrace);
            }
        }
    }

    /// A level column in which roads can bend; the fork's own when there is no other.
    int BendColumn() {
        for (const int column : InnerColumns(2)) {
            if (!IsRamp(column)) return column;
        }
        return m_Fork.x;
    }

    // Roads change rows only in the columns of fork, bend and junction, none of which is a ramp,
    // so ramps are crossed along x alone. With fork (2, 4), junction (8, 5), bend 5 and rows 7 and
    // 3, the corners are (2, 4), (2, 7), (5, 7), (5, 3), (8, 3) and (8, 5).
    Road RoadBetweenRows(int firstRow, int lastRow, int bend) const {
        // Without a bend column of its own, the road would change rows in the fork's column and
        // could double back over itself, so it keeps to one row.
        if (bend == m_Fork.x) lastRow = firstRow;
        return MapSketch::CellsAlong(
            {m_Fork, {m_Fork.x, firstRow}, {bend, firstRow}, {bend, lastRow}, {m_Junction.x, lastRow}, m_Junction});
    }

    // Roads are returned from the highest rows to the lowest, which `AddCrossing` depends on. On 9
    // rows, two roads keep to rows 5 to 7 and 1 to 3 between fork and junction, so they never
    // touch there.
    std::vector<Road> PlanRoads(int bend) {
        const int back = m_Size.y - 2;
        const auto behind = [&](int row) { return m_Random.Range(std::min(row + 2, back), back + 1); };
        const auto before = [&](int row) { return m_Random.Range(1, std::max(row - 1, 2)); };
        if (Chance(m_Class.thirdRoad)) {
            return {RoadBetweenRows(back, back, bend), RoadBetweenRows(m_Fork.y, m_Junction.y, bend),
                    RoadBetweenRows(1, 1, bend)};
        }
        // One road takes the long way round; the other keeps near the middle.
        const std::array rows{behind(m_Fork.y), behind(m_Junction.y), before(m_Fork.y), before(m_Junction.y)};
        if (Chance(0.5f)) {
            return {RoadBetweenRows(std::max(rows[0], back - 1), back, bend),
                    RoadBetweenRows(std::min(m_Fork.y, 3), rows[3], bend)};
        }
        return {RoadBetweenRows(std::max(m_Fork.y, back - 2), rows[1], bend),
                RoadBetweenRows(std::min(rows[2], 2), 1, bend)};
    }

    /// Joins two neighbouring roads where they come closest in the column, with a signpost at either end.
    void AddCrossing(std::vector<Road>& roads, int column) {
        // The last road has no neighbour after it, so it must not be drawn. With two roads, 0 is
        // the only choice.
        const int upper = m_Random.Range(0, Count(roads) - 1);
        const auto inColumn = [column](IVec2 cell) { return cell.x == column; };
        std::array<IVec2, 2> ends{IVec2(column, m_Size.y), IVec2(column, 0)};
        for (const IVec2& cell : roads[upper]) {
            if (inColumn(cell)) ends[0].y = std::min(ends[0].y, cell.y);
        }
        for (const IVec2& cell : roads[upper + 1]) {
            if (inColumn(cell)) ends[1].y = std::max(ends[1].y, cell.y);
        }
        // The crossing needs at least one cell of its own between the two roads.
        if (ends[0].y - ends[1].y < 2) return;
        for (int side = 0; side < 2; ++side) {
            // Fetched anew on each pass, because the `push_back` below may move the whole list.
            // Appending leaves the places of both roads unchanged.
            Road& road = roads[upper + side];
            const auto split = std::ranges::find(road, ends[side]);
            // Copied before the tail is cut off. The split cell stays in both parts, so a road of
            // 10 cells split at index 4 becomes lanes of 5 and 6 cells that meet at the signpost.
            Road rest(split, road.end());
            road.erase(split + 1, road.end());
            roads.push_back(std::move(rest));
        }
        if (Chance(0.5f)) std::swap(ends[0], ends[1]);
        roads.push_back(MapSketch::CellsAlong({ends[0], ends[1]}));
    }

    void LayRoads() {
        const int bend = BendColumn();
        std::vector<Road> roads = PlanRoads(bend);
        // Taken before a crossing cuts the roads up, so that it still runs all the way from fork
        // to junction.
        m_ShortestRoad = std::ranges::min(roads, {}, &Road::size);
        if (bend != m_Fork.x && Chance(m_Class.crossing)) AddCrossing(roads, bend);
        // Signposts start out pointing along the shortest road, so the villages take a decision.
        std::ranges::stable_partition(roads,
                                      [this](const Road& road) { return StepsTo(m_ShortestRoad, road[1]) == 0; });
        // Added after the sorting, so the short lane into the enemy's base comes last.
        roads.push_back({m_Junction, m_Junction + IVec2(1, 0)});
        for (const Road& road : roads) m_RoadCells.insert(m_RoadCells.end(), road.begin(), road.end());
        m_Sketch.lanes = std::move(roads);
    }

    void PlaceBesideRoads(MapSketch::Thing thing, int count) {
        std::vector<IVec2> sites = Cells();
        // Leaves the empty, level cells right beside a road, from the fork's column to the
        // junction's.
        std::erase_if(sites, [this](IVec2 cell) {
            return StepsTo(m_RoadCells, cell) != 1 || IsRamp(cell.x) || cell.x < m_Fork.x || cell.x > m_Junction.x ||
                   m_Sketch.ThingAt(cell) != MapSketch::Nothing;
        });
        m_Random.Shuffle(sites);
        // The second call adds these two again, which does not alter any distance.
        m_Taken.insert(m_Taken.end(), {m_Fork, m_Junction});
        // Rewards distance from sites already taken and, for villages, from the shortest road. A
        // village site 2 steps off that road and 3 from the nearest taken one scores 4 + 9 = 13;
        // one at 1 and 4 steps scores 2 + 12 = 14 and wins. The caps stop remote corners from
        // always winning.
        const auto appeal = [&](IVec2 cell) {
            const int detour = thing == MapSketch::Village ? std::min(StepsTo(m_ShortestRoad, cell), 3) : 0;
            return 2 * detour + std::min(StepsTo(m_Taken, cell), 4) * 3;
        };
        for (; count > 0; --count) {
            // Scores are worked out afresh for each pick, as every placed thing counts as taken
            // for the next. Equal scores go to the first in the list, so the shuffle decides.
            const auto site = std::ranges::max_element(sites, {}, appeal);
            m_Sketch.ThingAt(*site) = thing;
            m_Taken.push_back(*site);
            sites.erase(site);
        }
    }

    // A single draw picks the kind: below 0.07 a landmark, below 0.19 ruins, then rocks or trees.
    // A draw of 0.5 gives trees, but rocks when the cell one row up is road.
    char PickProp(IVec2 cell) {
        const float draw = m_Random.Value();
        if (draw < 0.07f) return MapSketch::Landmark;
        if (draw < 0.19f) return MapSketch::Ruins;
        // Trees before a road would hide who walks on it.
        const bool hidesRoad = IsRoad(cell + IVec2(0, 1));
        return draw < (hidesRoad ? 0.8f : 0.34f) ? MapSketch::Rocks : MapSketch::Trees;
    }

    void ShapeAndPlant(IVec2 cell) {
        char& ground = m_Sketch.GroundAt(cell);
        ground = m_Profile[cell.x];
        const bool nearBase = (cell.x <= m_Fork.x && std::abs(cell.y - m_Fork.y) <= 1) ||
                              (cell.x >= m_Junction.x && std::abs(cell.y - m_Junction.y) <= 1);
        // Roads, the surroundings of the bases and placed things keep the plain height of their
        // column.
        if (IsRoad(cell) || nearBase || m_Sketch.ThingAt(cell) != MapSketch::Nothing) return;

        const int fromRoad = StepsTo(m_RoadCells, cell);
        // Off the road a ramp column is levelled to the height of its left or right neighbour, so
        // slopes remain only where a road climbs.
        if (IsRamp(cell.x)) ground = m_Profile[cell.x + (Chance(0.5f) ? 1 : -1)];
        const bool hidesRoad = IsRoad(cell + IVec2(0, 1)) || StepsTo(m_Taken, cell + IVec2(0, 1)) == 0;
        // Land tends to be higher in the far rows and away from roads. In row 6 of 9, 3 steps from
        // a road, these add 0.3 + 0.3, so noise above 0.35 raises the cell one level and above
        // 0.65 two.
        const float rise = ValueNoise(Vec2(cell) * 0.5f, m_Seed + 1) + 0.45f * cell.y / m_Size.y + 0.1f * fromRoad;
        // Cells one row before a road or a taken site stay low so as not to hide it, and row 0 is
        // never raised. With terraces up to 2, the ground reaches 4 at most.
        if (!hidesRoad && cell.y > 0) ground = static_cast<char>(ground + (rise > 0.95f) + (rise > 1.25f));
        if (Chance(fromRoad > 1 ? 0.72f : hidesRoad ? 0.25f : 0.45f)) m_Sketch.ThingAt(cell) = PickProp(cell);
    }

    // The constructor fills these in the order they are declared, and `m_Size` is read from
    // `m_Class`, so the class must stay first.
    const SizeClass& m_Class;
    IVec2 m_Size;
    int m_Seed;
    RandomGenerator m_Random;
    MapSketch m_Sketch;
    IVec2 m_Fork;
    IVec2 m_Junction;
    /// The ground of each column, before hills are raised.
    std::string m_Profile;
    Road m_ShortestRoad;
    // Cells where lanes meet appear more than once, so use this for distances and membership, not
    // for counting.
    std::vector<IVec2> m_RoadCells;
    // The fork, the junction and the sites of villages and destructibles; the bases are not among
    // them.
    std::vector<IVec2> m_Taken;
};

}  // namespace

MapSketch MapSketch::Generate(const MapId& id) {
    return Generator(id).Run();
}
