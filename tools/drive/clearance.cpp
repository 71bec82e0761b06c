// The `clearance` command: whether the bases on every battle map can be seen clear of the battle interface, at the
// opening view and in some view that the player can reach with their own pan, zoom and turns.

#include "drive/clearance.h"
#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/buildings/building_ui.h"
#include "battle/flow/battle_data.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/practice_battle.h"
#include "battle/flow/time_control_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle/map/map_database.h"
#include "battle/units/runtime_sets.h"
#include "battle_ui/world/world_object_ui.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/shell/change_screen.h"
#include "core/shell/scene_names.h"
#include "drive/battle_bot.h"
#include "drive/command.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

using namespace Clearance;

namespace {

/// After the fighting begins: the last tilt of the fly-over, the hand's arrival and the fades of the panels.
constexpr float kSettleSeconds = 1.5f;
/// A quarter turn of the view, as the turn button eases it.
constexpr float kTurnSeconds = 0.45f;
/// Pan positions along each side of the rig's limits.
constexpr int kPanSteps = 7;
/// Screen pixels by which a rectangle may touch a panel or the screen's edge and still count as clear.
constexpr float kSlack = 2;
/// Below this opacity a graphic hides nothing.
constexpr float kSeenAlpha = 0.05f;
// Caps the lists of map names for each size and zoom. The counts beside them go on past it.
constexpr int kListedFailures = 8;
/// Beyond this share of a part under the panels, the player no longer makes out what it is.
constexpr float kMostlyHidden = 0.25f;
/// Points per side of the grid on which a part's covered share is measured.
constexpr int kShareSamples = 24;

/// A part of a base that the player must be able to see: the building, its bar or its badge.
struct Part {
    // One of "base", "bar" or "badge"; Judge puts it after the base's name in each fault.
    std::string name;
    std::optional<Rect> rect;  ///< None while it is hidden.
};

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 have low 20 and high 10, and high is raised to 20. Callers rely on this when they test or add
// areas.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return RectBetween(low, glm::max(low, high));
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

// The overlap must exceed the slack in both directions, so a strip 1.5 pixels wide and 100 tall
// does not count.
bool Covers(const Rect& panel, const Rect& part) {
    const Rect both = Intersection(panel, part);
    return both.width > kSlack && both.height > kSlack;
}

// The interface as it is drawn: the same canvases, groups, masks and cut-offs that the painter walks.

class CoverWalk {
public:
    // Holds one entry for each graphic that hides something, so a panel made of several graphics
    // appears several times under the same name.
    std::vector<Cover> covers;

    void Walk(const Canvas& canvas) {
        m_Screen = RectBetween(Vec2(0), Screen::Size());
        // A canvas that sorts by itself is named as a part of the panel it lies in.
        std::vector<std::string> names;
        for (Ref<SceneObject> above = canvas.Object()->Parent(); above && UiRect::Find(*above); above = above->Parent())
            names.insert(names.begin(), above->Name());
        // The names run from the outermost inwards, and Add uses no more than the first three.
        if (names.size() > 3) names.resize(3);
        // Starts from the opacity of the groups above the canvas. Its own group is multiplied in
        // by Visit and would count twice if it were included here.
        Visit(*canvas.Object(), GroupEffect::On(canvas.Object()->Parent().Get()).alpha, m_Screen, names);
    }

private:
    // Opacity, clip and names are passed by value, so what one branch changes does not reach its
    // siblings. An object without a UiRect adds nothing itself, but its children are still
    // visited.
    void Visit(const SceneObject& object, float alpha, Rect clip, std::vector<std::string> names) {
        // The bars over units and buildings follow the field: they are what is looked at, not what hides it.
        if (object.GetComponent<KM_WorldObjectUI>()) return;
        const UiRect* rect = UiRect::Find(object);
        if (rect) {
            if (names.size() < 3) names.push_back(object.Name());
            if (rect->parts.group) alpha *= rect->parts.group->alpha;
            // Ends the whole branch, since the faded group acts on everything beneath it as well.
            if (alpha <= kSeenAlpha) return;
            // The graphic is added before the mask narrows the clip, so a mask cuts its children
            // but not its own picture.
            if (rect->parts.graphic) Add(*rect->parts.graphic, *rect, alpha, clip, names);
            if (rect->parts.mask) clip = Intersection(clip, rect->ScreenRect());
        }
        for (const SceneObject* child : object.ChildList())
            if (!CanvasStack::IsCutOff(*child)) Visit(*child, alpha, clip, names);
    }

