#pragma once

#include "battle/map/map_data.h"
#include "editors/level/grid_manager.h"
#include "editors/level/level_editor_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/game_test.h"

/// The level editor's scene, open on its first map, worked by pointer and keys.
class LevelEditorTest : public GameTest {
protected:
    LevelEditorTest() { options.scene = "KM_LevelEditor"; }
    void SetUp() override {
        GameTest::SetUp();
        NewMap(10, 10);
    }
    /// Through the New Map window, as the author does.
    void NewMap(int width, int height) {
        if (!Player::Find("NewMapWindow/Panel/Width/Value")) Hands().Tap("Bar/NewMap");
        Hands().Fill("NewMapWindow/Panel/Width/Value", std::to_string(width));
        Hands().Fill("NewMapWindow/Panel/Height/Value", std::to_string(height));
        Hands().Tap("NewMapWindow/Panel/Buttons/Create");
        Hands().Step(2);
    }

    static Ref<KM_LevelEditorManager> Manager() { return KM_LevelEditorManager::Instance(); }
    static Ref<KM_GridManager> Grid() { return Manager()->GridManager(); }
    static float CellSize() { return static_cast<float>(Grid()->GridSize()); }
    /// A point on a cell's top, as far across it as asked.
    static Vec3 PointOn(int cell, Vec2 across = Vec2(0.5f)) {
        const Ref<KM_GridManager> grid = Grid();
        const Vec2 plan = (Vec2(cell % grid->MapWidthX(), cell / grid->MapWidthX()) + across) * CellSize();
        float height = 0;
        for (const int corner : grid->GridDataList().at(cell).m_TopFaceVertexIndexes) {
            height = std::max(height, grid->Vertices()[corner].y);
        }
        return {plan.x, height, plan.y};
    }
    static Vec2 ScreenOf(const Vec3& world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
    void ClickOn(int cell, Vec2 across = Vec2(0.5f)) { Hands().TapAt(ScreenOf(PointOn(cell, across))); }
    void HoverOn(int cell, Vec2 across = Vec2(0.5f)) {
        Input::Post(InputEvents::MouseMove{ScreenOf(PointOn(cell, across))});
        Hands().Step(2);
    }
    static float HeightOf(int vertex) { return Grid()->Vertices().at(vertex).y; }
    /// The heights of a cell's top corners.
    static std::vector<float> CornersOf(int cell) {
        std::vector<float> heights;
        for (const int corner : Grid()->GridDataList().at(cell).m_TopFaceVertexIndexes)
            heights.push_back(HeightOf(corner));
        return heights;
    }
};

/// Picks a model of a palette of the scene ("PropPalette", "EntityPalette") by its id.
void PickModel(const std::string& palette, const std::string& id);
