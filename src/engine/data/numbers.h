#pragma once

#include <optional>
#include <string>
#include <string_view>

// None of these depends on the locale.

/// Digits with an optional sign and surrounding spaces, within 32 bits.
std::optional<int> ParseInt(std::string_view text);
/// A finite decimal number with "." as its point; sign, exponent and surrounding spaces are allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// At most seven significant digits and no trailing zeros: "157.5", "3", "0.1".
std::string FormatFloat(float value);
/// Exactly that many decimals; halves round away from zero.
std::string FormatFixed(double value, int decimals);
