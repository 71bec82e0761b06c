/*
 * Checks painting in the level editor: the tile palettes cut from a texture atlas, the paint and
 * turn of a cell, and the change of the map's theme. The chosen top tile, side tile and rotation
 * are held until a click writes them into the cell and the map's texture coordinates. A theme
 * button changes the theme at once and then asks whether the props should change too; undo does
 * nothing while that question is open.
 */
#include "battle/map/theme_data.h"
#include "core/shell/windows_manager.h"
#include "editors/level/grid_paint_texture_selector.h"
#include "editors/level/level_editor_test.h"
#include "editors/level/models/placed_objects.h"
#include "editors/level/theme_selector_ui.h"
#include "engine/data/serializer.h"
#include "engine/data/templates.h"
#include "engine/ui/selectable.h"
#include "frontend/confirmation_ui.h"

using PaintTest = LevelEditorTest;

namespace {

// Finds the button by the text it shows. A theme that is not offered throws with its name, so no
// caller gets an empty reference.
Ref<KM_ThemeSelectButton> ThemeButton(const std::string& name) {
    const Ref<KM_ThemeSelectorUI> themes = World::Find("Hud/Themes")->GetComponent<KM_ThemeSelectorUI>();
    for (const Ref<KM_ThemeSelectButton>& button : themes->SpawnedThemeButtons()) {
        if (Player::TextOf(button->Object()) == name) return button;
    }
    throw std::invalid_argument("no theme button " + name);
}

}  // namespace

TEST_F(PaintTest, PalettesOfferTheAtlasTilesTopsInOneRowAndWallsInTheRowBelow) {
    const Ref<KM_GridPaintTextureSelector> tops = Grid()->TopGridPaints();
    const Ref<KM_GridPaintTextureSelector> sides = Grid()->SideGridPaints();
    ASSERT_EQ(Count(tops->SpawnedGridPaints()), 4);
    ASSERT_EQ(Count(sides->SpawnedGridPaints()), 4);
    // Four tiles share the width, so each is 0.25 wide and tile 2 starts at 0.5. The tops lie at y
    // 0.5 and the walls at y 0, each half the atlas high.
    EXPECT_EQ(tops->Palette().tiles[2], Rect(0.5f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(sides->Palette().tiles[3], Rect(0.75f, 0, 0.25f, 0.5f));
    EXPECT_EQ(tops->GetActiveGridPaintIndex(), 0);
    EXPECT_FALSE(tops->Object()->IsActive());
    Hands().PressKey(Key::Digit4);
    sides->GetGridPaintByIndex(2)->Toggle()->SetIsOn(true);
    EXPECT_EQ(sides->GetActiveGridPaintIndex(), 2);
    // Turning tile 2 on must leave tile 0 off, so that a palette has one active tile.
    EXPECT_FALSE(sides->GetGridPaintByIndex(0)->Toggle()->IsOn());
}

TEST_F(PaintTest, AnAtlasUnderHalfATileAcrossIsOneTileWideAndHalvesRoundToEven) {
    const auto palette = [](float width, float height) {
        // fmt turns the doubled braces into single ones. The pieces joined on afterwards do not
        // pass through it, so their closing pair really is two braces, ending the components and
        // the node.
        const std::string fields = fmt::format(
            R"({{"m_PaintType": "TOP", "m_TextureAtlasWidth": {}, "m_TextureAtlasHeight": {}, "m_TextureGridSize": 64,
                 "m_TextureStartCoordinate": [0, 0], "m_TextureEndCoordinate": [1, 1]}})",
            width, height);
        const Json node = *Json::Parse(R"({"extends": "editors/level/paint_palette", "components": )"
                                       R"({"KM_GridPaintTextureSelector": )" +
                                       fields + "}}");
        const Ref<KM_GridPaintTextureSelector> made =
            Instantiate(Templates::Build(node, "test"))->GetComponent<KM_GridPaintTextureSelector>();
        made->Init();
        return made->Palette().tiles;
    };
    // 20 / 64 is about 0.31, which rounds to 0 and is raised to one column; 128 / 64 gives two
    // rows. With one column, tile 1 is the whole width of the second row.
    EXPECT_EQ(palette(20, 128).at(1), Rect(0, 0.5f, 1, 0.5f));
    // 2.5 tiles across and 1.5 down both make 2.
    EXPECT_EQ(palette(160, 96).at(3), Rect(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(PaintTest, PaintsTheChosenTilesTurnedByTheRotationKeys) {
    Hands().PressKey(Key::Digit4);
    EXPECT_TRUE(Grid()->TopGridPaints()->Object()->IsActive());
    std::vector<int> turns;
    for (int press = 0; press < 4; ++press) {
        Hands().PressKey(Key::Space);
        turns.push_back(Grid()->PaintRotation());
    }
    EXPECT_EQ(turns, (std::vector<int>{3, 2, 1, 0}));
    for (int press = 0; press < 4; ++press) {
        Hands().PressKey(Key::LeftBracket);
        turns.push_back(Grid()->PaintRotation());
    }
    // Space counts down, from 0 to 3 first, the left bracket counts up, and both are back at 0
    // after four steps.
    EXPECT_EQ(turns, (std::vector<int>{3, 2, 1, 0, 1, 2, 3, 0}));
    // A step each way in one frame leaves the paint as it was.
    for (const bool down : {true, false}) {
        Input::Post(InputEvents::KeyChange{Key::RightBracket, down});
        Input::Post(InputEvents::KeyChange{Key::LeftBracket, down});
        Hands().Step();
    }
    EXPECT_EQ(Grid()->PaintRotation(), 0);

    Hands().PressKey(Key::LeftBracket);
    Grid()->TopGridPaints()->GetGridPaintByIndex(2)->Toggle()->SetIsOn(true);
    Grid()->SideGridPaints()->GetGridPaintByIndex(1)->Toggle()->SetIsOn(true);
    HoverOn(45);
    ClickOn(45);
    const KM_GridData& cell = Grid()->GridDataList()[45];
    EXPECT_EQ(cell.m_TopPaintIndex, 2);
    EXPECT_EQ(cell.m_TopPaintRotation, 1);
    EXPECT_EQ(cell.m_SidePaintIndex, 1);
    const Rect tile = Grid()->TopGridPaints()->Palette().tiles[2];
    // Turned once, the cell's first top vertex takes the tile corner at the far x: 0.5 + 0.25 =
    // 0.75, with y 0.5.
    EXPECT_EQ(Grid()->Map().m_UVList[cell.m_TopFaceVertexIndexes[0]], Vec2(tile.Max().x, tile.y));
    const Rect wall = Grid()->SideGridPaints()->Palette().tiles[1];
    EXPECT_EQ(Grid()->Map().m_UVList[cell.m_FrontFaceVertexIndexes[0]], Vec2(wall.x, wall.y));
    EXPECT_EQ(Grid()->Map().m_UVList[cell.m_FrontFaceVertexIndexes[1]].y, wall.y + wall.height);
    EXPECT_EQ(Grid()->GridDataList()[44].m_TopPaintIndex, 0);
}

TEST_F(PaintTest, ANewThemeSwapsTexturesAndOnYesTheProps) {
    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    HoverOn(44);
    ClickOn(44);
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    const int recorded = Count(Manager()->MapChangesList());

    ThemeButton("forest")->GetButton()->onClick.Invoke();
    EXPECT_EQ(Grid()->CurrentMapThemeID(), "forest");
    KM_WindowsManager::ConfirmationUI()->NoButtonOnClick();
    EXPECT_EQ(Grid()->PlacedPropList()[0]->Data().m_ID, "plains_oaks");
    // The theme makes one recorded change, and answering No adds no second one.
    EXPECT_EQ(Count(Manager()->MapChangesList()), recorded + 1);

    ThemeButton("snow")->GetButton()->onClick.Invoke();
    const int shown = Manager()->CurrentMapChangesIndex();
    Hands().PressKey(Key::Z);  // the question holds the editor
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), shown);
    KM_WindowsManager::ConfirmationUI()->YesButtonOnClick();
    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    const KM_PlacedPropsData& swapped = Grid()->PlacedPropList()[0]->Data();
    EXPECT_EQ(swapped.m_ID, "snow_pines");
    EXPECT_EQ(swapped.m_PlacedGridIndex, std::vector<int>{44});
    // The recorded map must hold the new theme and the swapped prop together, since a single undo
    // takes both back.
    EXPECT_EQ(Manager()->GetLatestMapData()->m_TextureDataID, "snow");
    EXPECT_EQ(Manager()->GetLatestMapData()->m_PlacedProps[0].m_ID, "snow_pines");

    // Undo brings the theme back without asking.
    Hands().PressKey(Key::Z);
    EXPECT_EQ(Grid()->CurrentMapThemeID(), "forest");
    EXPECT_EQ(Grid()->PlacedPropList()[0]->Data().m_ID, "plains_oaks");
}

