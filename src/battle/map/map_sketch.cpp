/*
 * Expands a small character sketch of a map into a full map record. The map's name supplies the
 * theme and the random seed, and an Expansion then walks the sketch once, passing heights, paint,
 * entities and props to a MapBuilder. Lanes are laid before the cells, because buildings turn
 * towards the lane cells collected by then. Malformed names, unknown things and ramps without a
 * terrace at both ends throw instead of yielding a partial map.
 */
#include "battle/map/map_sketch.h"

#include "battle/map/map_builder.h"
#include "battle/map/model_data.h"
#include "battle/map/terrain_surface.h"
#include "battle/map/theme_data.h"
#include "engine/data/strings.h"

namespace {

enum TopTile { Meadow, Patch, Paving };
enum SideTile { Rock, Earth, Masonry };

constexpr int kDestructibleKinds = 6;

struct EnemyBuildings {
    const char* base;
    const char* village;
};

// Any theme other than snow and desert gets the last pair.
EnemyBuildings BuildingsOf(const std::string& theme) {
    if (theme == "snow") return {"BuildingID_004", "BuildingID_005"};
    if (theme == "desert") return {"BuildingID_006", "BuildingID_007"};
    return {"BuildingID_002", "BuildingID_003"};
}

class Expansion {
public:
    Expansion(const MapSketch& sketch, const std::string& name)
        : m_Sketch(sketch),
          m_Id(name),
          m_Random(m_Id.seed),
          m_Theme(Assets::Get<KM_SO_ThemeData>("theme_" + m_Id.theme)),
          m_Builder(sketch.Size().x, sketch.Size().y, MapSketch::kCellSize) {
        m_Builder.Map().m_MapName = name;
        m_Builder.Map().SaveTextureData(m_Id.theme);
    }

    // Can be run only once, since it moves the finished map out of the builder.
    KM_MapData Run() {
        for (const std::vector<IVec2>& lane : m_Sketch.lanes) AddLane(MapSketch::CellsAlong(lane));
        for (const int index : m_Builder.AllCells()) {
            // Undoes IndexOf: in a sketch 20 cells wide, index 47 is cell (7, 2).
            const IVec2 cell(index % m_Sketch.Size().x, index / m_Sketch.Size().x);
            Shape(cell);
            Paint(cell);
            Furnish(cell);
        }
        m_Builder.Refresh(m_Builder.AllCells());
        return std::move(m_Builder.Map());
    }

private:
    int IndexOf(IVec2 cell) const { return cell.x + cell.y * m_Sketch.Size().x; }

    // Terrace '0' lies one cell size above zero, and each further digit adds one terrace height.
    // Anything but a digit throws, so a ramp cannot lead into another ramp.
    float TerraceAt(IVec2 cell) {
        const char digit = m_Sketch.GroundAt(cell);
        if (digit < '0' || digit > '9') throw std::invalid_argument("A ramp must join two terraces");
        return MapSketch::kCellSize + (digit - '0') * MapSketch::kTerraceHeight;
    }

    // A ramp takes its heights from the two cells it joins. On flat ground the slope is zero, so
    // both reads give the cell's own terrace.
    void Shape(IVec2 cell) {
        const char ground = m_Sketch.GroundAt(cell);
        const IVec2 slope(ground == MapSketch::RampX, ground == MapSketch::RampZ);
        const float near = TerraceAt(cell - slope);
        const float far = TerraceAt(cell + slope);
        // Corners go round the cell from its low x, low z corner, z first. A ramp along x becomes
        // near, near, far, far; one along z becomes near, far, far, near.
        m_Builder.SetCornerHeights(IndexOf(cell), {near, slope.y ? far : near, far, slope.y ? near : far});
    }

    void Paint(IVec2 cell) {
        const char thing = m_Sketch.ThingAt(cell);
        const bool built = thing == MapSketch::PlayerBase || thing == MapSketch::EnemyBase || thing == MapSketch::Ruins;
        // Noise depends on cell and seed alone, so painting takes no draws from m_Random and
        // cannot shift the choices made in Furnish.
        const bool patch = ValueNoise(Vec2(cell) * 0.55f, m_Id.seed) > 0.58f;
        m_Builder.PaintTop(IndexOf(cell), built ? Paving : patch ? Patch : Meadow, 0);
        m_Builder.PaintSides(IndexOf(cell), built ? Masonry : m_Sketch.GroundAt(cell) == '0' ? Earth : Rock);
    }

    // Draws are taken in cell order, so changing one destructible or prop in the sketch can alter
    // the choices for the cells after it.
    void Furnish(IVec2 cell) {
        switch (m_Sketch.ThingAt(cell)) {
            case MapSketch::Nothing: break;
            case MapSketch::PlayerBase: AddEntity("BuildingID_001", cell); break;
            case MapSketch::EnemyBase: AddEntity(BuildingsOf(m_Id.theme).base, cell); break;
            case MapSketch::Village: AddEntity(BuildingsOf(m_Id.theme).village, cell); break;
            case MapSketch::Destructible:
                // The draw runs from 0 to 5, giving Destructible_001 to Destructible_006.
                AddEntity(fmt::format("Destructible_{:03}", 1 + m_Random.Range(0, kDestructibleKinds)), cell);
                break;
            case MapSketch::Trees: AddProp("trees", cell); break;
            case MapSketch::Rocks: AddProp("rocks", cell); break;
            case MapSketch::Ruins: AddProp("ruins", cell); break;
            case MapSketch::Landmark: AddProp("landmarks", cell); break;
            default: throw std::invalid_argument(fmt::format("No map thing is written '{}'", m_Sketch.ThingAt(cell)));
        }
    }

