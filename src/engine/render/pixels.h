#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

/// A picture in memory: straight alpha, rows from the bottom up.
struct Pixels {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;

    Pixels() = default;
    Pixels(int width, int height, Rgba fill = {})
        : width(width), height(height), data(static_cast<size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
    /// Upside down, for those who count rows from the top.
    Pixels Flipped() const;
};

/// Nothing for bytes that are no sound PNG, or whose header asks for a side longer than `maxSide`.
std::optional<Pixels> DecodePng(std::string_view bytes, int maxSide = Pixels::kMaxSide);
std::string EncodePng(const Pixels& pixels);
