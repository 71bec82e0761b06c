/*
 * Supplies the options that a run starts from and checks a window size given as text.
 */
#include "app/options.h"

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

ApplicationOptions GameOptions() {
    ApplicationOptions options;
    options.title = "Velmoor Ember Vow";
    options.version = VELMOOR_VERSION;
    options.bootScene = "KM_InitScene";
    return options;
}

IVec2 ParseWindowSize(const std::string& text) {
    constexpr int kSmallest = 240, kLargest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() == 2) {
        // A side that is no number becomes 0 and so fails the lower bound. Sides of exactly 240 or
        // 8192 pass.
        const IVec2 size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
        if (std::min(size.x, size.y) >= kSmallest && std::max(size.x, size.y) <= kLargest) return size;
    }
    throw std::invalid_argument("--size wants WIDTHxHEIGHT, such as 1920x1080, not \"" + text + "\"");
}
