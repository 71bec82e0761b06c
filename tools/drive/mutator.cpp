/*
 * Turns JSON, PNG or plain bytes into damaged ones through a series of random draws. JSON is
 * parsed and damaged node by node, with values swapped for awkward ones; text that does not parse,
 * and most PNG data, gets its raw bytes damaged instead. The draws share one seeded generator, so
 * adding or reordering one changes what a seed yields. Range is used throughout with its upper
 * bound left out.
 */
#include "drive/mutator.h"

#include <array>

#include "engine/data/numbers.h"

namespace {

constexpr int kPngSignature = 8;
// Length, type and checksum take four bytes each; the data lies between the last two.
constexpr int kChunkFrame = 12;
/// Enough copies of an item to strain a loop, not the memory.
constexpr int kMostCopies = 300;

/// The checksum of PNG chunks (ISO 3309).
uint32_t Crc32(std::string_view bytes) {
    // Built once, on the first call. The entry for n is what eight shifts make of that byte, so
    // the loop below can take a whole byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// The cast keeps a byte above 0x7f from spreading its sign over the higher bits. Four bytes must
// exist from `at` on; 00 00 01 02 reads as 258.
uint32_t ReadBig(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void WriteBig(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xff);
}

/// Gives every whole chunk the checksum that its type and data deserve.
void MendChecksums(std::string& bytes) {
    for (size_t at = kPngSignature; at + kChunkFrame <= bytes.size();) {
        const size_t length = ReadBig(bytes, at);
        // The loop condition keeps this subtraction from wrapping. A length that runs past the end
        // hides where the next chunk starts, so mending stops there.
        if (length > bytes.size() - at - kChunkFrame) return;
        // The sum covers type and data but not the length. A first chunk at 8 with 13 bytes of
        // data is summed over 17 bytes from 12, its checksum goes to 29 and the next chunk starts
        // at 33.
        WriteBig(bytes, at + 8 + length, Crc32(std::string_view(bytes).substr(at + 4, length + 4)));
        at += length + kChunkFrame;
    }
}

// The node itself comes first, so the list is never empty. The pointers hold only until a
// container in the tree changes.
void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    for (Json& item : node.Items()) Collect(item, nodes);
    for (Json::Member& member : node.Members()) Collect(member.value, nodes);
}

}  // namespace

Mutator::Mutator(int seed, std::vector<std::string> paths) : m_Chance(seed), m_Paths(std::move(paths)) {}

std::string Mutator::Text(const std::string& json) {
    std::optional<Json> tree = Json::Parse(json);
    if (!tree || Range(0, 4) == 0) return Bytes(json);
    for (int times = Range(1, 4); times > 0; --times) {
        // Gathered anew each round, since the last damage may have moved or removed nodes.
        std::vector<Json*> nodes;
        Collect(*tree, nodes);
        Damage(*nodes[Range(0, static_cast<int>(nodes.size()))], 0);
    }
    return tree->Dump(Range(0, 2));
}

// Draws 4 to 11 each try one kind of damage that suits a certain type of node. Draws 0 to 3, and a
// kind that does not suit, go on to the end of the method, where the node is drawn for again or
// replaced.
void Mutator::Damage(Json& node, int depth) {
    switch (Range(0, 12)) {
        case 4:
            if (node.IsObject() && node.Size() > 0)
                return void(node.Members().erase(node.Members().begin() + Range(0, node.Size())));
            break;
        case 5:
            if (node.IsObject() && node.Size() > 0) {
                Json::Member copy = node.Members()[Range(0, node.Size())];
                // Half of the copies keep their key, which leaves the object with a duplicate.
                copy.key = Range(0, 2) ? copy.key : Strange().AsString();
                return void(node.Members().push_back(std::move(copy)));
            }
            break;
        case 6:
            if (node.IsArray() && node.Size() > 0) return node.RemoveAt(Range(0, node.Size()));
            break;
        case 7:
            if (node.IsArray() && node.Size() > 0) {
                // A copy, because a reference into the array could dangle once push_back moves the
                // items.
                const Json item = node.Items()[Range(0, node.Size())];
                for (int copies = Range(1, kMostCopies); copies > 0; --copies) node.Items().push_back(item);
                return;
            }
            break;
        case 8: node = Range(0, 2) ? Json::Array({std::move(node)}) : Json::Object({{"data", std::move(node)}}); return;
        case 9:
            if (node.IsNumber()) {
                const double value = node.AsDouble();
                const double changed[] = {-value, value * 1000, value + 1, value - 1, value / 3};
                return void(node = Json(changed[Range(0, 5)]));
            }
            break;
        case 10:
            // A modder's slip in a number written as a text, as the editors write them.
            if (node.IsString() && ParseDouble(node.AsString())) {
                const std::string& text = node.AsString();
                // "12" becomes "-12", "three", "12000000", "12.5" or "12 ".
                const std::string changed[] = {"-" + text, "three", text + "000000", text + ".5", text + " "};
                return void(node = Json(changed[Range(0, 5)]));
            }
            break;
        case 11:
            // A key misspelt by a letter left out.
            if (node.IsObject() && node.Size() > 0) {
                std::string& key = node.Members()[Range(0, node.Size())].key;
                if (key.size() > 1) return void(key.erase(Range(0, static_cast<int>(key.size())), 1));
            }
            break;
        default: break;
    }
    // One time in three the node gets another draw, at most twice, so the recursion ends at depth
    // 2.
    if (depth < 2 && Range(0, 3) == 0) return Damage(node, depth + 1);
    node = Strange();
}

