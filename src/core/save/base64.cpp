/*
 * Converts between bytes and text by shifting bits through a small accumulator. Encoding takes in
 * eight bits and gives out six at a time; decoding does the reverse. Empty input gives an empty
 * result, not a failure.
 */
#include "core/save/base64.h"

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BITS_PER_DIGIT = 6;
constexpr int BITS_PER_BYTE = 8;
constexpr unsigned DIGIT_MASK = 0x3F;

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        // Bits already written drift off the top of the unsigned value; only the lowest
        // pendingBits still matter.
        pending = pending << BITS_PER_BYTE | byte;
        pendingBits += BITS_PER_BYTE;
        while (pendingBits >= BITS_PER_DIGIT) {
            pendingBits -= BITS_PER_DIGIT;
            text += ALPHABET[pending >> pendingBits & DIGIT_MASK];
        }
    }
    // Left-over bits are filled up with zeros on the right: the byte 0x4D gives T, then its last
    // bits 01 become 010000, which is Q, and padding makes TQ==.
    if (pendingBits > 0) text += ALPHABET[pending << (BITS_PER_DIGIT - pendingBits) & DIGIT_MASK];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // A third padding sign stays in the text and fails the alphabet lookup below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::vector<std::uint8_t> bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const size_t digit = ALPHABET.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        pending = pending << BITS_PER_DIGIT | static_cast<unsigned>(digit);
        pendingBits += BITS_PER_DIGIT;
        if (pendingBits >= BITS_PER_BYTE) {
            pendingBits -= BITS_PER_BYTE;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // Filler bits must be zero, so TR== is refused although its full byte equals that of TQ==.
    // Each byte sequence thus has one accepted text.
    const bool hasStrayBits = (pending & ((1u << pendingBits) - 1)) != 0;
    if (hasStrayBits) return std::nullopt;
    return bytes;
}
