/*
 * Drives a battle map from opening to camera work and checks the result in world and screen
 * coordinates. The fixture stores the map to play, instantiates the field template and steps half
 * a second, after which the map manager and the camera singleton are ready for the tests to share.
 * From there one group of tests reads what loading produced: spawned entities, grid markers, tower
 * cells and the water mesh. Another group moves the camera or presses the pointer, then steps
 * time, because tweens and fly-overs only advance with the frames.
 */
#include "battle/buildings/building.h"
#include "battle/map/grid_helper.h"
#include "battle/map/grid_marker.h"
#include "battle/map/grid_markers.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle/map/map_data.h"
#include "battle/map/map_database.h"
#include "battle/map/map_loader.h"
#include "battle/map/map_manager.h"
#include "battle/map/map_scenery.h"
#include "battle/map/theme_data.h"
#include "battle/units/unit_data.h"
#include "battle_ui/world/world_object_ui.h"
#include "cards/spells/spell_manager.h"
#include "core/save/persistents.h"
#include "engine/data/templates.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_effects.h"
#include "support/game_test.h"

class FieldTest : public GameTest {
protected:
    // Whatever should affect loading, such as KM_MapLoader::MapToTest or a spell manager that
    // collects the cells, has to be in place before this call. The map is stored before the
    // template is instantiated, and the half second lets loading finish before the camera is
    // fetched.
    void Open(const char* mapName) {
        PersistentsDataManager::Instance()->battlePersistents.currentMapData = &Assets::Get<KM_SO_MapData>(mapName);
        field = Instantiate(Templates::Get("battle/field"))->GetComponent<KM_MapManager>();
        StepSeconds(0.5f);
        camera = KM_IsometricCamera::Instance();
    }

    // Needs at least three buildings beneath the field, since at() throws on a shorter list. The
    // order of the children decides which building plays which part in the fly-over.
    void FlyOver() {
        const auto buildings = field->Object()->GetComponentsInChildren<KM_Building>();
        camera->PlayCinematicCamera_BattleStart(field->GetMidPos(), buildings.at(0), buildings.at(1),
                                                {buildings.at(2)});
    }

    Ref<KM_MapManager> field;
    Ref<KM_IsometricCamera> camera;
};

TEST_F(FieldTest, LoadsBuildingsHalfTheDestructiblesAndAWalkableGround) {
    Open("map_snow_small_000");
    ASSERT_TRUE(field->IsReady());
    const auto& spawned = field->MapLoader()->SpawnedEntities();
    ASSERT_EQ(Count(spawned), 4);
    for (const auto& entity : spawned)
        EXPECT_LT(NavGrid::Active().PathLength({12.5f, 5, 22.5f}, entity->Position()), 60);

    const Ref<KM_GridMarkers> markers = KM_GridMarkers::Instance();
    // One cell goes into each list, so two markers should light up. Only active ones are counted,
    // so markers in the list that are switched off do not matter.
    markers->ShowGridMarkers({3}, {98});
    EXPECT_EQ(std::ranges::count_if(markers->ActiveGridMarker(), [](const auto& marker) { return marker->IsActive(); }),
              2);
}

TEST_F(FieldTest, EveryCellOfALoadedMapIsAddedFreeForTowers) {
    const Ref<KM_SpellManager> spells =
        Make(R"({ "name": "Spells", "components": { "KM_SpellManager": {} } })")->GetComponent<KM_SpellManager>();
    // The single false entry is a sentinel. If loading appends one true entry per cell, the list
    // ends up one longer than the grid, with its only false still in front; clearing or
    // overwriting the list would break one of the three checks.
    spells->GridForTowerAvailability() = {false};
    Open("map_snow_small_000");
    const std::vector<bool>& cells = spells->GridForTowerAvailability();
    ASSERT_EQ(Count(cells), 1 + Count(KM_GridHelper::CurrentMapData()->m_GridDataList));
    EXPECT_EQ(std::ranges::count(cells, false), 1);
    EXPECT_FALSE(cells.front());
}

TEST_F(FieldTest, AShownMarkerLeavesTheGroundBeneathItToRays) {
    Open("map_snow_small_000");
    const Ref<KM_GridMarkers> markers = KM_GridMarkers::Instance();
    markers->ShowGridMarkers({3}, {});
    // The ray starts 500 units above cell 3 and points straight down, so a marker with a collider
    // would be hit before the ground.
    const Vec3 above =
        KM_GridHelper::IndexToWorldlPos(3, field->GetActiveMap()->m_MapWidthX, field->GetActiveMap()->m_GridSize) +
        kUp * 500.f;
    const std::optional<RaycastHit> hit = Physics::Raycast({above, -kUp});
    ASSERT_TRUE(hit);
    // The terrain collider sits on the same object as the map loader, which is how the ground is
    // told from a marker.
    EXPECT_TRUE(hit->collider->GetComponent<KM_MapLoader>());
}