Json Mutator::Strange() {
    // Includes both sides of the limits of a 32-bit integer, and the largest 64-bit one.
    static const int64_t kWhole[] = {
        0,       -1,      1,          2,          3,           100,         101,
        1000000, 1000001, 2147483647, 2147483648, -2147483648, -2147483649, 9223372036854775807};
    static const double kDecimal[] = {0.5, -0.5, 1e9, 1e30, 1e308, -1e308, 1e-300, 0.1};
    static const char* const kTexts[] = {
        "",  " ", "0",    "-1",   "1e999",      "-0", "nan", "inf",    "0x10",      "1,5",  "abc", "%s%s%n", "Жук 骨",
        "{", "[", "null", "true", "2147483648", "\\", "a/b", "random", "UNIVERSAL", "BASE", "mod", "term"};
    switch (Range(0, 9)) {
        case 0:
        case 1: return Json(kWhole[Range(0, static_cast<int>(std::size(kWhole)))]);
        case 2: return Json(kDecimal[Range(0, static_cast<int>(std::size(kDecimal)))]);
        case 3:
        case 4: return Json(std::string(kTexts[Range(0, static_cast<int>(std::size(kTexts)))]));
        case 5: return Json(m_Paths.empty() ? std::string("..") : m_Paths[Range(0, static_cast<int>(m_Paths.size()))]);
        case 6: return Json(std::string(Range(1, 100000), static_cast<char>('a' + Range(0, 26))));
        case 7: return Range(0, 2) ? Json(Range(0, 2) == 0) : Json();
        default: return Range(0, 2) ? Json::Array() : Json::Object();
    }
}

std::string Mutator::Png(std::string bytes) {
    static const uint32_t kSides[] = {0, 1, 2048, 2049, 65535, 0x7fffffff, 0xffffffff};
    // Past the signature and the length and type of the first chunk, so the width is at 16 and the
    // height at 20.
    const size_t sides = kPngSignature + 8;
    if (Range(0, 3) == 0 && bytes.size() >= sides + 8)
        WriteBig(bytes, sides + 4 * Range(0, 2), kSides[Range(0, static_cast<int>(std::size(kSides)))]);
    else
        bytes = Bytes(std::move(bytes));
    if (Range(0, 2)) MendChecksums(bytes);
    return bytes;
}

std::string Mutator::Bytes(std::string bytes) {
    static const std::string_view kTokens[] = {
        "{", "}", "[", "]", "\"", ",", ":", "\\", std::string_view("\0", 1), "\xff", "1e999", "\xc3", "-"};
    for (int times = Range(1, 5); times > 0; --times) {
        // An earlier round may have removed everything, and the draws below need at least one
        // byte.
        if (bytes.empty()) bytes = "{";
        const int at = Range(0, static_cast<int>(bytes.size()));
        // Never reaches past the end: at 90 of 100 bytes it is 1 to 10, and elsewhere at most 64.
        const int length = Range(1, std::min(64, static_cast<int>(bytes.size()) - at) + 1);
        switch (Range(0, 7)) {
            case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Range(0, 8))); break;
            case 1: bytes[at] = static_cast<char>(Range(0, 256)); break;
            case 2: bytes.insert(at, std::string(length, static_cast<char>(Range(0, 256)))); break;
            case 3: bytes.erase(at, length); break;
            case 4: bytes.insert(at, bytes.substr(at, length)); break;
            case 5: bytes.resize(at); break;
            default: bytes.insert(at, std::string(kTokens[Range(0, static_cast<int>(std::size(kTokens)))])); break;
        }
    }
    return bytes;
}
