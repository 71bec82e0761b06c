/*
 * Turns text into glyphs whose lengths are fractions of the style's size. `Shaper` has the tags
 * parsed out, decodes the plain text into characters with their byte offsets, shapes each span in
 * runs of one font face, and marks line breaks last, when every glyph knows its character.
 * `FindValues` supplies the ranges in which no break may fall. `ShapeText` is the way in and first
 * asks the innermost living `SharedShaping`, which is reached through a global pointer.
 */
#include "engine/text/shaping.h"

#include <algorithm>
#include <array>

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <linebreak.h>

#include "engine/render/sprite.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
// Both sprite figures are fractions of the span's own size.
constexpr float kInlineSpriteHeight = 1.1f;
constexpr float kInlineSpriteDrop = 0.2f;

/// Figures stand on the line even in the title font, and every letter keeps a caret stop of its own.
constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'n', 'u', 'm'), 1, 0, HB_FEATURE_GLOBAL_END},
                                      {HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END}};

// Covers whole syllables only, not the single jamo.
bool IsHangul(char32_t character) {
    return character >= U'\uAC00' && character <= U'\uD7A3';
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// A letter of the scripts that the game is written in, or an ideograph.
bool IsLetter(char32_t character) {
    const auto within = [&](char32_t low, char32_t high) { return character >= low && character <= high; };
    // The multiplication and division signs lie in the middle of the accented Latin range and are
    // left out; otherwise "×" would count as a letter in front of a number.
    return within(U'A', U'Z') || within(U'a', U'z') ||
           (within(U'\u00C0', U'\u024F') && character != U'\u00D7' && character != U'\u00F7') ||
           within(U'\u0370', U'\u052F') || within(U'\u3040', U'\u30FF') || within(U'\u4E00', U'\u9FFF') ||
           IsHangul(character);
}

/// The spaces that may stand inside a value: "50 %", "18 / s".
bool IsValueSpace(char32_t character) {
    return character == U' ' || character == U'\u00A0' || character == U'\u2009' || character == U'\u202F';
}

bool IsSign(char32_t character) {
    // The letter x stands here as a multiplier, as in "x3", although `IsLetter` accepts it too.
    return std::u32string_view(U"+-\u2212\u00B1x\u00D7").find(character) != std::u32string_view::npos;
}

/// The units that are written as a word of their own after their number: "12 s", "6 с", "40 PV".
bool IsUnit(std::u32string_view word) {
    static constexpr std::array<std::u32string_view, 14> kUnits{U"s",  U"ms", U"min", U"h",  U"m",   U"km", U"px",
                                                                U"PV", U"HP", U"с",   U"мс", U"мин", U"ч",  U"м"};
    return std::ranges::find(kUnits, word) != kUnits.end();
}

/// Where the unit that follows a number ending at `at` ends; `at` when it has none.
size_t EndOfUnit(std::u32string_view text, size_t at) {
    // These helpers accept an index at or past the end, so the steps below can look ahead without
    // checks of their own.
    const auto letterAt = [&](size_t index) { return index < text.size() && IsLetter(text[index]); };
    const auto afterSpace = [&](size_t index) {
        return index < text.size() && IsValueSpace(text[index]) ? index + 1 : index;
    };
    const auto endOfWord = [&](size_t index) {
        while (letterAt(index)) ++index;
        return index;
    };
    // At most one space is skipped. For "50 %" with `at` 2, the percent sign is found at 3 and the
    // value ends at 4.
    if (const size_t percent = afterSpace(at);
        percent < text.size() && (text[percent] == U'%' || text[percent] == U'\u2030'))
        return percent + 1;
    // For "18 / s" the slash is at 3 and the word runs from 5 to 6. In "3 / 4" no letter follows
    // the slash, so the number ends where it did.
    if (const size_t slash = afterSpace(at); slash < text.size() && text[slash] == U'/') {
        if (const size_t word = afterSpace(slash + 1); letterAt(word)) return endOfWord(word);
    }
    // Written right after the number, as in "12秒" or "3个", the unit's first character is enough to keep them
    // together.
    if (letterAt(at)) return at + 1;
    const size_t word = afterSpace(at);
    if (word == at) return at;
    const size_t end = endOfWord(word);
    // The whole word has to match: "12 s" ends after the s, but "12 swords" ends after the 2. With
    // no letters after the space the word is empty and matches no unit.
    return IsUnit(text.substr(word, end - word)) ? end : at;
}

class Shaper {
public:
    Shaper(std::string_view text, const TextStyle& style, const std::string& language)
        : m_Text(ParseRichText(text, style)), m_Family(style.font), m_Language(language) {}

    ShapedText Shape() {
        Decode();
        size_t first = 0;
        // Spans follow one another without gaps, so each starts at the character where the last
        // one ended. The extra offset that `Decode` adds at the end stops the inner loop.
        for (const TextSpan& span : m_Text.spans) {
            size_t last = first;
            while (m_Offsets[last] < span.end) ++last;
            span.sprite.empty() ? AddSpan(span, first, last) : AddSprite(span, first);
            first = last;
        }
        MarkBreaks();
        m_Result.textLength = m_Text.plain.size();
        return std::move(m_Result);
    }

private:
    void Decode() {
        const auto* bytes = reinterpret_cast<const FcChar8*>(m_Text.plain.data());
        for (size_t at = 0; at < m_Text.plain.size();) {
            FcChar32 character = 0;
            const int length = FcUtf8ToUcs4(bytes + at, &character, static_cast<int>(m_Text.plain.size() - at));
            // Tabs and other control characters become spaces; a newline is kept, because it
            // forces a line break later.
            const bool isControl = character < U' ' && character != U'\n';
            m_Characters.push_back(length <= 0 ? kReplacementCharacter : isControl ? U' ' : character);
            m_Offsets.push_back(at);
            // Malformed bytes give no positive length. Stepping over at least one byte keeps the
            // loop moving, at one replacement character per step.
            at += std::max(length, 1);
        }
        m_Offsets.push_back(m_Text.plain.size());
    }

    void AddSpan(const TextSpan& span, size_t first, size_t last) {
        Fonts& fonts = Service<Fonts>();
        // The face is chosen for each character, so one span can need several. Neighbours with the
        // same face are shaped together, which lets kerning work between them.
        const auto faceAt = [&](size_t index) {
            return &fonts.FaceFor(m_Characters[index], {m_Family, span.bold, span.italic}, m_Language);
        };
        while (first < last) {
            FontFace* face = faceAt(first);
            size_t end = first + 1;
            while (end < last && faceAt(end) == face) ++end;
            AddRun(span, *face, first, end);
            first = end;
        }
    }

    void AddRun(const TextSpan& span, FontFace& face, size_t first, size_t last) {
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        // The whole text is passed with the run marked inside it, so that HarfBuzz sees the
        // characters around the run and its cluster numbers are indices into `m_Characters`.
        hb_buffer_add_utf32(buffer.get(), m_Characters.data(), static_cast<int>(m_Characters.size()), first,
                            static_cast<int>(last - first));
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hb_language_from_string(m_Language.c_str(), -1));
        // Fills in only what is not set yet, here the script, so direction and language have to be
        // set before it.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(face.Shaper(), buffer.get(), kFeatures, std::size(kFeatures));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        // Turns font units into fractions of the style's size: an advance of 500 at 1000 units per
        // em and a scale of 1.5 becomes 0.75.
        const float unit = span.scale / face.UnitsPerEm();
        for (unsigned i = 0; i < count; ++i) {
            const char32_t character = m_Characters[infos[i].cluster];
            ShapedGlyph& glyph = AddGlyph(span, infos[i].cluster);
            glyph.face = &face;
            // After shaping, HarfBuzz's `codepoint` field holds a glyph index. Index 0 is the
            // glyph for a character that the face lacks, hence the count below.
            glyph.id = infos[i].codepoint;
            glyph.advance = character == U'\n' ? 0 : static_cast<float>(positions[i].x_advance) * unit;
            glyph.offset = Vec2(positions[i].x_offset, positions[i].y_offset) * unit;
            glyph.blank = character == U' ' || character == U'\n';
            if (glyph.id == 0 && !glyph.blank) ++m_Result.missing;
        }
    }

    void AddSprite(const TextSpan& span, size_t index) {
        ShapedGlyph& glyph = AddGlyph(span, index);
        glyph.sprite = Assets::Find<Sprite>(span.sprite);
        // The blank glyph stays in the list, without width, so that the placeholder keeps a caret
        // stop.
        if (!glyph.sprite) {
            glyph.blank = true;
            ++m_Result.missing;
            return;
        }
        // Scaled first, as the width is derived from it: a sprite of 64 by 32 at scale 1 is 1.1
        // high and 2.2 wide.
        glyph.scale *= kInlineSpriteHeight;
        glyph.advance = glyph.scale * glyph.sprite->Size().x / glyph.sprite->Size().y;
        glyph.offset.y = -kInlineSpriteDrop * span.scale;
    }

    ShapedGlyph& AddGlyph(const TextSpan& span, size_t index) {
        // Grows in step with the glyphs, so both lists share one index. The reference returned
        // holds only until the next glyph is added.
        m_CharacterOfGlyph.push_back(index);
        ShapedGlyph& glyph = m_Result.glyphs.emplace_back();
        glyph.textOffset = m_Offsets[index];
        glyph.scale = span.scale;
        glyph.color = span.color;
        return glyph;
    }

    void MarkBreaks() {
        if (m_Characters.empty()) return;
        // The line break library needs its tables prepared before first use; the static does that
        // once.
        [[maybe_unused]] static const bool tablesReady = (init_linebreak(), true);
        std::string breaks(m_Characters.size(), LINEBREAK_NOBREAK);
        set_linebreaks_utf32(m_Characters.data(), m_Characters.size(), m_Language.c_str(), breaks.data());
        for (const CharacterRange& value : FindValues(std::u32string(m_Characters.begin(), m_Characters.end()))) {
            // An entry tells whether a line may break after its character. The value's last one is
            // left as it was, so "12 s" clears entries 0 to 2 and a break after the s stays
            // possible.
            std::fill(breaks.begin() + value.first, breaks.begin() + value.last - 1, LINEBREAK_NOBREAK);
        }
        // An end mark, so that the last glyph also has a next one to look at.
        m_CharacterOfGlyph.push_back(m_Characters.size());
        for (size_t i = 0; i < m_Result.glyphs.size(); ++i) {
            const size_t next = m_CharacterOfGlyph[i + 1];
            // Several glyphs can stem from one cluster. Only the last of them may carry the break,
            // or a line could end inside a character.
            if (next == m_CharacterOfGlyph[i]) continue;
            // Korean has spaces between its words, and reads best broken only there.
            const bool insideKoreanWord =
                next < m_Characters.size() && IsHangul(m_Characters[next]) && m_Characters[next - 1] != U' ';
            // Only a newline forces a break; the library's own must-break result is not consulted.
            if (m_Characters[next - 1] == U'\n') {
                m_Result.glyphs[i].breakAfter = LineBreak::Forced;
            } else if (breaks[next - 1] == LINEBREAK_ALLOWBREAK && !insideKoreanWord) {
                m_Result.glyphs[i].breakAfter = LineBreak::Allowed;
            }
        }
    }

    RichText m_Text;
    FontFamily m_Family;
    const std::string& m_Language;
    std::vector<uint32_t> m_Characters;
    std::vector<size_t> m_Offsets;
    std::vector<size_t> m_CharacterOfGlyph;
    ShapedText m_Result;
};

}  // namespace