TEST_F(FieldTest, RefusesADamagedTestMap) {
    // A default-constructed record holds no usable map. It takes precedence over the map named in
    // Open, so the loader declines it and logs one error instead of falling back to the named map.
    KM_MapLoader::MapToTest() = std::make_shared<KM_MapData>();
    Open("map_snow_small_000");
    EXPECT_FALSE(field->MapLoader()->IsMapLoaded());
    EXPECT_EQ(Count(Log::TakeErrors()), 1);
}

TEST_F(FieldTest, TheBackdropSitsUnderTheMiddleOfAMapWhoseThemeIsUnknown) {
    // The record is copied before its theme is changed, because the asset is shared and an edit in
    // place would reach later users of this map.
    auto map = std::make_shared<KM_MapData>(*Assets::Get<KM_SO_MapData>("map_snow_small_000").MapData());
    map->m_TextureDataID = "no such theme";
    KM_MapLoader::MapToTest() = map;
    Open("map_snow_small_000");
    ASSERT_TRUE(field->MapLoader()->IsMapLoaded());
    // WorldSize is a plan, so its y becomes the world's z. A plan of 50 by 40 would put the
    // scenery at (25, 0, 20).
    const Vec2 middle = map->WorldSize() / 2.f;
    EXPECT_EQ(field->Object()->FindDeep("Scenery")->Position(), Vec3(middle.x, 0, middle.y));
}

TEST_F(FieldTest, TheWaterLeavesOutOnlyWhatTheTerrainHides) {
    Open("map_snow_small_000");
    const KM_MapData& map = *field->MapLoader()->LoadedMapData();
    const Ref<SceneObject> scenery = field->Object()->FindDeep("Scenery");
    const Ref<MeshRenderer> water = scenery->FindDeep("Water")->GetComponent<MeshRenderer>();
    // Whether a point of the ground, in the world, has water over it.
    const auto wet = [&](Vec2 point) {
        const MeshData& data = water->mesh->Data();
        // Corners are brought into world space first, so the answer holds wherever the water
        // object is placed or scaled. Height is then dropped, and the test works on the plan.
        const Mat4 toWorld = water->Object()->WorldMatrix();
        for (size_t first = 0; first + 2 < data.triangles.size(); first += 3) {
            std::array<Vec2, 3> corner;
            for (int i = 0; i < 3; ++i) {
                const Vec3 at = toWorld * Vec4(data.positions[data.triangles[first + i]], 1);
                corner[i] = {at.x, at.z};
            }
            // The cross product's sign tells on which side of the edge a to b the point lies. With
            // a = (0, 0) and b = (2, 0), the point (1, 1) gives 2 and (1, -1) gives -2.
            const auto side = [&](Vec2 a, Vec2 b) {
                return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            };
            const float s0 = side(corner[0], corner[1]), s1 = side(corner[1], corner[2]),
                        s2 = side(corner[2], corner[0]);
            // Three equal signs mean the point is inside, whichever way the triangle winds. Zero
            // passes too, so a point on an edge counts as wet.
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
        }
        return false;
    };
    const Vec2 size = map.WorldSize();
    // The reach grows with the cell size: 150 units for cells of 5, 1800 for cells of 60.
    const float reach = 150 * map.m_GridSize / 5.f;
    // Points across the map's plan and the country round it, none on the plan's very edge.
    for (const float x :
         {-reach, -size.x * 0.1f, size.x * 0.02f, size.x * 0.5f, size.x * 0.98f, size.x * 1.3f, reach}) {
        for (const float z : {-reach, -1.f, size.y * 0.03f, size.y * 0.6f, size.y * 0.99f, size.y + 1, reach}) {
            const bool underMap = x > 0 && x < size.x && z > 0 && z < size.y;
            EXPECT_EQ(wet({x, z}), !underMap) << x << ", " << z;
        }
    }
    EXPECT_TRUE(std::ranges::all_of(water->mesh->Data().normals, [](const Vec3& normal) { return normal == kUp; }));

    // Before the level editor's first map there is no terrain, and the water shows whole.
    KM_MapData outline;
    // The outline gets a cell size and cell counts but no cells or vertices. Since wet reads the
    // water's mesh afresh at each call, it judges the one Dress has just made.
    outline.SaveMapSettingData(map.m_GridSize, map.m_MapWidthX, map.m_MapWidthZ);
    const KM_SO_ThemeData* theme = Assets::Get<KM_SO_ThemeDatabase>("ThemeDatabase").GetDataByName(map.m_TextureDataID);
    ASSERT_TRUE(theme);
    scenery->GetComponent<MapScenery>()->Dress(outline, theme->Scenery());
    EXPECT_TRUE(wet(size / 2.f));
    EXPECT_TRUE(wet({-reach, -reach}));
}

