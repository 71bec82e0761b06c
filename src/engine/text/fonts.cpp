/*
 * Picks a font face for each character and draws glyphs as distance fields into shared atlas
 * pages. `FaceFor` answers from a cache or lets `Choose` try the family's face, a regional one and
 * a last resort, which `Match` finds through Fontconfig. HarfBuzz answers which characters a face
 * has, and FreeType opens the same file once a glyph has to be drawn. `Picture` renders a glyph on
 * first request and `Reserve` finds its room. Faces and pages stay until the end, so the pointers
 * to them in the caches and glyph pictures hold.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kFieldPixelsPerEm = 56;
constexpr int kFieldSpread = 10;
// The header spells the quotient out in its own numbers; changing one side alone stops the build.
static_assert(Fonts::kFieldReach == static_cast<float>(kFieldSpread) / kFieldPixelsPerEm);
constexpr int kPageSide = 2048;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The same Han character is drawn differently from region to region.
std::string RegionalFallback(FontFamily family, const std::string& language) {
    const std::string name = family == FontFamily::Title ? "Noto Serif CJK " : "Noto Sans CJK ";
    if (language == "zh-TW") return name + "TC";
    if (language == "ko") return name + "KR";
    return name + "SC";
}

int WeightOf(const Fonts::Request& request) {
    if (request.family == FontFamily::Title) return request.bold ? FC_WEIGHT_BLACK : FC_WEIGHT_BOLD;
    return request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
}

Pattern PatternFor(const std::string& name, const Fonts::Request& request, char32_t needed) {
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, WeightOf(request));
    FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Distance fields need scalable shapes in a single colour.
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    // Zero stands for no particular character.
    if (needed != 0) {
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, needed);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters);
        // The pattern holds its own reference to the set, so this one can go.
        FcCharSetDestroy(characters);
    }
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

}  // namespace

FontFace::FontFace(std::string file, int index) : m_File(std::move(file)), m_Index(index) {
    hb_blob_t* blob = hb_blob_create_from_file(m_File.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    m_Shaper = hb_font_create(face);
    // The font keeps the face alive and the face keeps the blob, so the references taken here are
    // released at once.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() {
    hb_font_destroy(m_Shaper);
    if (m_Outlines) FT_Done_Face(m_Outlines);
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Shaper, character, &glyph);
}

float FontFace::UnitsPerEm() const {
    return static_cast<float>(hb_face_get_upem(hb_font_get_face(m_Shaper)));
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&m_Library) != 0) throw std::runtime_error("The font library cannot start");
    // "bsdf" is the FreeType module that makes fields from bitmaps, as `Render` does.
    FT_Property_Set(m_Library, "bsdf", "spread", &kFieldSpread);
}

Fonts::~Fonts() {
    // Faces close their FreeType side in their destructors, which has to happen while the library
    // still exists.
    m_Faces.clear();
    FT_Done_FreeType(m_Library);
}

FontFace& Fonts::FaceFor(char32_t character, const Request& request, const std::string& language) {
    // Asked for each character of each text shaped: what was found once is kept, by language.
    if (language != m_ChosenLanguage) {
        m_Chosen.clear();
        m_ChosenLanguage = language;
    }
    // Italic takes bit 0, bold bit 1, the family the bits from 2 to 7 and the character those from
    // 8 up. A bold 'A' (65) gives 65 * 256 + 2 = 16642, plus four times the family's value.
    const uint64_t key = uint64_t{character} << 8 | static_cast<uint64_t>(request.family) << 2 |
                         uint64_t{request.bold} << 1 | uint64_t{request.italic};
    FontFace*& chosen = m_Chosen[key];
    if (!chosen) chosen = &Choose(character, request, language);
    return *chosen;
}

FontFace& Fonts::Choose(char32_t character, const Request& request, const std::string& language) {
    FontFace& own = Named(request.family == FontFamily::Title ? "Vollkorn" : "Lato", request);
    // ASCII stays with the family's face without a lookup, so plain text does not mix fonts.
    if (character < U'\x7f' || own.Has(character)) return own;
    FontFace& regional = Named(RegionalFallback(request.family, language), request);
    if (regional.Has(character)) return regional;
    // Kept by character alone: neither style nor language enters this search, so the result
    // outlives a change of language.
    FontFace*& lastResort = m_LastResorts[character];
    if (!lastResort) lastResort = &Match("DejaVu Sans", {}, character);
    return lastResort->Has(character) ? *lastResort : own;
}

FontFace& Fonts::Named(const std::string& name, const Request& request) {
    FontFace*& face = m_ByName[{name, request}];
    if (!face) face = &Match(name, request, 0);
    return *face;
}

// Fontconfig answers with the nearest font rather than an exact one, which is why `Choose` asks
// `Has` again even after searching for a character.
FontFace& Fonts::Match(const std::string& name, const Request& request, char32_t needed) {
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, PatternFor(name, request, needed).get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("The font \"" + name + "\" is not installed");
    }
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path belongs to the pattern, so it is copied before `match` goes.
    const std::string file = reinterpret_cast<const char*>(path);
    // Different names or styles may lead to the same file and index; they then share one face and
    // its glyph pictures. Map nodes do not move, so the reference stays good as faces are added.
    return m_Faces.try_emplace({file, index}, file, index).first->second;
}

const GlyphPicture& Fonts::Picture(FontFace& face, unsigned glyph) {
    const auto [entry, isNew] = face.m_Pictures.try_emplace(glyph);
    // Blank and failed glyphs are kept as well, so they are not tried again.
    if (isNew) entry->second = Render(face, glyph);
    return entry->second;
}

GlyphPicture Fonts::Render(FontFace& face, unsigned glyph) {
    if (!face.m_Outlines) {
        if (FT_New_Face(m_Library, face.m_File.c_str(), face.m_Index, &face.m_Outlines) != 0) return {};
        FT_Set_Pixel_Sizes(face.m_Outlines, 0, kFieldPixelsPerEm);
    }
    // The field is made from the rendered bitmap: that is quicker than from the outline, and copes with overlaps.
    FT_GlyphSlot slot = face.m_Outlines->glyph;
    // Without hinting the shape is not bent to the pixel grid of this one size, as the field is to
    // be scaled.
    if (FT_Load_Glyph(face.m_Outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // A glyph without ink, such as a space, takes no room in the atlas.
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const IVec2 size(slot->bitmap.width, slot->bitmap.rows);
    std::vector<uint8_t> texels(static_cast<size_t>(size.x) * size.y);
    for (int row = 0; row < size.y; ++row) {
        // FreeType's rows run from the top and may be padded, while `Upload` wants them packed and
        // from the bottom: of three rows, row 0 goes to row 2.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, size.x, &texels[(size.y - 1 - row) * size.x]);
    }
    // Has to come before taking the last page, since it may add one.
    const IVec2 corner = Reserve(size);
    Texture* page = m_Pages.back().get();
    page->Upload(corner.x, corner.y, size.x, size.y, texels.data());

    const auto divided = [](Vec2 from, Vec2 extent, float by) {
        return Rect{from.x / by, from.y / by, extent.x / by, extent.y / by};
    };
    // `bitmap_top` is the height of the top row above the baseline, so subtracting the rows gives
    // the bottom edge: 50 - 70 = -20 pixels, or about -0.36 em.
    return {page, divided(Vec2(slot->bitmap_left, slot->bitmap_top - size.y), size, kFieldPixelsPerEm),
            divided(corner, size, kPageSide)};
}

// Fills a page in shelves from left to right, each as high as its tallest glyph. With the cursor
// at (2000, 0) and a shelf height of 77, a glyph 60 wide would end at 2060, past 2048, so it goes
// to (0, 77). Once a page has no height left a new one begins, and earlier pages are not returned
// to.
IVec2 Fonts::Reserve(IVec2 size) {
    if (m_Cursor.x + size.x > kPageSide) m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
    if (m_Pages.empty() || m_Cursor.y + size.y > kPageSide) {
        m_Pages.push_back(std::make_unique<Texture>(kPageSide, kPageSide, TextureFormat::Single));
        m_Cursor = {0, 0};
        m_ShelfHeight = 0;
    }
    const IVec2 corner = m_Cursor;
    // The spare texel here and in the shelf height keeps filtering from picking up a neighbouring
    // glyph.
    m_Cursor.x += size.x + 1;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y + 1);
    return corner;
}
