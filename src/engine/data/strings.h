#pragma once

#include <string>
#include <string_view>
#include <vector>

// All texts are UTF-8.

std::vector<std::string> Split(std::string_view text, char separator, bool keepEmpty = true);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Removes Unicode white space from both ends.
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
/// Puts the values in place of "{0}", "{1}" and so on, as translated texts have them.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string Md5Hex(std::string_view bytes);
