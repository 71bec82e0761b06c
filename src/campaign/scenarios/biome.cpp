/*
 * Converts between biomes and content ids through one table, in which an id's position is the
 * number of its enum value.
 */
#include "campaign/scenarios/biome.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Keep the order of the enum: "desert" at position 2 is DESERT.
constexpr std::array<std::string_view, KM_Biome::BIOME_COUNT> BIOME_IDS = {
    "none", "snow", "desert", "plains", "forest", "mountains", "government", "swamp", "temple"};

}  // namespace

KM_Biome::Biome KM_Biome::GetBiomeByID(const std::string& id) {
    const auto found = std::ranges::find(BIOME_IDS, id);
    return found == BIOME_IDS.end() ? Biome::NONE : static_cast<Biome>(found - BIOME_IDS.begin());
}

std::string KM_Biome::GetIDByBiome(Biome biome) {
    const auto index = static_cast<std::size_t>(biome);
    return std::string(BIOME_IDS[index < BIOME_IDS.size() ? index : 0]);
}