TEST_F(FieldTest, TheFlyOverEndsInTheSameReadableViewWhetherSkippedOrNot) {
    std::vector<Vec3> views;
    for (const bool skip : {false, true}) {
        // Each pass starts from a fresh world, so the second view owes nothing to where the first
        // fly-over left the camera.
        Restart();
        Open("map_forest_large_003");
        FlyOver();
        StepSeconds(3);
        EXPECT_TRUE(camera->IsCinematicCameraPlaying());
        if (skip) Hands().PressKey(Key::Space);
        // The skipped run gets 1 second to settle, while the other plays on to 14 seconds in
        // total.
        StepSeconds(skip ? 1 : 11);
        EXPECT_FALSE(camera->IsCinematicCameraPlaying());
        views.push_back(Camera::Main()->Position());

        const Vec3 foot = field->GetMidPos();
        // The head is 2.2 units along the camera's own up axis, so the tilt does not shorten it.
        // Forty pixels of 1080 are about 0.037 of the viewport's height.
        const Vec3 head = foot + Camera::Main()->Object()->Up() * 2.2f;
        EXPECT_GE((Camera::Main()->WorldToViewportPoint(head) - Camera::Main()->WorldToViewportPoint(foot)).y * 1080,
                  40);
    }
    EXPECT_LT(Distance(views[0], views[1]), 0.1f);
}

TEST_F(FieldTest, ZoomWrapsAStoredZoomIsClampedAndPanningStopsAtTheLimits) {
    Open("map_snow_small_000");
    // The stored index is far past the last distance. It must be set before the fly-over, and the
    // ratio of 1 afterwards shows it was brought down to the last one; a further step then wraps
    // to 0.
    Preferences::SetInt("m_CamDistanceIndex", 99);
    FlyOver();
    camera->SkipCinematicCamera();
    EXPECT_EQ(camera->GetZoomRatio(), 1);
    camera->ZoomCamera(1, false, 0);
    EXPECT_EQ(camera->GetZoomRatio(), 0);

    camera->MoveCamera(1, 0, false, 1e6f, false, 0);
    EXPECT_EQ(camera->Position(), Vec3(50, 0, 40));
}

