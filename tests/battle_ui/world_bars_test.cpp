/*
 * Checks how a world-bar manager hands bars to objects that lack one, and how unit bars scale with
 * the camera zoom. The first two tests edit a manager's list of wearers by hand and then step the
 * game, so binding happens inside Step and depends on how the list's length changed since the step
 * before. The last test runs a shipped battle and compares bar scales with the zoom.
 */
#include "battle/flow/battle_scene_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle/units/entity.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit_ui.h"
#include "battle_ui/world/world_object_ui.h"
#include "battle_ui/world/world_object_ui_manager.h"
#include "cards/data/squad_data.h"
#include "support/shipped_battle_test.h"

namespace {

// Keeps the bar it is given and switches it on. It counts as having a bar for as long as the
// handle is valid, so a test makes it bare again by assigning an empty handle.
struct BarWearer final : KM_IHaveWorldObjectUI {
    void SetWorldUI(Ref<KM_WorldObjectUI> widget) override {
        bar = widget;
        bar->SetActive(true);
    }
    std::string GetObjectName() const override { return "Wearer"; }
    bool HaveWorldUI() const override { return static_cast<bool>(bar); }

    Ref<KM_WorldObjectUI> bar;
};

class WearerBars final : public KM_WorldObjectUIManagerBase {
public:
    std::vector<KM_IHaveWorldObjectUI*> wearers;

private:
    int ObjectCount() const override { return static_cast<int>(wearers.size()); }
    std::vector<KM_IHaveWorldObjectUI*> EntitiesWithoutUI() const override {
        std::vector<KM_IHaveWorldObjectUI*> bare = wearers;
        // Works on a copy and keeps the order, so the wearers list itself stays whole for
        // ObjectCount.
        std::erase_if(bare, [](const auto* wearer) { return wearer->HaveWorldUI(); });
        return bare;
    }
};
REGISTER_TYPE(WearerBars);

using WorldBars = GameTest;

TEST_F(WorldBars, ANewcomerGetsAFreedBarAndNeverAHiddenOneInUse) {
    const auto manager = Make(R"({ "extends": "ui/canvas", "children": [{ "name": "Bars", "rect": "stretch" }],
        "components": { "WearerBars": { "m_UIHolder": "@Bars", "m_UIPrefab": "battle/unit_bar" } } })")
                             ->GetComponent<WearerBars>();
    BarWearer survivor, fallen, newcomer;
    manager->wearers = {&survivor, &fallen};
    Step(3);
    // Hiding turns the survivor's bar off although it is still in use, so being inactive must not
    // be taken as being free.
    manager->SetVisibility(false);

    fallen.bar->ResetUI();
    // The count goes from 2 to 1 and back to 2, with steps between, so the manager notices both
    // changes.
    manager->wearers = {&survivor};
    Step(3);
    manager->wearers = {&survivor, &newcomer};
    Step(3);
    EXPECT_EQ(newcomer.bar, fallen.bar);
    EXPECT_NE(newcomer.bar, survivor.bar);
}

TEST_F(WorldBars, OneThatComesAsAnotherGoesWaitsForTheCountToChangeAndFreeBarsAreUsedFirst) {
    const auto manager = Make(R"({ "extends": "ui/canvas", "children": [{ "name": "Bars", "rect": "stretch" }],
        "components": { "WearerBars": { "m_UIHolder": "@Bars", "m_UIPrefab": "battle/unit_bar" } } })")
                             ->GetComponent<WearerBars>();
    BarWearer wearers[8];
    manager->wearers = {&wearers[0], &wearers[1], &wearers[2]};
    Step();
    const Ref<KM_WorldObjectUI> freed = wearers[1].bar;

    // In one step one goes and one comes: three before, three after, so no rebinding until the count changes.
    freed->ResetUI();
    wearers[1].bar = {};
    manager->wearers = {&wearers[0], &wearers[2], &wearers[3]};
    Step();
    EXPECT_FALSE(wearers[3].bar);
    manager->wearers = {&wearers[0], &wearers[2], &wearers[3], &wearers[1]};
    Step();
    EXPECT_EQ(wearers[3].bar, freed);
    EXPECT_TRUE(wearers[1].bar);

    // Three freed bars and five newcomers: the three are taken again and two are made.
    std::vector<Ref<KM_WorldObjectUI>> before;
    // Wearer 0 has the first bar, wearer 3 took over the freed second one, and wearer 2 has the
    // third.
    for (int i : {0, 3, 2}) {  // in the order the bars were made
        before.push_back(wearers[i].bar);
        wearers[i].bar->ResetUI();
        wearers[i].bar = {};
    }
    manager->wearers = {&wearers[3], &wearers[4], &wearers[5], &wearers[6], &wearers[7], &wearers[1]};
    Step();
    std::vector<Ref<KM_WorldObjectUI>> after;
    for (int i : {3, 4, 5, 6, 7}) after.push_back(wearers[i].bar);
    EXPECT_TRUE(std::ranges::all_of(after, [](const auto& bar) { return static_cast<bool>(bar); }));
    EXPECT_EQ(std::vector(after.begin(), after.begin() + 3), before);
    // Three bars at first, one for wearer 1 on its return and two for the last newcomers make six.
    EXPECT_EQ(manager->Object()->Find("Bars")->ChildCount(), 6);
}

using FieldBars = ShippedBattleTest;

TEST_F(FieldBars, EveryBarTakesTheSizeOfTheZoomAlsoWhenItComesLater) {
    StartBattle();
    const Ref<KM_IsometricCamera> camera = Battle().IsometricCamera();
    const auto sizedAlike = [&] {
        // Runs from 0.8 at ratio 0 to 1.3 at ratio 1; a ratio of 0.5 gives 1.05.
        const float size = 0.8f + 0.5f * camera->GetZoomRatio();
        const std::vector<Ref<KM_UnitUI>> bars = World::FindComponents<KM_UnitUI>();
        // all_of holds for an empty list, so without the first check a battle with no bars would
        // pass.
        return !bars.empty() && std::ranges::all_of(bars, [&](const Ref<KM_UnitUI>& bar) {
            return std::abs(bar->Object()->LocalScale().x - size) < 1e-5f;
        });
    };
    const auto summon = [] {
        KM_SquadManager::Instance()->SpawnSummonedSquad_Immediately(
            &Assets::Get<KM_SO_SquadData>("SquadID_AD_T1_001_1_0"), Vec3(20, 5, 20), true);
    };
    for (const int zoom : {2, 5}) {
        // The zoom changes before the summon, so bars already there must follow it and later ones
        // must start with it.
        camera->SetCameraZoomIndex(zoom, false, 0);
        Step();
        summon();
        Step(3);
        EXPECT_TRUE(sizedAlike()) << zoom;
    }
}

}  // namespace
