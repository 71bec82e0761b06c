#pragma once

#include <string>

/// The landscapes of the world, and the ids by which content files name them.
class KM_Biome {
public:
    enum class Biome { NONE = 0, SNOW, DESERT, PLAINS, FOREST, MOUNTAINS, GOVERNMENT, SWAMP, TEMPLE };
    static constexpr int BIOME_COUNT = static_cast<int>(Biome::TEMPLE) + 1;

    /// Compares exactly ("snow"); any unknown id gives NONE.
    static Biome GetBiomeByID(const std::string& id);
    /// "none" for NONE.
    static std::string GetIDByBiome(Biome biome);
};
