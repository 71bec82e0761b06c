#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/world/random.h"

/// Damages files the way disks, downloads and careless modders do, always the same for a seed.
class Mutator {
public:
    /// The paths are offered wherever a text is replaced, to tempt the game to write outside its folder.
    Mutator(int seed, std::vector<std::string> paths);

    /// Damage to a JSON file: mostly to its values and shape, so that it still parses; otherwise to its bytes.
    std::string Text(const std::string& json);
    /// Damage to a PNG file, with the checksums of its chunks mended half of the time so that the damage is read.
    std::string Png(std::string bytes);
    /// Damage to any bytes.
    std::string Bytes(std::string bytes);

    int Range(int min, int max) { return m_Chance.Range(min, max); }

private:
    void Damage(Json& node, int depth);
    Json Strange();

    RandomGenerator m_Chance;
    std::vector<std::string> m_Paths;
};