    /// It faces the lane beside it.
    void AddEntity(std::string id, IVec2 cell) {
        const auto toLane = std::ranges::find_if(
            kStraightSteps, [&](IVec2 step) { return std::ranges::count(m_LaneCells, cell + step) > 0; });
        // With lanes on several sides the first in kStraightSteps wins; with none beside it, the
        // entity faces towards negative z.
        const IVec2 facing = toLane == kStraightSteps.end() ? IVec2(0, -1) : *toLane;
        m_Builder.PlaceAddEntity(std::move(id), {IndexOf(cell)}, LookRotation(Vec3(facing.x, 0, facing.y)), true);
    }

    void AddProp(const std::string& group, IVec2 cell) {
        const auto& models = m_Theme.GetModelGroupByName(group)->ModelDataList();
        // The first of a group is the common one, the last the curiosity.
        const int draw = m_Random.Range(0, Count(models));
        // Taking the lower of two draws favours the front of the list: of three models, the first
        // comes up 5 times in 9, the second 3 and the last once.
        const KM_SO_ModelData* model = models.at(std::min(draw, m_Random.Range(0, Count(models))));
        // Ruins turn by quarter turns, which keeps them square to the grid; other props take any
        // angle.
        m_Builder.PlaceProp(
            model->ID(), {IndexOf(cell)},
            AngleAxis(group == "ruins" ? 90.f * m_Random.Range(0, 4) : m_Random.Range(0.f, 360.f), kUp));
    }

    // Finds the signpost on the cell or adds one, so lanes that start on the same cell share it.
    // The reference holds only until the next signpost is added.
    KM_PlacedSignpostData& SignpostAt(IVec2 cell) {
        auto& signposts = m_Builder.Map().m_PlacedSignPostDataList;
        const std::vector<int> cells{IndexOf(cell)};
        const auto found = std::ranges::find(signposts, cells, &KM_PlacedSignpostData::m_SignpostGridIndexesPos);
        if (found != signposts.end()) return *found;
        return signposts.emplace_back(KM_PlacedSignpostData{"Signpost", cells, {}, Vec3(0)});
    }

    // Takes its own copy of the cells, as the last may be dropped. A lane needs at least two
    // cells, or at() throws.
    void AddLane(std::vector<IVec2> cells) {
        m_LaneCells.insert(m_LaneCells.end(), cells.begin(), cells.end());
        KM_DirectionData lane;
        const IVec2 firstStep = cells.at(1) - cells[0];
        lane.m_ID = firstStep.x ? (firstStep.x > 0 ? "East" : "West") : (firstStep.y > 0 ? "North" : "South");
        // A lane that ends where one starts hands over to that signpost, and its last cell is no
        // waypoint. From (0, 0) to (3, 0) the waypoints are then cells 1 and 2, with 3 as the next
        // signpost; otherwise they are 1, 2 and 3.
        if (std::ranges::any_of(m_Sketch.lanes, [&](const auto& next) { return next.front() == cells.back(); })) {
            lane.m_NextSignpostGridIndexes = {IndexOf(cells.back())};
            cells.pop_back();
        }
        for (int step = 1; step < Count(cells); ++step) lane.m_WaypointList.push_back({{IndexOf(cells[step])}});
        SignpostAt(cells.front()).m_DirectionDataList.push_back(std::move(lane));
    }

    // Members are initialised in this order: m_Id must precede m_Random and m_Theme, which are
    // made from its seed and theme.
    MapSketch m_Sketch;
    MapId m_Id;
    RandomGenerator m_Random;
    const KM_SO_ThemeData& m_Theme;
    MapBuilder m_Builder;
    std::vector<IVec2> m_LaneCells;
};

}  // namespace

// Only the second and third of the four words are kept, but the seed is hashed from the whole
// name, so maps of one theme and size can still differ.
MapId::MapId(const std::string& name) {
    const std::vector<std::string> words = Split(name, '_');
    if (words.size() != 4) throw std::invalid_argument(fmt::format("\"{}\" is not the name of a map", name));
    theme = words[1];
    size = words[2];
    uint32_t hash = 2166136261u;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    // Dropping the lowest bit makes the value fit a non-negative int.
    seed = static_cast<int>(hash >> 1);
}

void MapSketch::Describe(Fields& fields) {
    fields("ground", ground)("things", things)("lanes", lanes);
}

// Steps one cell at a time towards each bend: (0, 0), (2, 0), (2, 1) gives (0, 0), (1, 0), (2, 0),
// (2, 1). A repeated bend adds nothing, and an empty list throws.
std::vector<IVec2> MapSketch::CellsAlong(const std::vector<IVec2>& bends) {
    std::vector<IVec2> cells{bends.at(0)};
    for (const IVec2& bend : bends) {
        while (cells.back() != bend) cells.push_back(cells.back() + glm::sign(bend - cells.back()));
    }
    return cells;
}

// The expansion works on a copy, so one sketch can be expanded under several names.
KM_MapData MapSketch::Expand(const std::string& name) const {
    return Expansion(*this, name).Run();
}
