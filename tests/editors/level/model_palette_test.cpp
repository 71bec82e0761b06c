/*
 * Checks the palettes from which the level editor picks models, and the model data behind them. A
 * KM_ModelViewerManager gives each model an entry with a button and a viewer that renders its
 * picture, and pressing the button makes that model the selected one. The models come from two
 * databases, one of props and one of entities, whose prefabs carry the component that later holds
 * a placed object's data.
 */
#include "battle/map/model_data.h"
#include "editors/level/models/model_data_database.h"
#include "editors/level/models/model_ui.h"
#include "editors/level/models/model_viewer.h"
#include "editors/level/models/model_viewer_manager.h"
#include "editors/level/models/placed_objects.h"
#include "engine/data/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

using ModelPaletteTest = GameTest;

namespace {

// Calls Init itself, since the tests read the entries and viewers as soon as this returns.
Ref<KM_ModelViewerManager> OpenPalette(const char* name) {
    const Ref<SceneObject> palette = Instantiate(Templates::Get(name));
    const Ref<KM_ModelViewerManager> manager = palette->GetComponent<KM_ModelViewerManager>();
    manager->Init();
    return manager;
}

}  // namespace

TEST_F(ModelPaletteTest, GivesEachModelAPictureAndAButtonAndPlacesThePickedOne) {
    const Ref<KM_ModelViewerManager> palette = OpenPalette("editors/level/models/entities");
    const auto& entries = palette->SpawnedModelUI();
    ASSERT_EQ(Count(entries), 14);
    ASSERT_EQ(Count(palette->SpawnedModelViewer()), 14);
    // The first model is selected before anything is pressed.
    EXPECT_EQ(palette->SelectedData()->ID(), "BuildingID_001");

    entries[2]->GetButton()->onClick.Invoke();
    EXPECT_EQ(palette->SelectedData()->ID(), "BuildingID_003");
    for (int i = 0; i < Count(entries); ++i) {
        // Pressing entry 2 must also leave the marker off the entry that was selected before.
        const Ref<SceneObject> marker = entries[i]->Object()->Find("Marker");
        EXPECT_EQ(marker->IsActiveSelf(), i == 2) << i;
    }

    // Each viewer stands apart, far below the map, and its camera sees only its own layer.
    const Ref<KM_ModelViewer> third = palette->SpawnedModelViewer()[2];
    EXPECT_EQ(third->Object()->Position(), Vec3(900, -1200, 0));
    EXPECT_EQ(third->PropObject()->Layer(), KM_ModelViewer::kViewerLayer);
    // The layer has to reach the parts too: one left on another layer would be missing from the
    // picture.
    for (const Ref<SceneObject>& part : third->PropObject()->Children())
        EXPECT_EQ(part->Layer(), KM_ModelViewer::kViewerLayer) << part->Name();
    EXPECT_EQ(third->GetComponentInChildren<Camera>()->target, third->GetRenderTexture());
    EXPECT_EQ(third->GetRenderTexture()->Width(), 100);

    palette->HideUI();
    EXPECT_FALSE(palette->Object()->Find("Viewers")->IsActiveSelf());
    EXPECT_FALSE(palette->Object()->Find("Canvas")->IsActiveSelf());
}

TEST_F(ModelPaletteTest, ShowsTheFootprintOnlyWhenBothSidesHaveCells) {
    const Ref<KM_ModelUI> entry = Instantiate(Templates::Get("editors/level/models/entry"))->GetComponent<KM_ModelUI>();
    const Ref<SceneObject> prefab = Templates::Get("editors/level/models/entities/BuildingID_001");
    const Ref<Label> size = entry->Object()->Find("Size")->GetComponentInChildren<Label>();
    struct Case {
        int x, z;
        bool shown;
        const char* text;
    };
    // The same entry is set up again for each case, with the shown one first, so the label that 2
    // by 3 switched on must be switched off for 0 by 1 and 1 by 0.
    for (const Case& sized : {Case{2, 3, true, "2X3"}, Case{0, 1, false, ""}, Case{1, 0, false, ""}}) {
        KM_SO_ModelData model;
        model.InitializeData("m", prefab, sized.x, sized.z);
        entry->Init(
            &model, [] {}, nullptr);
        EXPECT_EQ(size->Object()->IsActiveSelf(), sized.shown) << sized.x << "x" << sized.z;
        if (sized.shown) {
            EXPECT_EQ(size->Text(), sized.text);
        }
    }
}

TEST_F(ModelPaletteTest, PropPaletteHoldsEveryShippedPropUnderItsOwnId) {
    const auto& props = Assets::Get<KM_SO_ModelDataDatabase>("LevelEditorProps").ModelDataList();
    ASSERT_FALSE(props.empty());
    for (const KM_SO_ModelData* prop : props) {
        // Each prop in the database must also be found as an asset of its own, named with prop_
        // before its ID, and its prefab must bring KM_PlacedProp along, since that component keeps
        // the ID and cells of a placed copy.
        EXPECT_NE(Assets::Find<KM_SO_ModelData>("prop_" + prop->ID()), nullptr) << prop->ID();
        const Ref<SceneObject> copy = Instantiate(prop->Prefab());
        EXPECT_TRUE(copy->GetComponent<KM_PlacedProp>()) << prop->ID();
    }
    const auto& entities = Assets::Get<KM_SO_ModelDataDatabase>("LevelEditorEntities");
    EXPECT_TRUE(entities.GetModelSOByID("BuildingID_002"));
    // The lookup by ID tells capitals from small letters.
    EXPECT_FALSE(entities.GetModelSOByID("buildingid_002"));
}

TEST_F(ModelPaletteTest, PlacedObjectsKeepTheirOwnCopyOfTheCells) {
    const auto& props = Assets::Get<KM_SO_ModelDataDatabase>("LevelEditorProps").ModelDataList();
    const auto& entities = Assets::Get<KM_SO_ModelDataDatabase>("LevelEditorEntities").ModelDataList();
    const Ref<KM_PlacedProp> prop = Instantiate(props.at(0)->Prefab())->GetComponent<KM_PlacedProp>();
    const Ref<KM_PlacedAddEntity> entity = Instantiate(entities.at(0)->Prefab())->GetComponent<KM_PlacedAddEntity>();
    std::vector<int> cells{5, 6};
    prop->Init("rock", cells, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    entity->Init("BuildingID_001", cells, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    // Added after both calls to Init: an object that kept a reference to this vector would now
    // answer for cell 7 as well.
    cells.push_back(7);
    for (const bool at : {prop->IsAtGridIndex(6), entity->IsAtGridIndex(6)}) EXPECT_TRUE(at);
    for (const bool at : {prop->IsAtGridIndex(7), entity->IsAtGridIndex(7)}) EXPECT_FALSE(at);
    EXPECT_EQ(prop->Data().m_ID, "rock");
    EXPECT_EQ(entity->Data().m_AddEntityPos, Vec3(1, 2, 3));
    EXPECT_TRUE(entity->IsWalkable());
}
