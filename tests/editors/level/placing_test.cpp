/*
 * Checks placing and deleting props and entities in the level editor, mostly through keys,
 * hovering and clicks. A number key chooses the brush, hovering shows its markers and a preview of
 * the picked model, and a click that is accepted changes the grid and records a map for undo and
 * redo. Cells are numbered along rows of ten, so 44 is column 4 of row 4, 45 its neighbour and 34
 * the cell one row before. A placed object holds its cells until it is taken away.
 */
#include "battle/map/grid_marker.h"
#include "battle/map/model_data.h"
#include "editors/level/level_editor_test.h"
#include "editors/level/models/model_ui.h"
#include "editors/level/models/model_viewer_manager.h"
#include "editors/level/models/placed_objects.h"
#include "engine/render/mesh_renderer.h"

// A variable in a test body is gone before TearDown runs, while a fixture member lasts through it,
// so the model is kept here.
class PlacingTest : public LevelEditorTest {
protected:
    /// Outlives the scene, which may still point at it while it closes.
    KM_SO_ModelData wall;
};

namespace {

// Reads the first active marker, so a cell must be hovered first; with no marker, at(0) throws.
Color MarkerColour() {
    return KM_LevelEditorManager::Instance()
        ->GridManager()
        ->ActiveGridMarker()
        .at(0)
        ->GetComponent<MeshRenderer>()
        ->color;
}

}  // namespace

TEST_F(PlacingTest, PlacesAPropOnFreeCellsOnlyAndShowsWhereItCannotGo) {
    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    HoverOn(44);
    ASSERT_TRUE(Grid()->PropToPlace());
    EXPECT_TRUE(Grid()->PropToPlace()->IsActive());
    ClickOn(44);
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    EXPECT_FALSE(Grid()->GridDataList()[44].m_IsAvailable);
    EXPECT_FALSE(Grid()->GridDataList()[44].m_IsWalkable);
    EXPECT_EQ(Grid()->GetPropAtGridIndex(44), Grid()->PlacedPropList()[0]);

    HoverOn(44);
    // Red, because the prop itself now holds the cell, and the click that follows places nothing.
    EXPECT_EQ(MarkerColour(), Color::Hex(0xe0524d, 0.55f));
    ClickOn(44);
    EXPECT_EQ(Count(Grid()->PlacedPropList()), 1);
    HoverOn(45);
    EXPECT_EQ(MarkerColour(), Color::Hex(0x6fcf7a, 0.45f));

    // The preview goes when another brush is chosen and comes back with its own.
    Hands().PressKey(Key::Digit1);
    EXPECT_FALSE(Grid()->PropToPlace()->IsActive());
    Hands().PressKey(Key::Digit5);
    EXPECT_TRUE(Grid()->PropToPlace()->IsActive());
}

TEST_F(PlacingTest, ObjectsStandOnTheLowestCornerAndFollowTheGround) {
    const float g = CellSize();
    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    ClickOn(44);
    const Ref<KM_PlacedProp> prop = Grid()->PlacedPropList().at(0);
    // Cell 44 has its centre at 4.5 cells along both axes, and the untouched ground lies one cell
    // size high.
    EXPECT_EQ(prop->Object()->Position(), Vec3(4.5f * g, g, 4.5f * g));
    Hands().PressKey(Key::Digit2);
    ClickOn(45);  // beside it, so its corner on the shared edge stays low
    // The lowest corner counts, so a change on one side of the cell does not lift the prop.
    EXPECT_EQ(prop->Object()->Position().y, g);
    Hands().PressKey(Key::Digit1);
    ClickOn(44);
    EXPECT_EQ(prop->Object()->Position().y, 1.2f * g);
    EXPECT_EQ(prop->Data().m_PropPosition.y, 1.2f * g);
    // The object, its own data and the recorded map must agree, or a map loaded from the record
    // would put the prop at the old height.
    EXPECT_EQ(Manager()->GetLatestMapData()->m_PlacedProps.at(0).m_PropPosition.y, 1.2f * g);
}

