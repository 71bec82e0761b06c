/*
 * Splits, joins, trims and rewrites UTF-8 text, and hashes bytes. Changing case works on whole
 * letters, going through DecodeUtf8 and back through EncodeUtf8; the other text functions work on
 * the bytes directly. Results are new strings, and the locale and the table of spaces are made on
 * first use and then kept.
 */
#include "engine/data/strings.h"

#include <clocale>
#include <cwctype>

#include <md5.h>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char32_t c) {
    return (c >= 9 && c <= 13) || c == ' ' || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // A fixed locale keeps the result independent of the one the program runs in. Letters map one
    // to one, and bytes that are no UTF-8 come back as U+FFFD.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = map(letter, unicode);
    return EncodeUtf8(letters);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string> pieces;
    // The "<=" gives the empty piece after a final separator: with keepEmpty, "a," yields "a" and
    // "". An empty text yields one empty piece, or none without keepEmpty.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (keepEmpty || end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) joined.append(i ? separator : "").append(pieces[i]);
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // The search goes on behind each match, so inserted text is never searched again: "aaa" with
    // "aa" to "b" gives "ba". An empty `from` would match forever and therefore changes nothing.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::string Trim(std::string_view text) {
    // Whole space letters come off the ends; the bytes between stay as they are, even where they are no UTF-8.
    static const std::vector<std::string> spaces = [] {
        std::vector<std::string> encoded;
        // U+3000 is the highest letter that IsSpace knows, so the loop can end there.
        for (char32_t c = 0; c <= 0x3000; ++c) {
            if (IsSpace(c)) encoded.push_back(EncodeUtf8(std::u32string(1, c)));
        }
        return encoded;
    }();
    // Gives the size in bytes of the space at that end, or 0, which ends the loops below. No
    // encoded space is empty, so an empty text gives 0 too.
    const auto spaceAt = [&](bool atEnd) -> size_t {
        for (const std::string& space : spaces) {
            if (atEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
        }
        return 0;
    };
    while (const size_t size = spaceAt(false)) text.remove_prefix(size);
    while (const size_t size = spaceAt(true)) text.remove_suffix(size);
    return std::string(text);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}
std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& values) {
    std::string filled;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool isSlot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A character below '0' wraps to a huge index, so like a number without a value it fails
        // the next check and the brace is copied as it stands. With one value, "{0} {1}" keeps its
        // "{1}".
        const size_t index = isSlot ? static_cast<size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            filled += values[index];
            // Together with the loop's own step this passes the three characters of the slot; the
            // value put in is not searched for slots.
            i += 2;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

std::u32string DecodeUtf8(std::string_view text) {
    // The smallest letter that needs each number of extra bytes. Anything lower was written too
    // long, such as C0 80 for 0, and is refused.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string letters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            letters += lead;
            continue;
        }
        const int extra = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask keeps the payload of the first byte: C3 A9 gives 3, then 3 << 6 | 0x29, which
        // is U+00E9.
        char32_t letter = lead & (0x3F >> extra);
        int read = 0;
        // A byte that does not continue the letter is left for the next round, so C3 41 becomes
        // U+FFFD and "A".
        for (; read < extra && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            letter = letter << 6 | (text[i++] & 0x3F);
        const bool isSurrogate = letter >= 0xD800 && letter <= 0xDFFF;
        const bool isValid =
            extra > 0 && read == extra && letter >= kSmallest[extra] && letter <= 0x10FFFF && !isSurrogate;
        letters += isValid ? letter : kReplacement;
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
    static constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t letter : text) {
        const int extra = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
        // U+20AC has two extra bytes: E0 | 2 gives E2, and the loop adds 82 and AC.
        bytes += static_cast<char>(kLeads[extra] | letter >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
    }
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    // MD5Data writes the hex digits into `digest` and returns it; the string is copied from there
    // before the array goes away.
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}
