#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The standard alphabet, padded, without line breaks.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
/// Nothing for any text that is not of exactly that form.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);
