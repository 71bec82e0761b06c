#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/text/text_style.h"

/// A stretch of text of one look. An inline sprite is a span of its own, over one placeholder character.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    bool bold = false;
    bool italic = false;
    /// Of the style's size.
    float scale = 1;
    std::optional<Color> color;
    std::string sprite;
};

struct RichText {
    std::string plain;
    std::vector<TextSpan> spans;
};

/// Takes the tags out of a text. Whatever is no well-formed tag stays in it.
RichText ParseRichText(std::string_view text, const TextStyle& style);

/// A tag that a text's writer can hardly mean as it stands.
struct TagSlip {
    enum class Kind {
        /// Not a tag that the text draws, so it shows as written.
        Unknown,
        /// Opened and never closed, so its look holds to the end of the text.
        Unclosed,
        /// A closing tag with nothing of its kind open, which is left out.
        ClosesNothing,
        /// A closing tag whose kind was opened before another tag that is still open, as </b> in <b><i>..</b>..</i>:
        /// each kind ends where its own close stands.
        Crossed,
    };
    Kind kind;
    /// As written, with its brackets.
    std::string tag;

    bool operator==(const TagSlip&) const = default;
};

/// The slips of a rich text as `ParseRichText` reads it, in the order they stand, those never closed last. Whether a
/// sprite exists is not asked.
std::vector<TagSlip> FindTagSlips(std::string_view text);