struct SharedShaping::Entry {
    std::string text;
    std::string language;
    TextStyle style;
    ShapedText shaped;
};

namespace {

// Both the reserved capacity and the length of the ring that `m_Next` walks once the entries are
// full.
constexpr size_t kSharedTexts = 8;

SharedShaping* g_Shared = nullptr;

/// Whether two styles shape a text alike: of a style, only the font, its weight and slant, whether tags are read and,
/// for a `<size=...>` in points, the size.
bool ShapesAlike(std::string_view text, const TextStyle& one, const TextStyle& other) {
    // Size is otherwise irrelevant because results are relative to it. The search for "size" is
    // coarse: a text that merely contains the word is shaped again for another size, which costs
    // time but changes nothing.
    return one.font == other.font && one.bold == other.bold && one.italic == other.italic &&
           one.richText == other.richText && (one.size == other.size || text.find("size") == text.npos);
}

}  // namespace

// Instances nest like scopes: each one remembers the one before it and puts it back, so they must
// be destroyed in reverse order of creation.
SharedShaping::SharedShaping() : m_Outer(g_Shared) {
    m_Entries.reserve(kSharedTexts);
    g_Shared = this;
}

SharedShaping::~SharedShaping() {
    g_Shared = m_Outer;
}

ShapedText ShapeText(std::string_view text, const TextStyle& style, const std::string& language) {
    if (!g_Shared) return Shaper(text, style, language).Shape();
    std::vector<SharedShaping::Entry>& entries = g_Shared->m_Entries;
    for (const SharedShaping::Entry& entry : entries) {
        // A hit returns a copy with the same face and sprite pointers; sprites are not looked up
        // again.
        if (entry.text == text && entry.language == language && ShapesAlike(text, entry.style, style))
            return entry.shaped;
    }
    SharedShaping::Entry entry{std::string(text), language, style, Shaper(text, style, language).Shape()};
    if (entries.size() < kSharedTexts) return entries.emplace_back(std::move(entry)).shaped;
    // `m_Next` moves only when an entry is replaced, so it points at the one stored longest ago.
    // Being found again does not make an entry stay longer.
    SharedShaping::Entry& oldest = entries[g_Shared->m_Next];
    g_Shared->m_Next = (g_Shared->m_Next + 1) % kSharedTexts;
    oldest = std::move(entry);
    return oldest.shaped;
}

std::vector<CharacterRange> FindValues(std::u32string_view text) {
    std::vector<CharacterRange> values;
    for (size_t at = 0; at < text.size(); ++at) {
        if (!IsDigit(text[at])) continue;
        CharacterRange value{at, at};
        // A sign counts only before a number that starts a word, so that the x of "45x3" stays with the 45.
        if (at > 0 && IsSign(text[at - 1]) && (at == 1 || (!IsLetter(text[at - 2]) && !IsDigit(text[at - 2])))) {
            value.first = at - 1;
        }
        const auto insideNumber = [&](size_t index) {
            // A point or comma belongs to the number only with a digit after it: "1,250.5" is one
            // number, while the full stop after "5." stays outside.
            return IsDigit(text[index]) || ((text[index] == U'.' || text[index] == U',') && index + 1 < text.size() &&
                                            IsDigit(text[index + 1]));
        };
        while (at < text.size() && insideNumber(at)) ++at;
        value.last = EndOfUnit(text, at);
        values.push_back(value);
        // The loop's own step then continues right after the value. In "45x3" the first value is 0
        // to 3, and the 3 becomes a second one, 3 to 4.
        at = value.last - 1;
    }
    return values;
}