    void Add(Graphic& graphic, const UiRect& rect, float alpha, const Rect& clip,
             const std::vector<std::string>& names) {
        // The graphic's own opacity and that of its groups multiply: 0.5 under a group at 0.08 is
        // 0.04 and hides nothing.
        if (graphic.color.a * alpha <= kSeenAlpha) return;
        if (const auto* label = dynamic_cast<const Label*>(&graphic); label && label->Text().empty()) return;
        // Only the part that the masks above leave visible can cover anything; a graphic wholly
        // cut away has no area and is dropped.
        const Rect box = Intersection(rect.ScreenRect(), clip);
        if (Area(box) <= 0) return;
        // A see-through shade from one edge of the screen to the other darkens the field but hides nothing.
        const bool spans = box.width >= m_Screen.width - kSlack || box.height >= m_Screen.height - kSlack;
        // Reaching across one dimension is enough to be taken as a shade. A fully opaque graphic,
        // or one that takes the pointer, still counts as a cover.
        if (spans && !graphic.blocksPointer && graphic.color.a * alpha < 1) return;
        // The canvas's own name is the first; the panel is named by the two below it.
        const size_t from = std::min<size_t>(1, names.size());
        // The names Canvas, Info, Clock give "Info/Clock". If only the canvas's name is known,
        // that is used, and Visit has pushed at least one name by then.
        std::string panel;
        for (size_t i = from; i < std::min<size_t>(from + 2, names.size()); ++i)
            panel += (panel.empty() ? "" : "/") + names[i];
        covers.push_back({box, panel.empty() ? names.front() : panel});
    }

    Rect m_Screen;
};

/// The box around the building's models as the camera sees them; none if any of it is behind the camera.
std::optional<Rect> OnScreen(const KM_Building& building) {
    const Ref<Camera> camera = Camera::Main();
    // Starting from the extremes turned inside out lets the first corner set both ends.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    bool any = false;
    for (const Ref<MeshRenderer>& model : building.Object()->GetComponentsInChildren<MeshRenderer>()) {
        // A disabled model is not drawn, so it must not enlarge the box.
        if (!model->IsEnabled()) continue;
        const Bounds box = model->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose low or high on x, y and z: corner 5 is binary
            // 101, so x and z are high and y is low.
            const Vec3 point = box.Min() + box.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
            const Vec3 seen = camera->WorldToScreenPoint(point);
            // A point behind the camera has no usable place on the screen, and one such corner
            // would spoil the whole box.
            if (seen.z <= 0) return std::nullopt;
            low = glm::min(low, Vec2(seen));
            high = glm::max(high, Vec2(seen));
            any = true;
        }
    }
    // Without an enabled model the box would still be inside out.
    if (!any) return std::nullopt;
    return RectBetween(low, high);
}

// A missing, inactive or faded object gives no rectangle, which Judge then reports as hidden.
std::optional<Rect> Shown(Ref<SceneObject> object) {
    if (!object || !object->IsActive() || GroupEffect::On(object.Get()).alpha <= kSeenAlpha) return std::nullopt;
    return UiRect::Of(*object).ScreenRect();
}

// Gives the same three parts each time. A building without its widget still lists bar and badge,
// but empty, so their absence is noticed.
std::vector<Part> PartsOf(const KM_Building& building) {
    const Ref<KM_BuildingUI> widget = building.BuildingUI();
    const Ref<SceneObject> panel = widget ? widget->MainPanel() : nullptr;
    return {{"base", OnScreen(building)},
            {"bar", panel ? Shown(panel->Find("Health")) : std::nullopt},
            {"badge", panel ? Shown(panel->Find("Badge")) : std::nullopt}};
}

/// The share of the part's rectangle that lies under any of the covers, and the cover that takes the most of it.
std::pair<float, std::string> CoveredShare(const Rect& part, const std::vector<Cover>& covers) {
    int covered = 0;
    std::map<std::string, int> by;
    for (int row = 0; row < kShareSamples; ++row)
        for (int column = 0; column < kShareSamples; ++column) {
            // Samples the middle of each cell, so no point lies on the edge. A part 240 pixels
            // wide has cells of 10, and the first point is 5 pixels in.
            const Vec2 point = part.Min() + part.Size() * (Vec2(column, row) + 0.5f) / float(kShareSamples);
            bool any = false;
            for (const Cover& cover : covers)
                if (cover.rect.Contains(point)) {
                    // A point under several covers is credited to the first in the list only, so
                    // the counts per panel add up to the covered points.
                    if (!any) ++by[cover.panel];
                    any = true;
                }
            covered += any;
        }
    const auto most = std::ranges::max_element(by, {}, &std::pair<const std::string, int>::second);
    // With 144 of the 576 points covered the share is 0.25. If nothing covers the part, the name
    // is empty.
    return {float(covered) / float(kShareSamples * kShareSamples), most == by.end() ? "" : most->first};
}