TEST_F(PlacingTest, DeletingAPropLeavesTheCellsOfABuildingThatStillStandsTaken) {
    Hands().PressKey(Key::Digit7);
    PickModel("EntityPalette", "BuildingID_001");
    ClickOn(44);
    ASSERT_EQ(Count(Grid()->PlacedAddEntityList()), 1);
    // Squads walk through their own base's cells, but nothing else is put there.
    EXPECT_FALSE(Grid()->GridDataList()[44].m_IsAvailable);
    EXPECT_TRUE(Grid()->GridDataList()[44].m_IsWalkable);
    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    ClickOn(45);

    Hands().PressKey(Key::Digit6);
    Hands().PressKey(Key::Period);  // two by two, over both
    ClickOn(45, Vec2(0.1f));
    EXPECT_TRUE(Grid()->PlacedPropList().empty());
    EXPECT_TRUE(Grid()->GridDataList()[45].m_IsAvailable);
    EXPECT_TRUE(Grid()->GridDataList()[45].m_IsWalkable);
    ASSERT_EQ(Count(Grid()->PlacedAddEntityList()), 1);
    // Both cells were under the brush, but only those of the deleted prop are freed. Freeing the
    // whole selection would let something be placed into the building.
    EXPECT_FALSE(Grid()->GridDataList()[44].m_IsAvailable);

    // The brush is still two by two from before, so a click on 45 reaches the building on 44.
    Hands().PressKey(Key::Digit8);
    ClickOn(45, Vec2(0.1f));
    EXPECT_TRUE(Grid()->PlacedAddEntityList().empty());
    EXPECT_TRUE(Grid()->GridDataList()[44].m_IsAvailable);
}

TEST_F(PlacingTest, UndoTakesPlacedObjectsAwayAndRedoBringsThemBack) {
    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    ClickOn(44);
    ClickOn(46);
    // Each of the two clicks is a change of its own, so one undo takes back only the prop on 46.
    Hands().PressKey(Key::Z);
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    EXPECT_TRUE(Grid()->GridDataList()[46].m_IsAvailable);
    Hands().PressKey(Key::Z);
    EXPECT_TRUE(Grid()->PlacedPropList().empty());
    Hands().PressKey(Key::Y);
    Hands().PressKey(Key::Y);
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 2);
    EXPECT_FALSE(Grid()->GridDataList()[46].m_IsAvailable);
}

TEST_F(PlacingTest, AMapNamingAModelTheEditorLacksLoadsWithoutIt) {
    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    ClickOn(44);
    ClickOn(46);
    // Works on a copy, so that changing the ID leaves the recorded map as it was.
    auto map = std::make_shared<KM_MapData>(*Manager()->GetLatestMapData());
    map->m_PlacedProps[0].m_ID = "no_such_prop";
    Manager()->LoadMap(map);
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    EXPECT_EQ(Grid()->PlacedPropList()[0]->Data().m_PlacedGridIndex, std::vector<int>{46});
    EXPECT_TRUE(Grid()->GridDataList()[44].m_IsAvailable);
    EXPECT_FALSE(Grid()->GridDataList()[46].m_IsAvailable);
    // The unknown prop is dropped from the recorded map as well, not just left out of the scene.
    EXPECT_EQ(Count(Manager()->GetLatestMapData()->m_PlacedProps), 1);
}

TEST_F(PlacingTest, APutAwayPreviewThatIsPlacedByUndoStaysWhereItWasPlaced) {
    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    ClickOn(44);
    Hands().PressKey(Key::Digit1);  // the preview is put away, free in its pool
    Hands().PressKey(Key::Z);
    Hands().PressKey(Key::Y);
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    const Ref<SceneObject> placed = Grid()->PlacedPropList()[0]->Object();
    const Vec3 where = placed->Position();
    // Redo may place the very copy that had served as the preview. The new preview must then be
    // another object, or hovering 11 would drag the placed prop along.
    Hands().PressKey(Key::Digit5);
    HoverOn(11);
    EXPECT_EQ(placed->Position(), where);
    EXPECT_TRUE(placed->IsActive());
    ASSERT_TRUE(Grid()->PropToPlace());
    EXPECT_NE(Grid()->PropToPlace(), placed);
}

