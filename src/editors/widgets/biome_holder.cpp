/*
 * Builds toggles for the biome values from 1 up to BIOME_COUNT and turns a list of biomes into
 * toggle states and back. The toggles themselves hold the selection, so no separate list has to be
 * kept in step.
 */
#include "editors/widgets/biome_holder.h"

#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EditorTools_BiomeHolder);
REGISTER_TYPE(KM_ScenarioEditor_SectorDataEditorUI_BiomeToggle);

void KM_ScenarioEditor_SectorDataEditorUI_BiomeToggle::Describe(Fields& fields) {
    fields.Required("toggleNameText", toggleNameText).Required("toggle", toggle);
}

void KM_ScenarioEditor_SectorDataEditorUI_BiomeToggle::Init(KM_Biome::Biome biome) {
    assignedBiome = biome;
    toggleNameText->SetText(ToUpper(KM_Biome::GetIDByBiome(biome)));
    Object()->SetName(toggleNameText->Text());
}

void KM_EditorTools_BiomeHolder::Describe(Fields& fields) {
    fields.Required("biomeTogglePrefab", biomeTogglePrefab).Required("biomeToggleHolder", biomeToggleHolder);
}

void KM_EditorTools_BiomeHolder::InitBiomeUI() {
    // Toggle i stands for biome i + 1, so value 0 gets none. With four toggles made, the loop
    // would go on at 5, which makes a repeated call harmless once the list is full.
    for (int biome = Count(biomeToggleList) + 1; biome < KM_Biome::BIOME_COUNT; ++biome) {
        biomeToggleList.push_back(Instantiate(biomeTogglePrefab, biomeToggleHolder));
        biomeToggleList.back()->Init(static_cast<KM_Biome::Biome>(biome));
    }
}

void KM_EditorTools_BiomeHolder::AssignBiomes(const std::vector<KM_Biome::Biome>& biomeList) {
    // Lets a caller assign biomes before OnCreated has run.
    InitBiomeUI();
    for (const auto& entry : biomeToggleList)
        entry->toggle->SetIsOn(std::ranges::count(biomeList, entry->assignedBiome) > 0);
}

std::vector<KM_Biome::Biome> KM_EditorTools_BiomeHolder::GetBiomeList() const {
    std::vector<KM_Biome::Biome> biomes;
    for (const auto& entry : biomeToggleList) {
        if (entry->toggle->IsOn()) biomes.push_back(entry->assignedBiome);
    }
    return biomes;
}
