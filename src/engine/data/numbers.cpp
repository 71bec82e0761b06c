/*
 * Reads numbers through one shared template that takes the whole text or nothing, and writes them
 * through fmt.
 */
#include "engine/data/numbers.h"

#include <charconv>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpaces) + 1);
    // from_chars accepts a minus but no plus, so one plus is dropped here; "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FormatFloat(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding first matters for halves: 0.125 at two decimals becomes 13 / 100, where fmt alone
    // would give "0.12".
    const double rounded = std::round(value * scale) / scale;
    // -0.001 at two decimals rounds to negative zero, which would print as "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}