// Tests a single point and not the whole building, as a quick way for Search to pass over views
// that are not worth settling.
bool InView(const Vec3& point) {
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(point);
    return seen.z > 0 && RectBetween(Vec2(0), Screen::Size()).Contains(Vec2(seen));
}

}  // namespace

namespace Clearance {

std::vector<Cover> InterfaceCovers() {
    CoverWalk walk;
    for (const Canvas* canvas : Service<CanvasStack>().canvases) {
        // The walk starts at root canvases and at nested ones that sort by themselves; other
        // nested canvases are left to the walk of the canvas around them.
        if (!(canvas->IsRoot() || canvas->overrideSorting)) continue;
        const Canvas* root = Canvas::RootOf(*canvas->Object());
        // Canvases placed in the world do not count as interface, so only live roots in screen
        // space go on.
        if (root->space != CanvasSpace::Screen || !root->IsLive() || !canvas->Object()->IsActive()) continue;
        walk.Walk(*canvas);
    }
    return walk.covers;
}

// The bases and what of them shows on the screen.

std::vector<Base> Bases() {
    const KM_SO_RuntimeSetsDatabase& sets = *KM_BattleSceneManager::Instance()->RuntimeSetsDatabase();
    std::vector<Base> bases;
    for (const auto& [side, set, type] :
         {std::tuple("player", sets.playerBuildingRuntimeSets, KM_BuildingType::PLAYER_BASE),
          std::tuple("enemy", sets.enemyBuildingRuntimeSets, KM_BuildingType::ENEMY_BASE)}) {
        // The first base of a side has no number and the next is "enemy base 2". The names are the
        // keys in Findings, so they must differ from each other.
        int count = 0;
        for (const Ref<KM_Building>& building : set->Entities())
            if (building && building->BuildingType() == type) {
                ++count;
                bases.push_back({fmt::format("{} base{}", side, count > 1 ? fmt::format(" {}", count) : ""), building});
            }
    }
    return bases;
}

bool IsPlayers(const Base& base) {
    return base.building->BuildingType() == KM_BuildingType::PLAYER_BASE;
}

// Gathers faults as text and an overlap that serves only to compare views. A part can be off
// screen and under a panel at once, and both are then recorded.
Verdict Judge(const Base& base, const std::vector<Cover>& covers) {
    const Rect screen = RectBetween(Vec2(0), Screen::Size());
    Verdict verdict;
    for (const Part& part : PartsOf(*base.building)) {
        const std::string name = base.name + ": " + part.name;
        if (!part.rect) {
            verdict.faults.push_back(name + " hidden");
            // A hidden part has no rectangle to measure, so it weighs as much as the whole screen:
            // 2,073,600 at 1920 by 1080. This keeps a view that hides it from looking like a near
            // miss.
            verdict.overlap += Area(screen);
            continue;
        }
        const float outside = Area(*part.rect) - Area(Intersection(*part.rect, screen));
        // Off screen means crossing an edge by more than the slack or hardly reaching the screen
        // at all. A left edge at -1.5 passes and one at -3 is a fault.
        if (Area(Intersection(*part.rect, screen)) <= 0 || !Covers(screen, *part.rect) || part.rect->x < -kSlack ||
            part.rect->y < -kSlack || part.rect->Max().x > screen.width + kSlack ||
            part.rect->Max().y > screen.height + kSlack) {
            verdict.faults.push_back(name + " off screen");
            verdict.overlap += outside;
        }
        for (const Cover& cover : covers) {
            if (!Covers(cover.rect, *part.rect)) continue;
            const std::string fault = name + " under " + cover.panel;
            // A panel is named once for each part, while the overlap below grows with each of its
            // graphics, so stacked graphics count more than once.
            if (!std::ranges::count(verdict.faults, fault)) verdict.faults.push_back(fault);
            verdict.overlap += Area(Intersection(cover.rect, *part.rect));
        }
    }
    return verdict;
}

// The rig is fetched once, so the battle scene must be loaded before a viewer is made and must
// stay loaded while it is used.
Viewer::Viewer(Player& player) : m_Player(player), m_Rig(KM_IsometricCamera::Instance()) {}

// The turns come from the viewer's own count, not from the camera, so during a search the view
// must be turned through Take alone.
Pose Viewer::Current() const {
    return {m_Turns, m_Rig->ZoomIndex(), m_Rig->Object()->Position()};
}

void Viewer::Take(const Pose& pose) {
    // Turns go one way only and are compared modulo 4: from 3 to 1 it takes two turns, to 4 and 5,
    // and 5 % 4 is 1.
    while (m_Turns % 4 != pose.turns % 4) {
        KM_BattleSceneManager::Instance()->IsometricCameraController()->_RotateLeft();
        // The turn is eased over time, so the next one or the look at the scene waits until it is
        // done.
        m_Player.Wait(kTurnSeconds);
        ++m_Turns;
    }
    m_Rig->SetCameraZoomIndex(pose.zoom, false, 0);
    // The wanted pan is brought within the player's limits, so the view reached can differ from
    // the pose asked for. Search therefore records Current() and not its request.
    m_Rig->LookAt(m_Rig->WithinPanLimits(pose.pan));
}

// To be called after Take and before covers or parts are read, so that the scene has been stepped
// in its new view.
void Viewer::Settle() {
    m_Player.Step(2);
}

std::vector<Vec3> Viewer::PanGrid() const {
    const std::optional<Rect> limits = m_Rig->PanLimits();
    // Without limits there is no area to divide, and the current place is the only one tried.
    if (!limits) return {m_Rig->Object()->Position()};
    std::vector<Vec3> grid;
    for (int row = 0; row < kPanSteps; ++row)
        for (int column = 0; column < kPanSteps; ++column) {
            // Dividing by one less than the steps takes in both edges: limits from 0 to 60 give 0,
            // 10 and so on up to 60. The full grid has 49 places, and the rectangle's y is the
            // world's z.
            const Vec2 at = limits->Min() + limits->Size() * Vec2(column, row) / float(kPanSteps - 1);
            grid.emplace_back(at.x, 0, at.y);
        }
    return grid;
}

int Viewer::Zooms() const {
    return m_Rig->ZoomCount();
}

// Judges the opening view first, then tries turns, zooms and pans for the bases not yet seen
// clear, and stops as soon as none is left. Bases clear from the start appear neither among the
// found nor among the misses.
Findings Search(Viewer& viewer, const std::vector<Base>& bases) {
    const Pose opening = viewer.Current();
    Findings findings;
    std::map<std::string, Verdict>& misses = findings.misses;
    std::vector<Base> left;
    const std::vector<Cover> covers = InterfaceCovers();
    for (const Base& base : bases) {
        if (Verdict verdict = Judge(base, covers); !verdict.Clear()) {
            misses[base.name] = verdict;
            // Entries in `nearest` and `misses` are made together, so each miss has a view to show
            // for it.
            findings.nearest[base.name] = opening;
            left.push_back(base);
        }
    }
    // The opening zoom is tried first in every turn, so a view close to what the player already
    // has is preferred.
    std::vector<int> zooms{opening.zoom};
    for (int zoom = 0; zoom < viewer.Zooms(); ++zoom)
        if (zoom != opening.zoom) zooms.push_back(zoom);
    const std::vector<Vec3> grid = viewer.PanGrid();

    // Turns count from the position the viewer was made in. All of them are tried only when some
    // base stays covered.
    for (int turns = 0; turns < 4 && !left.empty(); ++turns) {
        for (const int zoom : zooms) {
            if (left.empty()) break;
            // The player centres a base first, then looks around it.
            std::vector<Vec3> pans;
            for (const Base& base : left) pans.push_back(base.building->Position());
            std::vector<Vec3> around = grid;
            const Vec3 first = left.front().building->Position();
            // The grid is ordered by distance from the first base still left, and anew for each
            // zoom, because that base may have been found meanwhile.
            std::ranges::sort(around, {}, [&](const Vec3& pan) { return glm::distance(pan, first); });
            pans.insert(pans.end(), around.begin(), around.end());
            for (const Vec3& pan : pans) {
                if (left.empty()) break;
                viewer.Take({turns, zoom, pan});
                // Passes over a view in which no remaining base stands on the screen, before any
                // time goes into settling and judging it.
                if (std::ranges::none_of(left, [](const Base& base) { return InView(base.building->Position()); }))
                    continue;
                viewer.Settle();
                // The covers are read again for each view, as the interface need not be the same
                // as at the opening.
                const std::vector<Cover> now = InterfaceCovers();
                // The test also records results. That works because erase_if asks it exactly once
                // for each base.
                std::erase_if(left, [&](const Base& base) {
                    Verdict verdict = Judge(base, now);
                    if (verdict.Clear()) {
                        // What remains in `misses` at the end is exactly what was never seen
                        // clear. The base's entry in `nearest` stays behind, so callers must go by
                        // `misses`.
                        misses.erase(base.name);
                        findings.found[base.name] = viewer.Current();
                        return true;
                    }
                    // Only a strictly smaller overlap replaces the view kept, so of equal ones the
                    // earliest stays.
                    if (verdict.overlap < misses[base.name].overlap) {
                        misses[base.name] = verdict;
                        findings.nearest[base.name] = viewer.Current();
                    }
                    return false;
                });
            }
        }
    }
    // Callers take pictures after the search and expect the view they started with.
    viewer.Take(opening);
    viewer.Settle();
    return findings;
}

}  // namespace Clearance