TEST_F(PaintTest, AModelThatSeveralThemesHoldBecomesTheCounterpartOfTheLastOfThem) {
    // The forest also grows the plains oaks, second among its rocks.
    KM_SO_ThemeData* forest = Grid()->ThemeDatabase()->GetDataByName("forest");
    const Json original = ToJson(*forest);
    Json changed = original;
    Json& rocks = changed.At("m_ModelGroupList").Items().at(1);
    // The edit goes by position, so the test stops here if the second group is not the rocks.
    ASSERT_EQ(rocks["m_GroupName"].AsString(), "rocks");
    rocks.At("m_ModelDataList").Items().at(1) = "prop_plains_oaks";
    ASSERT_TRUE(FromJson(changed, *forest));
    // The theme is changed in place, so the destructor puts it back however the rest of the test
    // ends, a failed ASSERT included. It reads original by reference, which works because original
    // is declared earlier and destroyed later.
    struct Restore {
        KM_SO_ThemeData* theme;
        const Json& json;
        ~Restore() { FromJson(json, *theme); }
    } restore{forest, original};

    Hands().PressKey(Key::Digit5);
    PickModel("PropPalette", "plains_oaks");
    HoverOn(44);
    ClickOn(44);
    ThemeButton("snow")->GetButton()->onClick.Invoke();
    KM_WindowsManager::ConfirmationUI()->YesButtonOnClick();

    ASSERT_EQ(Count(Grid()->PlacedPropList()), 1);
    // With the themes unchanged this prop becomes snow_pines; the added place in the forest now
    // decides and leads to snow_logs.
    EXPECT_EQ(Grid()->PlacedPropList()[0]->Data().m_ID, "snow_logs");
    EXPECT_EQ(Grid()->PlacedPropList()[0]->Data().m_PlacedGridIndex, std::vector<int>{44});
}