TEST_F(FieldTest, AFocusOrAHeightSetAtOnceOutlastsTheTweenBeforeItAndTheFocusKeepsUpWhilePaused) {
    Open("map_snow_small_000");
    const Ref<PostEffects> effects = Camera::Main()->Object()->GetComponent<PostEffects>();
    const auto focusAt = [&](int index) {
        camera->SetCameraZoomIndex(index, false, 0);
        return effects->focusDistance;
    };
    const float near = focusAt(6);
    // Moves the focus away from the near value first; otherwise the tween back to index 6 would
    // have nothing to change and the check would pass by itself.
    focusAt(0);
    Time::SetScale(0);
    camera->SetCameraZoomIndex(6, true, 0.3f);
    StepSeconds(0.7f);
    EXPECT_EQ(effects->focusDistance, near);
    // Starts a tween towards index 0 and overrides it at once. If the tween were still alive, it
    // would drag the focus away during the 0.7 seconds that follow.
    camera->SetCameraZoomIndex(0, true, 0.3f);
    camera->SetCameraZoomIndex(6, false, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(effects->focusDistance, near);
    Time::SetScale(1);

    // A point of the ground that lies higher than the one looked at.
    const Ref<SceneObject> pivot = Camera::Main()->Object()->Parent()->Find("Pivot");
    const float low = KM_GridHelper::GetGridHeightAtPoint(pivot->Position());
    // Walks along x in steps of 1 until the height differs, giving up at 200. The ASSERT_NE below
    // catches a search that found nothing.
    Vec3 high = pivot->Position();
    while (KM_GridHelper::GetGridHeightAtPoint(high) == low && high.x < 200) high.x += 1;
    ASSERT_NE(KM_GridHelper::GetGridHeightAtPoint(high), low);
    const Vec3 start = camera->Position();
    camera->SetPosition({high.x, 0, high.z});
    // The half-second tween heads for the higher ground, and LookAt then sets the pivot at once.
    // After 0.7 seconds a surviving tween would have left the pivot high.
    camera->AdjustCamPivotPosY(true, 0.5f);
    camera->LookAt(start);
    StepSeconds(0.7f);
    EXPECT_EQ(pivot->Position().y, low);
}

TEST_F(FieldTest, AHighlightZoomsAsAnyZoomDoesAndOneThatInterruptsAnotherKeepsTheCameraBusy) {
    Open("map_snow_small_000");
    camera->SetCameraZoomIndex(5, false, 0);
    camera->PlayCinematicCamera_HighlightPositions({field->GetMidPos()});
    EXPECT_EQ(camera->GetZoomRatio(), 0) << "past the nearest distance it starts over from the farthest";
    StepSeconds(1);
    camera->PlayCinematicCamera_HighlightPositions({field->GetMidPos()});
    // This is 13.2 seconds after the first highlight began but only 12.2 after the second. A
    // leftover ending of the first would clear the playing flag too early.
    StepSeconds(12.2f);
    EXPECT_TRUE(camera->IsCinematicCameraPlaying());
    StepSeconds(2);
    EXPECT_FALSE(camera->IsCinematicCameraPlaying());
}

TEST_F(FieldTest, TheGroundFollowsADraggingFingerOnceControlIsOn) {
    Open("map_snow_small_000");
    // Puts the map's middle at the screen's centre, where the finger presses, so its later offset
    // from there equals the distance dragged.
    camera->LookAt(field->GetMidPos());
    camera->SetCameraZoomIndex(3, false, 0);
    const Vec2 from = Camera::Main()->PixelSize() / 2.f;
    for (const bool control : {false, true}) {
        KM_IsometricCameraController::Instance()->SetCameraControl(control);
        Hands().Press(from);
        Hands().MoveTo(from + Vec2(200, 0));
        Hands().Release();
        EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(field->GetMidPos()).x - from.x, control ? 200 : 0, 50);
    }

    // Control that comes on in the middle of a drag takes the finger from where it is then.
    camera->LookAt(field->GetMidPos());
    KM_IsometricCameraController::Instance()->SetCameraControl(false);
    Hands().Press(from);
    Hands().MoveTo(from + Vec2(200, 0));
    KM_IsometricCameraController::Instance()->SetCameraControl(true);
    Hands().MoveTo(from + Vec2(240, 0));
    Hands().Release();
    // Of the 240 pixels only the last 40 count. The tolerance of 25 rejects both a camera that
    // ignored the drag and one that caught up on all of it.
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(field->GetMidPos()).x - from.x, 40, 25);
}

TEST_F(FieldTest, ABossBarComesDownOutOfTheButtonsAtTheTopOfTheViewButNotBelowItsFeet) {
    Open("map_snow_small_000");
    const auto bar =
        Make(R"({ "extends": "ui/canvas", "children": [{ "name": "Bar", "extends": "battle/unit_bar" }] })")
            ->GetComponentInChildren<KM_WorldObjectUI>();
    const Ref<Camera> view = Camera::Main();
    const float depth = Distance(view->Object()->Position(), field->GetMidPos());
    const auto groundAt = [&](float share) { return view->ViewportToWorldPoint({0.5f, share, depth}); };
    // A boss is drawn three times as large, and its bar stands 60 % higher still.
    constexpr float kBossScale = 3;
    // 2.35 * 1.6 * 3 is 11.28 world units above the feet.
    const float lift = 2.35f * 1.6f * kBossScale;
    const auto barAt = [&](float share) {
        bar->UpdatePosition(groundAt(share), kBossScale, KM_UnitSizeGroup::LARGE);
        return bar->Object()->Position().y / view->PixelSize().y;
    };
    const auto freeBarAt = [&](float share) {
        return view->WorldToViewportPoint(groundAt(share) + Vec3(0, lift, 0)).y;
    };

    EXPECT_NEAR(barAt(0.1f), freeBarAt(0.1f), 0.002f);
    ASSERT_GT(freeBarAt(0.72f), 0.82f);
    // Left free, the bar would stand above 0.82 of the view's height, so it is held at 0.79. In
    // the next check the feet are at 0.9, above that limit, and the bar stops at the feet.
    EXPECT_NEAR(barAt(0.72f), 0.79f, 0.002f);
    EXPECT_NEAR(barAt(0.9f), 0.9f, 0.002f);
}
