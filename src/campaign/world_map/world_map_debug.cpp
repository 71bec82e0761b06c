/*
 * Holds the switches for working on the map, and a panel of two debug labels that other code fills
 * with text and toggles. The switches are plain data in an asset, which the panel can refer to.
 */
#include "engine/engine.h"
#include "engine/ui/ui.h"

/// Switches for working on the map.
class KM_SO_WorldMapDebugger final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("activateShortcutCheat", activateShortcutCheat)("Cheats", Cheats);
        fields("isDebugSeed", isDebugSeed)("randomizeSeedEachPlay", randomizeSeedEachPlay)("randomSeed", randomSeed);
        fields("isDebugSectorNum", isDebugSectorNum)("sectorNum", sectorNum);
        fields("isDebugSectorDataIndex", isDebugSectorDataIndex)("sectorDataIndex", sectorDataIndex);
    }

    bool activateShortcutCheat = false;
    std::string Cheats =
        "1 = Show Debug Panel\n2 = Give Mock Battle Rewards\n3 = Instantly Win Boss fight in this sector\n"
        "4 = Instant Lose5 = Enable all node";
    // Each isDebug flag is paired with a value of its own, here randomSeed, which keeps its
    // setting while the flag is off.
    bool isDebugSeed = false;
    bool randomizeSeedEachPlay = false;
    int randomSeed = 0;
    bool isDebugSectorNum = false;
    int sectorNum = 0;
    bool isDebugSectorDataIndex = false;
    int sectorDataIndex = 0;
};
REGISTER_TYPE(KM_SO_WorldMapDebugger);

/// Two lines about the current node. It removes itself, so that it never reaches a player.
class KM_WorldMapDebugPanel final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("SO_WorldMapDebugger", SO_WorldMapDebugger);
        // Both labels are required because the methods below use them without a check; the
        // switches asset may stay empty.
        fields.Required("nodeDebugTextUI", nodeDebugTextUI).Required("nodeEventTextUI", nodeEventTextUI);
    }
    void OnFirstFrame() override { Destroy(Object()); }

    void ShowDebugPanel() {
        // Each label flips by its own state, so with one shown and one hidden the two trade
        // places.
        for (const Ref<Label>& text : {nodeDebugTextUI, nodeEventTextUI})
            text->SetActive(!text->Object()->IsActiveSelf());
    }
    void UpdateNodeDebugText(const std::string& debugText) { nodeDebugTextUI->SetText(debugText); }
    void UpdateNodeEventText(const std::string& debugText) { nodeEventTextUI->SetText(debugText); }

private:
    KM_SO_WorldMapDebugger* SO_WorldMapDebugger = nullptr;
    Ref<Label> nodeDebugTextUI;
    Ref<Label> nodeEventTextUI;
};
REGISTER_TYPE(KM_WorldMapDebugPanel);