TEST_F(PlacingTest, OverAPanelNoBrushActsAndOnlyTheVertexMarkersGo) {
    HoverOn(44);
    ASSERT_FALSE(Grid()->ActiveVertexMarker().empty());
    ASSERT_EQ(Count(Grid()->ActiveGridMarker()), 1);
    const Vec2 panel = Player::ReachablePoint(World::Find("Hud/Intensity")).value();
    Hands().TapAt(panel);
    EXPECT_TRUE(Grid()->ActiveVertexMarker().empty());
    EXPECT_EQ(Count(Grid()->ActiveGridMarker()), 1);
    // The one entry is the map as it was opened; a brush that acted would have added a second.
    EXPECT_EQ(Count(Manager()->MapChangesList()), 1);
    // A new brush keeps the cell markers until the pointer is over the ground again.
    Hands().PressKey(Key::Digit4);
    EXPECT_EQ(Count(Grid()->ActiveGridMarker()), 1);
}

TEST_F(PlacingTest, AQuarterTurnSwapsAFootprintThatMustFitOnTheMapAndDeletingOneCellTakesAllOfIt) {
    // A wall two cells long, offered in the palette in place of its first model.
    const Ref<KM_ModelViewerManager> palette = World::Find("PropPalette")->GetComponent<KM_ModelViewerManager>();
    const Ref<KM_ModelUI> entry = palette->SpawnedModelUI().at(0);
    wall.InitializeData("plains_wall", entry->Data()->Prefab(), 2, 1);
    entry->Init(
        &wall, [] {}, nullptr);
    palette->PickObject(entry);
    ASSERT_EQ(palette->SelectedData(), &wall);

    Hands().PressKey(Key::Digit5);
    HoverOn(44);
    // The footprint runs from the hovered cell towards lower columns, and after a quarter turn
    // towards lower rows, ten less: 34.
    EXPECT_EQ(Grid()->HighlightedGridIndex(), (std::vector<int>{43, 44}));
    Hands().PressKey(Key::Space);
    HoverOn(44);
    EXPECT_EQ(Grid()->HighlightedGridIndex(), (std::vector<int>{34, 44}));
    ClickOn(44);
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    EXPECT_FALSE(Grid()->GridDataList()[34].m_IsAvailable);

    // At the map's edge the footprint is cut short, and nothing is placed.
    Hands().PressKey(Key::Space);
    // The second turn lays the wall along the row again. Its other cell would be 40 - 1 = 39,
    // which is the end of the row before and no neighbour of 40, so it is left out.
    HoverOn(40);
    EXPECT_EQ(Grid()->HighlightedGridIndex(), std::vector<int>{40});
    EXPECT_EQ(MarkerColour(), Color::Hex(0xe0524d, 0.55f));
    ClickOn(40);
    EXPECT_EQ(Count(Grid()->PlacedPropList()), 1);

    Hands().PressKey(Key::Digit6);
    // Cell 34 is only the far end of the wall; deleting by it must also free 44, the cell it was
    // placed from.
    ClickOn(34);
    EXPECT_TRUE(Grid()->PlacedPropList().empty());
    EXPECT_TRUE(Grid()->GridDataList()[44].m_IsAvailable);
}

TEST_F(PlacingTest, APreviewTakenFreshFromItsPoolStandsUnturnedAsItsFootprintDoes) {
    PickModel("PropPalette", "plains_oaks");
    const KM_SO_ModelData* oaks = World::Find("PropPalette")->GetComponent<KM_ModelViewerManager>()->SelectedData();
    // A turned prop taken away leaves its copy turned in the pool.
    Grid()->PlaceProp(oaks->Prefab(), oaks->ID(), {44}, PointOn(44), AngleAxis(90, kUp));
    Grid()->DeletePropsOnSelectedGrids({44}, true);
    Hands().PressKey(Key::Digit5);
    HoverOn(20);
    ASSERT_TRUE(Grid()->PropToPlace());
    // The footprint starts unturned here, so a pooled copy still turned by 90 degrees would not
    // match the cells it is shown for.
    EXPECT_EQ(Grid()->PropToPlace()->Rotation(), kNoRotation);
}