namespace {

// Pictures of what failed, with what covers what outlined.

void Outline(Pixels& picture, const Rect& rect, Rgba colour) {
    constexpr int kWidth = 3;
    // Both corners are held inside the picture, so a rectangle that reaches beyond it is drawn
    // along the edge and no pixel outside is written. The picture must not be empty.
    const IVec2 low = glm::clamp(IVec2(glm::floor(rect.Min())), IVec2(0), IVec2(picture.width, picture.height) - 1);
    const IVec2 high = glm::clamp(IVec2(glm::ceil(rect.Max())), IVec2(0), IVec2(picture.width, picture.height) - 1);
    for (int x = low.x; x <= high.x; ++x)
        for (int w = 0; w < kWidth; ++w) {
            // The border grows inwards and stops at the far side, so a rectangle thinner than
            // three pixels is filled and not exceeded.
            picture.At(x, std::min(low.y + w, high.y)) = colour;
            picture.At(x, std::max(high.y - w, low.y)) = colour;
        }
    for (int y = low.y; y <= high.y; ++y)
        for (int w = 0; w < kWidth; ++w) {
            picture.At(std::min(low.x + w, high.x), y) = colour;
            picture.At(std::max(high.x - w, low.x), y) = colour;
        }
}

void SaveOutlined(Player& player, const std::string& file, const std::vector<Base>& bases) {
    // Panels are orange, covered parts red and the others green. Green speaks only of panels, not
    // of whether the part lies fully on the screen.
    constexpr Rgba kPanel{240, 138, 60, 255}, kCovered{224, 82, 77, 255}, kClear{111, 207, 122, 255};
    // Draws first, so the screenshot shows the present view and not the last one that happened to
    // be drawn.
    player.DrawFrame();
    Pixels picture = Service<Renderer>().Screenshot();
    if (picture.data.empty()) throw std::runtime_error("cannot take the picture " + file);
    const std::vector<Cover> covers = InterfaceCovers();
    for (const Base& base : bases) {
        for (const Part& part : PartsOf(*base.building)) {
            if (!part.rect) continue;
            bool covered = false;
            for (const Cover& cover : covers)
                if (Covers(cover.rect, *part.rect)) {
                    // Only panels that cover one of the parts are outlined; marking them all would
                    // bury the picture in lines.
                    Outline(picture, cover.rect, kPanel);
                    covered = true;
                }
            // Drawn after the panels, so the part's own outline stays visible where they cross.
            Outline(picture, *part.rect, covered ? kCovered : kClear);
        }
    }
    if (!Files::Write(file, EncodePng(picture))) throw std::runtime_error("cannot write the picture " + file);
}

/// Takes a picture of one base in a view, and comes back to the view it was in.
void SaveView(Viewer& viewer, const Pose& pose, const std::string& prefix, const Base& base) {
    const Pose was = viewer.Current();
    viewer.Take(pose);
    viewer.Settle();
    // Spaces in the base's name become underscores: "enemy base 2" ends the file name as
    // enemy_base_2.png.
    SaveOutlined(viewer.Hands(), fmt::format("{}_{}.png", prefix, ReplaceAll(base.name, " ", "_")), {base});
    viewer.Take(was);
    viewer.Settle();
}

// The pan is given in whole world units as x and z; the height is left out. Turns are reduced to 0
// to 3, since the viewer's count keeps rising.
Json Describe(const Pose& pose) {
    return Json::Object({{"turns", pose.turns % 4},
                         {"zoom", pose.zoom},
                         {"pan", Json::Array({RoundToInt(pose.pan.x), RoundToInt(pose.pan.z)})}});
}

// One map at one size.

struct Assignment {
    std::string map;
    // Empty when no battle is fought on the map; it is handed to PracticeBattle as it is.
    std::string battle;
    IVec2 size;
    /// The zoom index stored by the battle before; none for a player who has fought none.
    std::optional<int> zoom;
};

/// Those asked for, else the three shapes of screen that the interface must hold: 16:9, 4:3 and 21:9.
std::vector<IVec2> Sizes(const DriveOptions& options) {
    if (!options.sizes.empty()) return options.sizes;
    return {{1920, 1080}, {1440, 1080}, {2520, 1080}};
}

std::string SizeName(IVec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

std::vector<std::optional<int>> Zooms(const DriveOptions& options) {
    // One entry without a value, not an empty list, so that the loops over sizes and zooms still
    // run once.
    if (options.zooms.empty()) return {std::nullopt};
    return {options.zooms.begin(), options.zooms.end()};
}

// Gives names such as 1920x1080_zoom2. RunClearance also uses them as keys for the views, so they
// must differ for each size and zoom.
std::string PicturesFolder(const Assignment& job) {
    return job.zoom ? fmt::format("{}_zoom{}", SizeName(job.size), *job.zoom) : SizeName(job.size);
}

void OpenOnMap(const Assignment& job, int seed) {
    // The order matters: the battle is prepared first, then its map is replaced by the wanted one,
    // and only then does the scene change begin.
    PracticeBattle{job.battle, "", seed}.Prepare();
    PersistentsDataManager::Instance()->battlePersistents.currentMapData = &Assets::Get<KM_SO_MapData>(job.map);
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::BATTLESCENE);
}

Json MeasureMap(const DriveOptions& options, const Assignment& job) {
    DriveOptions sized = options;
    sized.size = job.size;
    Playthrough game(sized, !options.pictures.empty());
    game.options.scene = "Empty";
    Player& player = game.Start();
    player.AwaitScene(game.options.scene);
    // Must be stored before the battle opens, as it stands for what an earlier battle left behind.
    if (job.zoom) Preferences::SetInt(KM_IsometricCamera::kZoomPreference, *job.zoom);
    OpenOnMap(job, options.seed);
    BattleBot(player).SkipOpening();
    player.Wait(kSettleSeconds);

    const std::vector<Base> bases = Bases();
    std::vector<Base> players;
    std::ranges::copy_if(bases, std::back_inserter(players), IsPlayers);
    const std::vector<Cover> covers = InterfaceCovers();
    std::vector<std::string> opening, enemyOpening, enemyMostly;
    for (const Base& base : bases) {
        // The strict test is applied to both sides, but the faults go to separate lists, as only
        // those of the player's bases count as a failure of the opening view.
        std::ranges::copy(Judge(base, covers).faults, std::back_inserter(IsPlayers(base) ? opening : enemyOpening));
        if (IsPlayers(base)) continue;
        for (const Part& part : PartsOf(*base.building)) {
            // A part that is hidden or has no area has no share to measure; Judge has already
            // listed it if it is hidden.
            if (!part.rect || Area(*part.rect) <= 0) continue;
            const auto [share, panel] = CoveredShare(*part.rect, covers);
            // Exactly a quarter does not count yet; the share must be larger.
            if (share > kMostlyHidden) enemyMostly.push_back(base.name + ": " + part.name + " mostly under " + panel);
        }
    }
    const std::string pictures =
        options.pictures.empty() ? "" : fmt::format("{}/{}/{}", options.pictures, PicturesFolder(job), job.map);
    if (!opening.empty() && !pictures.empty()) SaveOutlined(player, pictures + "_opening.png", players);
    // An enemy base that is merely off screen or hidden at the opening gets no picture, only one
    // that lies under a panel.
    const bool enemyUnder = std::ranges::any_of(
        enemyOpening, [](const std::string& fault) { return fault.find(" under ") != std::string::npos; });
    if (enemyUnder && !pictures.empty()) {
        std::vector<Base> enemies;
        std::ranges::remove_copy_if(bases, std::back_inserter(enemies), IsPlayers);
        SaveOutlined(player, pictures + "_enemy_opening.png", enemies);
    }

    // The battle stands still while the views are tried, so that what is seen does not depend on how long that takes.
    KM_TimeControlManager::Instance()->SetTimeScale(0);
    // Made before anything turns the view, since its count of turns is relative to this moment.
    Viewer viewer(player);
    const Findings findings = Search(viewer, bases);
    std::vector<std::string> unreachable;
    std::vector<Base> missed;
    for (const auto& [name, verdict] : findings.misses) {
        std::ranges::copy(verdict.faults, std::back_inserter(unreachable));
        // The find cannot fail, because the names in the findings come from this same list.
        missed.push_back(*std::ranges::find(bases, name, &Base::name));
    }
    if (!missed.empty() && !pictures.empty()) {
        SaveOutlined(player, pictures + "_unreachable.png", missed);
        // The picture above shows the opening view, to which the search returned; these show the
        // least covered view found for each base.
        for (const Base& base : missed) SaveView(viewer, findings.nearest.at(base.name), pictures + "_nearest", base);
    }
    // For a single map, also the views that the search found, to see that they are clear.
    if (!options.map.empty() && !pictures.empty()) {
        for (const auto& [name, pose] : findings.found)
            SaveView(viewer, pose, pictures + "_clear", *std::ranges::find(bases, name, &Base::name));
    }
    Json views = Json::Object();
    // Lists only bases that were covered at the opening and later seen clear, so it is empty when
    // the opening view was good for all.
    for (const auto& [name, pose] : findings.found) views.Set(name, Describe(pose));

    const auto list = [](const std::vector<std::string>& faults) {
        Json items = Json::Array();
        for (const std::string& fault : faults) items.Add(fault);
        return items;
    };
    // RunClearance reads these fields by name, so a renamed one has to be changed there as well.
    return Json::Object({{"map", job.map},
                         {"size", SizeName(job.size)},
                         {"opening", list(opening)},
                         {"unreachable", list(unreachable)},
                         {"enemy_opening", list(enemyOpening)},
                         {"enemy_opening_mostly", list(enemyMostly)},
                         {"views", views}});
}

// The maps, and the battle each is fought in.

std::vector<Assignment> Choose(const DriveOptions& options) {
    // This game is started only to read the map and battle databases; the maps themselves are
    // measured in games of their own.
    Playthrough game(options);
    game.options.scene = "Empty";
    game.Start().AwaitScene(game.options.scene);
    const auto& battles = KM_SenceScripableDataSaver::Instance()->battleDatabase->DataList();
    std::vector<std::pair<std::string, std::string>> maps;
    for (const KM_SO_MapData* map : Assets::Get<KM_SO_MapDatabase>("MapDatabase").MapDataList()) {
        if (!options.map.empty() && map->MapName() != options.map) continue;
        // The first battle that is fought on it, else a plain siege on it.
        std::string battle;
        for (const KM_SO_BattleData* candidate : battles)
            if (std::ranges::count(candidate->MapDataList(), map)) {
                battle = candidate->BattleID();
                break;
            }
        maps.emplace_back(map->MapName(), battle);
    }
    // A misspelt map name stops the command here instead of giving a result with no maps.
    if (!options.map.empty() && maps.empty()) throw std::invalid_argument("there is no map " + options.map);
    if (options.sample > 0 && options.sample < Count(maps)) {
        // Shuffling by the seed picks the same maps on each run with that seed. A sample of 0, or
        // one as large as the list, keeps all of them in order.
        RandomGenerator(options.seed).Shuffle(maps);
        maps.resize(options.sample);
    }
    // Every map is paired with every size and zoom: 40 maps at three sizes without zooms make 120
    // jobs.
    std::vector<Assignment> jobs;
    for (const IVec2& size : Sizes(options))
        for (const std::optional<int>& zoom : Zooms(options))
            for (const auto& [map, battle] : maps) jobs.push_back({map, battle, size, zoom});
    return jobs;
}

/// A fault without the number of the base, for counting what covers what: "enemy bar under Info/Clock".
std::string Kind(const std::string& fault) {
    // From "enemy base 2: bar under Info/Clock" it takes the first word and what follows the
    // colon. Each fault must therefore contain ": ", as those of Judge and MeasureMap do.
    const size_t colon = fault.find(": ");
    return fault.substr(0, fault.find(' ')) + " " + fault.substr(colon + 2);
}

Json RunClearance(const DriveOptions& options) {
    const std::vector<Assignment> jobs = Choose(options);
    // Results are matched to jobs by index alone, so neither list may be reordered before the
    // loops below.
    const std::vector<Json> results =
        RunJobs("clearance", Count(jobs), options.jobs, [&](int index) { return MeasureMap(options, jobs[index]); });

    Json sizes = Json::Array();
    // Runs over all sizes and zooms, so one map can add to it several times.
    int failed = 0;
    for (const IVec2& size : Sizes(options))
        for (const std::optional<int>& zoom : Zooms(options)) {
            const std::string name = SizeName(size);
            int maps = 0, openingCovered = 0, unreachable = 0, enemyUnderPanel = 0, enemyMostlyUnderPanel = 0;
            Json failing = Json::Array(), mostly = Json::Array();
            std::map<std::string, int> counts;
            for (int index = 0; index < Count(jobs); ++index) {
                if (jobs[index].size != size || jobs[index].zoom != zoom) continue;
                ++maps;
                const Json& result = results[index];
                const bool opening = result["opening"].Size() > 0, reach = result["unreachable"].Size() > 0;
                openingCovered += opening;
                // Adds 1 for a map with at least one such fault, however many it has.
                enemyUnderPanel += std::ranges::any_of(result["enemy_opening"].Items(), [](const Json& fault) {
                    return fault.AsString().find(" under ") != std::string::npos;
                });
                if (result["enemy_opening_mostly"].Size() > 0) {
                    ++enemyMostlyUnderPanel;
                    if (mostly.Size() < kListedFailures) mostly.Add(jobs[index].map);
                }
                unreachable += reach;
                // A run with errors or stalls is listed among the failing maps too, although it
                // does not raise `failed`.
                if ((opening || reach || result["errors"].AsInt() + result["stalls"].AsInt() > 0) &&
                    failing.Size() < kListedFailures)
                    failing.Add(jobs[index].map);
                failed += opening || reach;
                for (const char* list : {"opening", "unreachable", "enemy_opening", "enemy_opening_mostly"})
                    for (const Json& fault : result[list].Items())
                        ++counts[std::string(list) + ": " + Kind(fault.AsString())];
            }
            std::vector<std::pair<std::string, int>> ranked(counts.begin(), counts.end());
            // The pairs come out of the map in alphabetical order, and a stable sort keeps that
            // order among equal counts, so reports of two runs can be compared.
            std::ranges::stable_sort(ranked, std::greater{}, &std::pair<std::string, int>::second);
            Json covers = Json::Object();
            for (const auto& [what, count] : ranked) covers.Set(what, count);
            Json entry = Json::Object({{"size", name}});
            if (zoom) entry.Set("zoom", *zoom);
            entry.Set("maps", maps);
            entry.Set("opening_covered", openingCovered);
            entry.Set("unreachable", unreachable);
            entry.Set("enemy_opening_under_panel", enemyUnderPanel);
            entry.Set("enemy_opening_mostly_under_panel", enemyMostlyUnderPanel);
            entry.Set("failing", failing);
            entry.Set("enemy_mostly_hidden", mostly);
            entry.Set("faults", covers);
            sizes.Add(entry);
        }
    Json figures = SumFigures(results);
    // Jobs are divided by the combinations of size and zoom to get back the number of maps: 120
    // jobs at three sizes are 40 maps. The maximum guards against dividing by zero.
    figures.Set("maps", Count(jobs) / std::max<int>(1, Count(Sizes(options)) * Count(Zooms(options))));
    figures.Set("failed", failed);
    figures.Set("sizes", sizes);
    // For one map, where each base that the opening view did not show clear was seen clear.
    if (!options.map.empty()) {
        Json views = Json::Object();
        for (int index = 0; index < Count(jobs); ++index)
            views.Set(PicturesFolder(jobs[index]), results[index]["views"]);
        // Added only for a single map, since the keys name size and zoom but not the map, and
        // several maps would overwrite one another.
        figures.Set("views", views);
    }
    return figures;
}

}  // namespace

REGISTER_DRIVE_COMMAND("clearance", "Whether every map's bases can be seen clear of the battle interface",
                       RunClearance);
