/*
 * Pairs each toggle with the biome it stands for and lets a holder convert between the toggles and
 * a list of biomes. GetBiomeList reads the toggles in their own order, so the order and duplicates
 * of an assigned list are not kept.
 */
#pragma once

#include "campaign/scenarios/biome.h"
#include "engine/engine.h"

class Label;
class Toggle;

class KM_ScenarioEditor_SectorDataEditorUI_BiomeToggle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(KM_Biome::Biome biome);

    Ref<Label> toggleNameText;
    Ref<Toggle> toggle;
    KM_Biome::Biome assignedBiome = KM_Biome::Biome::NONE;
};

/// One toggle for each biome.
class KM_EditorTools_BiomeHolder final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { InitBiomeUI(); }

    /// Makes the toggles, unless they are there.
    void InitBiomeUI();
    void AssignBiomes(const std::vector<KM_Biome::Biome>& biomeList);
    std::vector<KM_Biome::Biome> GetBiomeList() const;

private:
    // Its size tells InitBiomeUI which biome comes next.
    std::vector<Ref<KM_ScenarioEditor_SectorDataEditorUI_BiomeToggle>> biomeToggleList;
    Ref<KM_ScenarioEditor_SectorDataEditorUI_BiomeToggle> biomeTogglePrefab;
    Ref<SceneObject> biomeToggleHolder;
};
