#include "engine/text/shaping.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <linebreak.h>

#include "engine/render/sprite.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr float kInlineSpriteHeight = 1.1f;
constexpr float kInlineSpriteDrop = 0.2f;

/// Figures stand on the line even in the title font, and every letter keeps a caret stop of its own.
constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'n', 'u', 'm'), 1, 0, HB_FEATURE_GLOBAL_END},
                                      {HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END}};

bool IsHangul(char32_t character) {
    return character >= U'\uAC00' && character <= U'\uD7A3';
}

class Shaper {
public:
    Shaper(std::string_view text, const TextStyle& style, const std::string& language)
        : m_Text(ParseRichText(text, style)), m_Family(style.font), m_Language(language) {}

    ShapedText Shape() {
        Decode();
        size_t first = 0;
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
            const bool isControl = character < U' ' && character != U'\n';
            m_Characters.push_back(length <= 0 ? kReplacementCharacter : isControl ? U' ' : character);
            m_Offsets.push_back(at);
            at += std::max(length, 1);
        }
        m_Offsets.push_back(m_Text.plain.size());
    }

    void AddSpan(const TextSpan& span, size_t first, size_t last) {
        Fonts& fonts = Service<Fonts>();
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
        hb_buffer_add_utf32(buffer.get(), m_Characters.data(), static_cast<int>(m_Characters.size()), first,
                            static_cast<int>(last - first));
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hb_language_from_string(m_Language.c_str(), -1));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(face.Shaper(), buffer.get(), kFeatures, std::size(kFeatures));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float unit = span.scale / face.UnitsPerEm();
        for (unsigned i = 0; i < count; ++i) {
            const char32_t character = m_Characters[infos[i].cluster];
            ShapedGlyph& glyph = AddGlyph(span, infos[i].cluster);
            glyph.face = &face;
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
        if (!glyph.sprite) {
            glyph.blank = true;
            ++m_Result.missing;
            return;
        }
        glyph.scale *= kInlineSpriteHeight;
        glyph.advance = glyph.scale * glyph.sprite->Size().x / glyph.sprite->Size().y;
        glyph.offset.y = -kInlineSpriteDrop * span.scale;
    }

    ShapedGlyph& AddGlyph(const TextSpan& span, size_t index) {
        m_CharacterOfGlyph.push_back(index);
        ShapedGlyph& glyph = m_Result.glyphs.emplace_back();
        glyph.textOffset = m_Offsets[index];
        glyph.scale = span.scale;
        glyph.color = span.color;
        return glyph;
    }

    void MarkBreaks() {
        if (m_Characters.empty()) return;
        [[maybe_unused]] static const bool tablesReady = (init_linebreak(), true);
        std::string breaks(m_Characters.size(), LINEBREAK_NOBREAK);
        set_linebreaks_utf32(m_Characters.data(), m_Characters.size(), m_Language.c_str(), breaks.data());
        m_CharacterOfGlyph.push_back(m_Characters.size());
        for (size_t i = 0; i < m_Result.glyphs.size(); ++i) {
            const size_t next = m_CharacterOfGlyph[i + 1];
            if (next == m_CharacterOfGlyph[i]) continue;
            // Korean has spaces between its words, and reads best broken only there.
            const bool insideKoreanWord =
                next < m_Characters.size() && IsHangul(m_Characters[next]) && m_Characters[next - 1] != U' ';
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

ShapedText ShapeText(std::string_view text, const TextStyle& style, const std::string& language) {
    return Shaper(text, style, language).Shape();
}
