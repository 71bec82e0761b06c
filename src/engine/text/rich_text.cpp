/*
 * Turns marked-up text into plain text plus spans that carry its look. `Parser` scans from left to
 * right: the text in front of a tag is appended with the look in force, then the tag changes that
 * look through counters for bold and italic and stacks for colors and scales. Beside these, a list
 * per kind records which tags are open and where they stand, and `Slips` runs the same scan to
 * report from those lists. Each entry point builds a fresh `Parser`, because a scan moves its
 * result out and leaves its other state behind.
 */
#include "engine/text/rich_text.h"

#include <cctype>
#include <charconv>

#include "engine/data/templates.h"

namespace {

// Has to be a single character, since the shaper makes just one glyph for a sprite span, at its
// first character.
constexpr std::string_view kSpritePlaceholder = "\uFFFC";

/// Softer than the pure hues, which are hard to read on dark panels.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"red", "#f0625c"},    {"green", "#6fcf7a"},   {"blue", "#5ab8f0"},   {"yellow", "#f7dc62"},
    {"orange", "#f59a48"}, {"magenta", "#e08cf5"}, {"purple", "#b088ec"}, {"cyan", "#6fe0e0"},
    {"grey", "#a39bb0"},   {"gray", "#a39bb0"},    {"white", "#ffffff"},  {"black", "#000000"}};

std::string_view Unquoted(std::string_view value) {
    // The length test matters for a lone quote mark, which is front and back at once and would
    // make the length below wrap around.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ColorFromTag(std::string_view value) {
    for (const auto& [name, code] : kNamedColors) {
        // Names match by exact case. Anything else, such as a hex code, reaches the theme's parser
        // unchanged.
        if (name == value) value = code;
    }
    return Theme::ParseColor(value);
}

