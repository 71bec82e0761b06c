#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/text_style.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

/// A glyph's distance field in the atlas. `bounds` is in ems from the pen; a blank glyph has no texture.
struct GlyphPicture {
    Texture* texture = nullptr;
    Rect bounds;
    Rect uv;
};

/// One face of a font file.
class FontFace {
public:
    FontFace(std::string file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t character) const;
    hb_font_t* Shaper() const { return m_Shaper; }
    float UnitsPerEm() const;

private:
    friend class Fonts;

    std::string m_File;
    int m_Index;
    hb_font_t* m_Shaper;
    FT_FaceRec_* m_Outlines = nullptr;
    std::unordered_map<unsigned, GlyphPicture> m_Pictures;
};

/// Finds the installed fonts and keeps the atlas of their glyphs. Reached through `Service<Fonts>()`.
class Fonts {
public:
    /// How far a glyph's distance field reaches beyond its edge, in ems.
    static constexpr float kFieldReach = 10.0f / 56;

    struct Request {
        FontFamily family = FontFamily::Body;
        bool bold = false;
        bool italic = false;
        auto operator<=>(const Request&) const = default;
    };

    Fonts();
    ~Fonts();

    /// The family's own face if it has the character, else the fallback for the language's region, else any installed
    /// font that has it. When none does, the family's face, which shows its "missing" glyph.
    FontFace& FaceFor(char32_t character, const Request& request, const std::string& language);
    const GlyphPicture& Picture(FontFace& face, unsigned glyph);

private:
    FontFace& Choose(char32_t character, const Request& request, const std::string& language);
    FontFace& Named(const std::string& name, const Request& request);
    FontFace& Match(const std::string& name, const Request& request, char32_t needed);
    GlyphPicture Render(FontFace& face, unsigned glyph);
    IVec2 Reserve(IVec2 size);

    FT_LibraryRec_* m_Library = nullptr;
    std::map<std::pair<std::string, int>, FontFace> m_Faces;
    std::map<std::pair<std::string, Request>, FontFace*> m_ByName;
    std::map<char32_t, FontFace*> m_LastResorts;
    /// The face that each character takes in each family, weight and slant in `m_ChosenLanguage`.
    std::unordered_map<uint64_t, FontFace*> m_Chosen;
    std::string m_ChosenLanguage;
    std::vector<std::unique_ptr<Texture>> m_Pages;
    IVec2 m_Cursor{0};
    int m_ShelfHeight = 0;
};
