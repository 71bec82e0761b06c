#include "battle/buildings/building.h"
#include "battle/map/grid_marker.h"
#include "battle/map/grid_markers.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle/map/map_data.h"
#include "battle/map/map_database.h"
#include "battle/map/map_loader.h"
#include "battle/map/map_manager.h"
#include "battle/units/unit_data.h"
#include "battle_ui/world/world_object_ui.h"
#include "core/save/persistents.h"
#include "engine/data/templates.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_grid.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "support/game_test.h"

class FieldTest : public GameTest {
protected:
    void Open(const char* mapName) {
        PersistentsDataManager::Instance()->battlePersistents.currentMapData = &Assets::Get<KM_SO_MapData>(mapName);
        field = Instantiate(Templates::Get("battle/field"))->GetComponent<KM_MapManager>();
        StepSeconds(0.5f);
        camera = KM_IsometricCamera::Instance();
    }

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
    markers->ShowGridMarkers({3}, {98});
    EXPECT_EQ(std::ranges::count_if(markers->ActiveGridMarker(), [](const auto& marker) { return marker->IsActive(); }),
              2);
}

TEST_F(FieldTest, RefusesADamagedTestMap) {
    KM_MapLoader::MapToTest() = std::make_shared<KM_MapData>();
    Open("map_snow_small_000");
    EXPECT_FALSE(field->MapLoader()->IsMapLoaded());
    EXPECT_EQ(Count(Log::TakeErrors()), 1);
}

TEST_F(FieldTest, TheFlyOverEndsInTheSameReadableViewWhetherSkippedOrNot) {
    std::vector<Vec3> views;
    for (const bool skip : {false, true}) {
        Restart();
        Open("map_forest_large_003");
        FlyOver();
        StepSeconds(3);
        EXPECT_TRUE(camera->IsCinematicCameraPlaying());
        if (skip) Hands().PressKey(Key::Space);
        StepSeconds(skip ? 1 : 11);
        EXPECT_FALSE(camera->IsCinematicCameraPlaying());
        views.push_back(Camera::Main()->Position());

        const Vec3 foot = field->GetMidPos();
        const Vec3 head = foot + Camera::Main()->Object()->Up() * 2.2f;
        EXPECT_GE((Camera::Main()->WorldToViewportPoint(head) - Camera::Main()->WorldToViewportPoint(foot)).y * 1080,
                  40);
    }
    EXPECT_LT(Distance(views[0], views[1]), 0.1f);
}

TEST_F(FieldTest, ZoomWrapsAStoredZoomIsClampedAndPanningStopsAtTheLimits) {
    Open("map_snow_small_000");
    Preferences::SetInt("m_CamDistanceIndex", 99);
    FlyOver();
    camera->SkipCinematicCamera();
    EXPECT_EQ(camera->GetZoomRatio(), 1);
    camera->ZoomCamera(1, false, 0);
    EXPECT_EQ(camera->GetZoomRatio(), 0);

    camera->MoveCamera(1, 0, false, 1e6f, false, 0);
    EXPECT_EQ(camera->Position(), Vec3(50, 0, 40));
}

TEST_F(FieldTest, TheGroundFollowsADraggingFingerOnceControlIsOn) {
    Open("map_snow_small_000");
    camera->SetCameraZoomIndex(3, false, 0);
    const Vec2 from = Camera::Main()->PixelSize() / 2.f;
    for (const bool control : {false, true}) {
        KM_IsometricCameraController::Instance()->SetCameraControl(control);
        Hands().Press(from);
        Hands().MoveTo(from + Vec2(200, 0));
        Hands().Release();
        EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(field->GetMidPos()).x - from.x, control ? 200 : 0, 50);
    }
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
    EXPECT_NEAR(barAt(0.72f), 0.79f, 0.002f);
    EXPECT_NEAR(barAt(0.9f), 0.9f, 0.002f);
}
