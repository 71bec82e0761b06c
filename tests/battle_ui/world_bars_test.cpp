#include "battle/units/entity.h"
#include "battle_ui/world/world_object_ui.h"
#include "battle_ui/world/world_object_ui_manager.h"
#include "support/game_test.h"

namespace {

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
    std::vector<KM_IHaveWorldObjectUI*> EntitiesWithoutUI() const override {
        std::vector<KM_IHaveWorldObjectUI*> bare = wearers;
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
    manager->SetVisibility(false);

    fallen.bar->ResetUI();
    manager->wearers = {&survivor, &newcomer};
    Step(3);
    EXPECT_EQ(newcomer.bar, fallen.bar);
    EXPECT_NE(newcomer.bar, survivor.bar);
}

}  // namespace