// With a base size of 20, "50%" gives 0.5, "+20%" gives 1.2, "30" gives 1.5 and "-4" gives 0.8.
std::optional<float> ScaleFromTag(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (percent) value.remove_suffix(1);
    // `std::from_chars` accepts a minus but no plus, so only the plus is taken off and the minus
    // makes the number negative.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    const float scale = number / (percent ? 100 : baseSize) + (relative ? 1.0f : 0.0f);
    constexpr float kLargestScale = 20;
    // NaN fails the first comparison and infinity the second, so a zero base size yields no scale
    // either.
    return scale > 0 && scale <= kLargestScale ? std::optional(scale) : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : m_Style(style) {}

    RichText Parse(std::string_view text) {
        m_Source = text;
        size_t shown = 0;
        for (size_t open = m_Style.richText ? text.find('<') : text.npos; open != text.npos;
             open = text.find('<', open + 1)) {
            // Whichever bracket comes first decides. In "1 < 2 <b>" the first `<` meets another
            // `<` before any `>`, so it stays text and the loop moves on to `<b>`.
            const size_t close = text.find_first_of("<>", open + 1);
            if (close == text.npos || text[close] != '>') continue;
            // Must come before `ApplyTag`, because the text in front of a tag still has the old
            // look.
            Append(text.substr(shown, open - shown));
            m_Tag = text.substr(open, close - open + 1);
            const bool applied = ApplyTag(text.substr(open + 1, close - open - 1));
            // "a < b > c" is a comparison, not a tag that went wrong.
            const bool looksLikeATag = m_Tag.size() > 2 && (std::isalpha(static_cast<unsigned char>(m_Tag[1])) ||
                                                            (m_Tag[1] == '/' && m_Tag.size() > 3));
            if (!applied && looksLikeATag) m_Slips.push_back({TagSlip::Kind::Unknown, std::string(m_Tag)});
            // A refused tag is not skipped: the next append starts at its own bracket and so shows
            // it as written.
            shown = applied ? close + 1 : open;
        }
        Append(text.substr(shown));
        return std::move(m_Result);
    }

    std::vector<TagSlip> Slips(std::string_view text) {
        Parse(text);
        // Each list is in text order already, but the four have to be merged by position.
        std::vector<std::pair<size_t, TagSlip>> unclosed;
        for (const std::vector<Opened>* open : {&m_OpenBold, &m_OpenItalic, &m_OpenColors, &m_OpenScales}) {
            for (const Opened& tag : *open) unclosed.push_back({tag.at, {TagSlip::Kind::Unclosed, tag.text}});
        }
        std::ranges::sort(unclosed, {}, &std::pair<size_t, TagSlip>::first);
        for (auto& [at, slip] : unclosed) m_Slips.push_back(std::move(slip));
        return std::move(m_Slips);
    }

private:
    void Append(std::string_view text, std::string_view sprite = {}) {
        if (text.empty()) return;
        const size_t begin = m_Result.plain.size();
        m_Result.plain += text;
        // A tag can add bold or italic to the style's own but not take it away. Scales do not
        // multiply: a 50% inside a 50% is still 0.5.
        m_Result.spans.push_back({begin, m_Result.plain.size(), m_Style.bold || m_Bold > 0,
                                  m_Style.italic || m_Italic > 0, m_Scales.empty() ? 1 : m_Scales.back(),
                                  m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()),
                                  std::string(sprite)});
    }

    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals == tag.npos) return ApplyBareTag(tag);
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "color") return Push(m_Colors, ColorFromTag(value), m_OpenColors);
        if (name == "size") return Push(m_Scales, ScaleFromTag(value, m_Style.size), m_OpenScales);
        if ((name != "sprite name" && name != "sprite") || value.empty()) return false;
        Append(kSpritePlaceholder, value);
        return true;
    }

    bool ApplyBareTag(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Held at zero, or a stray `</b>` would cancel the next `<b>`.
            m_Bold = std::max(0, m_Bold + (tag == "b" ? 1 : -1));
            Track(m_OpenBold, tag == "b");
        } else if (tag == "i" || tag == "/i") {
            m_Italic = std::max(0, m_Italic + (tag == "i" ? 1 : -1));
            Track(m_OpenItalic, tag == "i");
        } else if (tag == "/color") {
            if (!m_Colors.empty()) m_Colors.pop_back();
            Track(m_OpenColors, false);
        } else if (tag == "/size") {
            if (!m_Scales.empty()) m_Scales.pop_back();
            Track(m_OpenScales, false);
        } else if (tag == "br") {
            Append("\n");
        } else {
            return false;
        }
        return true;
    }

    /// A tag that opens something, where it stands and as written.
    struct Opened {
        size_t at;
        std::string text;
    };

    template <class T>
    bool Push(std::vector<T>& stack, const std::optional<T>& value, std::vector<Opened>& open) {
        // An unreadable value leaves both stacks alone, so they stay equally long. The closing tag
        // that follows then ends an outer tag of the same kind, or counts as closing nothing.
        if (value) stack.push_back(*value);
        if (value) Track(open, true);
        return value.has_value();
    }

    /// Follows which tags are open, for `Slips`.
    void Track(std::vector<Opened>& open, bool opens) {
        if (opens) {
            // `m_Tag` is a view into `m_Source`, so the distance between their pointers is the
            // tag's byte offset.
            open.push_back({static_cast<size_t>(m_Tag.data() - m_Source.data()), std::string(m_Tag)});
        } else if (open.empty()) {
            m_Slips.push_back({TagSlip::Kind::ClosesNothing, std::string(m_Tag)});
        } else {
            // Crossed when a tag of another kind was opened after the one closed here and is open still.
            const size_t at = open.back().at;
            for (const std::vector<Opened>* other : {&m_OpenBold, &m_OpenItalic, &m_OpenColors, &m_OpenScales}) {
                if (other != &open && !other->empty() && other->back().at > at) {
                    m_Slips.push_back({TagSlip::Kind::Crossed, std::string(m_Tag)});
                    break;
                }
            }
            open.pop_back();
        }
    }

    const TextStyle& m_Style;
    std::string_view m_Source;
    /// The tag being applied, as written.
    std::string_view m_Tag;
    std::vector<TagSlip> m_Slips;
    std::vector<Opened> m_OpenBold, m_OpenItalic, m_OpenColors, m_OpenScales;
    RichText m_Result;
    int m_Bold = 0;
    int m_Italic = 0;
    std::vector<Color> m_Colors;
    std::vector<float> m_Scales;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

std::vector<TagSlip> FindTagSlips(std::string_view text) {
    const TextStyle style;
    return Parser(style).Slips(text);
}
