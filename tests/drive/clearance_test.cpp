/*
 * Lays panels over a running battle and checks what the clearance search reports about the bases
 * under them. InterfaceCovers() collects what hides the field, Judge() names the faults of one
 * base in the present view, and Search() moves the view through a Viewer to find one that shows
 * each base clear. Panels must be in place before the covers are collected.
 */
#include "drive/clearance.h"
#include "battle/buildings/building.h"
#include "battle/buildings/building_ui.h"
#include "battle_ui/hud/battling_ui.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "support/shipped_battle_test.h"

using namespace Clearance;

namespace {

// The whole fault text has to match, not a part of it.
bool Names(const Verdict& verdict, const std::string& fault) {
    return std::ranges::count(verdict.faults, fault) > 0;
}

}  // namespace

class ClearanceTest : public ShippedBattleTest {
protected:
    void SetUp() override {
        ShippedBattleTest::SetUp();
        StartBattle();
        StepSeconds(1.5f);
    }

    /// A panel of the battle interface over that point of the screen.
    Ref<SceneObject> Panel(const char* json, Vec2 centre, Vec2 size) {
        const Ref<SceneObject> panel = Make(json);
        panel->SetParent(World::FindComponent<KM_BattlingUI>()->Object());
        UiRect::Of(*panel).SetSizeDelta(size);
        panel->SetPosition({centre, 0});
        // The step lets the battle run on with the panel in place before a test measures it.
        Step();
        return panel;
    }

    static Vec2 OnScreen(const Base& base) { return Camera::Main()->WorldToScreenPoint(base.building->Position()); }
};

TEST_F(ClearanceTest, APanelOverABaseIsNamedAndAViewWithinTheRigsReachShowsTheBaseClearOfIt) {
    const Base base = Bases().front();
    ASSERT_EQ(base.name, "player base");
    Panel(R"({ "name": "Cover", "rect": {}, "sprite": "white" })", OnScreen(base), {600, 600});
    EXPECT_TRUE(Names(Judge(base, InterfaceCovers()), "player base: base under Cover"));

    Player hands = Hands();
    Viewer viewer(hands);
    const Vec3 opening = Camera::Main()->Position();
    const Findings findings = Search(viewer, {base});
    EXPECT_FALSE(findings.misses.contains(base.name));
    ASSERT_TRUE(findings.found.contains(base.name));
    // Search() has to bring the camera back to where it began; the view it found is taken up only
    // by Take() and Settle() below.
    EXPECT_LT(Distance(Camera::Main()->Position(), opening), 0.01f);

    viewer.Take(findings.found.at(base.name));
    viewer.Settle();
    EXPECT_TRUE(Judge(base, InterfaceCovers()).Clear());
}

TEST_F(ClearanceTest, ABaseThatNoViewShowsClearIsReportedWithWhatCoversItWhereItCameNearest) {
    // A panel of 20000 by 20000 leaves no view clear, so both bases miss.
    Panel(R"({ "name": "Cover", "rect": {}, "sprite": "white" })", Vec2(0), {20000, 20000});
    Player hands = Hands();
    Viewer viewer(hands);
    const Findings findings = Search(viewer, Bases());
    ASSERT_EQ(findings.misses.size(), 2u);
    for (const auto& [name, verdict] : findings.misses) EXPECT_TRUE(Names(verdict, name + ": badge under Cover"));
    EXPECT_EQ(findings.nearest.size(), 2u);
}

TEST_F(ClearanceTest, ASeeThroughShadeFromEdgeToEdgeAndTheBarsOverTheFieldHideNothing) {
    const Vec2 middle = Screen::Size() / 2.f;
    Panel(
        R"({ "name": "Shade", "rect": {}, "sprite": "white", "color": "ink/0.5", "image": { "blocksPointer": false } })",
        middle, {20000, 200});
    // The same half-transparent colour as the shade, but without blocksPointer set to false: this
    // one counts as a cover.
    Panel(R"({ "name": "Band", "rect": {}, "sprite": "white", "color": "ink/0.5" })", middle, {20000, 200});
    const std::vector<Cover> covers = InterfaceCovers();
    EXPECT_EQ(std::ranges::count(covers, "Shade", &Cover::panel), 0);
    EXPECT_EQ(std::ranges::count(covers, "Band", &Cover::panel), 1);

    // The base's own health bar must not count as something that covers it.
    const Ref<SceneObject> bar = Bases().front().building->BuildingUI()->MainPanel()->Find("Health");
    const Rect barRect = UiRect::Of(*bar).ScreenRect();
    EXPECT_EQ(std::ranges::count(covers, barRect, &Cover::rect), 0);
}
