// Script steps that click the level editor's map: its cells and the signposts on them.

#include "battle/map/map_data.h"
#include "drive/script.h"
#include "editors/level/grid_manager.h"
#include "editors/level/lanes/ai_editor_manager.h"
#include "editors/level/lanes/placed_signpost.h"
#include "editors/level/lanes/placed_signpost_direction.h"
#include "editors/level/level_editor_manager.h"
#include "engine/render/camera.h"

namespace {

using Words = Script::Words;

/// Between an arm's point and the post.
constexpr float kAlongArm = -1.2f;
// Added to a signpost's position by ClickSignpost, so that the click lands on its body and not at
// its foot.
constexpr float kCentreHeight = 2.5f;

Vec2 OnScreen(const Vec3& world) {
    return Vec2(Camera::Main()->WorldToScreenPoint(world));
}

// The tap is followed by two steps of the clock, so the script's next step does not begin in the
// same frame.
void Click(Script& script, const Vec3& world, bool right) {
    const Vec2 point = OnScreen(world);
    if (right) {
        script.Hands().RightTapAt(point);
    } else {
        script.Hands().TapAt(point);
    }
    script.Hands().Step(2);
}

// A missing word means a left click. Any other word than "right" throws, so a misspelt one does
// not pass as a left click.
bool IsRight(const Words& words, size_t index) {
    if (index >= words.list.size()) return false;
    if (words[index] == "right") return true;
    throw std::invalid_argument("\"" + words[index] + "\" is not \"right\"");
}

// Rounds the first word to a whole number and checks it against the grid's list, so that callers
// may index the list with the result. A map of 100 cells takes 0 to 99.
int CellOf(const Words& words) {
    const int cell = RoundToInt(words.Number(0));
    const Ref<KM_GridManager> grid = KM_LevelEditorManager::Instance()->GridManager();
    if (cell < 0 || cell >= Count(grid->GridDataList())) throw std::invalid_argument("the map has no such cell");
    return cell;
}

/// The middle of a cell's top, at its highest corner.
void ClickCell(Script& script, const Words& words) {
    const int cell = CellOf(words);
    const Ref<KM_GridManager> grid = KM_LevelEditorManager::Instance()->GridManager();
    const float size = static_cast<float>(grid->GridSize());
    float height = 0;
    // The search starts from 0, so a cell whose corners all lie below that is still clicked at
    // height 0.
    for (const int corner : grid->GridDataList()[cell].m_TopFaceVertexIndexes)
        height = std::max(height, grid->Vertices()[corner].y);
    // Cells are numbered row by row along x. With a map 10 cells wide and cells of size 2, cell 23
    // is column 3 of row 2, and its middle is x = 7, z = 5. The division must stay between
    // integers, or the row would gain a fraction.
    const Vec3 middle((cell % grid->MapWidthX() + 0.5f) * size, height, (cell / grid->MapWidthX() + 0.5f) * size);
    Click(script, middle, IsRight(words, 1));
}

// A cell outside the map throws std::invalid_argument from CellOf; a valid cell without a signpost
// throws Stall. The result is therefore never null.
Ref<KM_PlacedSignpost> SignpostOn(const Words& words) {
    const Ref<KM_PlacedSignpost> signpost =
        KM_LevelEditorManager::Instance()->AIEditorManager()->GetSignpostAtGridIndexes({CellOf(words)});
    if (!signpost) throw Stall("there is no signpost on cell " + words[0]);
    return signpost;
}

void ClickArm(Script& script, const Words& words) {
    const Ref<KM_PlacedSignpostDirection> arm = SignpostOn(words)->GetDirectionByID(words[1]);
    if (!arm) throw Stall("that signpost has no arm \"" + words[1] + "\"");
    // The offset is in the arm's own space, so the point turns with the arm.
    Click(script, arm->Object()->TransformPoint({0, 0, kAlongArm}), false);
}

void ClickSignpost(Script& script, const Words& words) {
    Click(script, SignpostOn(words)->Position() + Vec3(0, kCentreHeight, 0), IsRight(words, 1));
}

REGISTER_SCRIPT_STEP("cell", ClickCell);
REGISTER_SCRIPT_STEP("arm", ClickArm);
REGISTER_SCRIPT_STEP("signpost", ClickSignpost);

}  // namespace
