/*
 * Exercises the text code from markup to finished lines: parsing tags, reporting faulty ones,
 * finding numeric values, shaping, and layout with wrapping, shrinking and cutting. Text is always
 * shaped before it is laid out, and one shaped result can be laid out several times with other
 * boxes. The wrapping tests go through LinesOf, which turns a layout back into pieces of the
 * source string so that plain strings can be compared.
 */
#include <gmock/gmock.h>

#include "engine/data/terms.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using Text = EngineTest;

namespace {

// The smallest size equals the size, so a narrow width forces wrapping and cannot be met by
// shrinking. A line runs from its first stop to the first stop of the next, so the space or
// newline that ends it stays in its piece and the pieces together give back the text. Offsets
// count bytes, and every line must have at least one stop.
std::vector<std::string> LinesOf(const std::string& text, float width, const std::string& language = "en") {
    const TextStyle style{.size = 20, .minSize = 20};
    const TextLayout layout = LayOutText(ShapeText(text, style, language), style, {width, 1000});
    std::vector<std::string> lines;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const size_t from = layout.lines[i].stops[0].textOffset;
        const size_t to = i + 1 < layout.lines.size() ? layout.lines[i + 1].stops[0].textOffset : text.size();
        lines.push_back(text.substr(from, to - from));
    }
    return lines;
}

}  // namespace

TEST_F(Text, TagsNestAndStrayBracketsStay) {
    const RichText text =
        ParseRichText("<color=#ff0000>a<b><color=#00ff00><size=50%>b</size></color>c</b></color>1<2<x>", {});
    EXPECT_EQ(text.plain, "abc1<2<x>");
    // Spans follow the changes of style: 0 is "a", 1 is "b", 2 is "c" and 3 is the untagged rest.
    // Closing the inner color brings back the red around it, while bold lasts until its own
    // closing tag.
    EXPECT_EQ(text.spans[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(text.spans[1].scale, 0.5f);
    EXPECT_EQ(text.spans[2].color, Color::Hex(0xff0000));
    EXPECT_TRUE(text.spans[2].bold);
    EXPECT_FALSE(text.spans[3].color || text.spans[3].bold);
}

TEST_F(Text, NamesTagsThatAreNoneOrThatAreNeverClosed) {
    using enum TagSlip::Kind;
    // Slips found while reading come first, and tags still open at the end follow in the order
    // they were opened, hence "</b>" before "<i>" in the fourth case. An unknown opening tag does
    // not count as open, so the "</color>" after "<color=reddish>" closes nothing. A crossed pair
    // is reported once, at the closing tag that comes too early.
    const struct {
        const char* text;
        std::vector<TagSlip> slips;
    } cases[] = {
        {"<b>a</b> <color=red>b</color> <size=50%>c</size> <i>d</i><br><sprite=coin>", {}},
        {"<color=red>the rest is red", {{Unclosed, "<color=red>"}}},
        {"<b><i>x</i>", {{Unclosed, "<b>"}}},
        {"<i>x</b>", {{ClosesNothing, "</b>"}, {Unclosed, "<i>"}}},
        {"<u>x</u> <color=reddish>y</color>",
         {{Unknown, "<u>"}, {Unknown, "</u>"}, {Unknown, "<color=reddish>"}, {ClosesNothing, "</color>"}}},
        {"<size=12>a <b>b", {{Unclosed, "<size=12>"}, {Unclosed, "<b>"}}},
        {"<b><i>a</b> b</i>", {{Crossed, "</b>"}}},
        {"<color=red><size=50%>a</color></size> <b><b>c</b></b>", {{Crossed, "</color>"}}},
        {"1 < 2 and 3 > 2", {}},
        {"2 < 3", {}},
    };
    for (const auto& [text, slips] : cases) EXPECT_EQ(FindTagSlips(text), slips) << text;
}

TEST_F(Text, WrapsByTheRulesOfEachScript) {
    EXPECT_THAT(LinesOf("The dead march\non", 100), ElementsAre("The dead ", "march\n", "on"));
    // With characters about 20 wide, four fit into 85, but the full stop may not begin a line, so
    // the character before it moves down too.
    EXPECT_THAT(LinesOf("亡者前行。很好", 85), ElementsAre("亡者前", "行。很好"));
    EXPECT_THAT(LinesOf("죽은 자들이 간다", 85), ElementsAre("죽은 ", "자들이 ", "간다"));
    // A single word wider than the box is split between letters, since it has no better place to
    // break.
    EXPECT_THAT(LinesOf("mmmm", 36), ElementsAre("mm", "mm"));
}

TEST_F(Text, NeverBreaksBetweenANumberAndItsUnitOrSign) {
    // Each box is narrow enough that, without the rule, the line would break inside the value.
    const struct {
        const char* text;
        float width;
        const char* language;
        std::vector<std::string> lines;
    } cases[] = {
        {"heal for 18 / s.", 110, "en", {"heal for ", "18 / s."}},
        {"lasts 12 s.", 70, "en", {"lasts ", "12 s."}},
        {"deals +20 % more", 90, "fr", {"deals ", "+20 % ", "more"}},
        {"loses 600 PV", 90, "fr", {"loses ", "600 PV"}},
        {"via 6 с.", 45, "ru", {"via ", "6 с."}},
        {"持续12秒", 60, "zh-CN", {"持续", "12秒"}},
    };
    for (const auto& each : cases) EXPECT_EQ(LinesOf(each.text, each.width, each.language), each.lines) << each.text;
    // Words that only follow a number still go to the next line on their own, and CJK text still breaks anywhere else.
    EXPECT_THAT(LinesOf("lose 6 health", 60), ElementsAre("lose 6 ", "health"));
    // Without a number, two characters of about 20 fit into 50 and the line breaks after each
    // pair.
    EXPECT_THAT(LinesOf("持续时间很长", 50, "zh-CN"), ElementsAre("持续", "时间", "很长"));
}

TEST_F(Text, FindsNumbersWithTheirSignsAndUnits) {
    const auto values = [](const std::u32string& text) {
        std::vector<std::u32string> found;
        // Each range is half open, so last minus first is the length, counted in UTF-32 characters
        // and not in bytes.
        for (const CharacterRange& value : FindValues(text)) {
            found.push_back(text.substr(value.first, value.last - value.first));
        }
        return found;
    };
    // An x before a number belongs to it, but in "45x3" the 45 has already taken the x, which
    // leaves the 3 on its own.
    EXPECT_THAT(values(U"x3 and -5, 45x3 for 2.5 s"), ElementsAre(U"x3", U"-5", U"45x", U"3", U"2.5 s"));
    // A no-break space may stand before the percent sign. Words such as "de" and "a" are not
    // units, so the value ends at the digit.
    EXPECT_THAT(values(U"+20\u00A0% de 3 de 50%的 6 a second"), ElementsAre(U"+20\u00A0%", U"3", U"50%", U"6"));
    EXPECT_THAT(values(U"12/s 7 / мин"), ElementsAre(U"12/s", U"7 / мин"));
}

TEST_F(Text, ShrinksBeforeItSplitsAWordOrOverflows) {
    const TextStyle style{.size = 40, .minSize = 20};
    const ShapedText word = ShapeText("Knochenbrecher", style, "de");
    const TextLayout fitted = LayOutText(word, style, {200, 200});
    EXPECT_EQ(fitted.lines.size(), 1u);
    EXPECT_LT(fitted.fontSize, 40);
    EXPECT_FALSE(fitted.overflows);
    // Even at size 20 the word is wider than 60, and a height of 24 has no room for the lines it
    // would be split into.
    EXPECT_TRUE(LayOutText(word, style, {60, 24}).overflows);
}

TEST_F(Text, WhatDoesNotFitAtTheSmallestSizeIsCutOffAtTheBox) {
    const TextStyle style{.size = 20, .minSize = 10, .align = Alignment::Center};
    std::string story;
    for (int i = 0; i < 600; ++i) story += "The lantern sways. ";
    const struct {
        std::string text;
        TextStyle style;
        // The cases overflow in different ways: too many words, one word without a place to break,
        // a single unwrapped line that runs out sideways, and a box lower than one line.
        Vec2 box;
    } cases[] = {{story, style, {200, 60}},
                 {std::string(300, 'W'), style, {200, 60}},
                 {story, {.size = 20, .minSize = 10, .wrap = false}, {200, 60}},
                 {story, style, {200, 5}}};
    for (const auto& [text, style, box] : cases) {
        const ShapedText shaped = ShapeText(text, style, "en");
        const TextLayout uncut = LayOutText(shaped, style, box);
        const TextLayout cut = LayOutText(shaped, style, box, true);
        // The cut layout still reports the overflow, so a caller can tell that text was lost.
        EXPECT_TRUE(uncut.overflows && cut.overflows) << text.substr(0, 20);
        EXPECT_FALSE(LiesInBox(uncut, box)) << text.substr(0, 20);
        EXPECT_TRUE(LiesInBox(cut, box)) << text.substr(0, 20);
        EXPECT_EQ(cut.fontSize, 10);
        // Something remains even in the box of height 5.
        EXPECT_FALSE(cut.lines.empty());
    }
    // A text that fits is laid out as it would be without the cut.
    const ShapedText fits = ShapeText("The lantern sways.", style, "en");
    EXPECT_EQ(LayOutText(fits, style, {200, 60}, true).lines.size(), 1u);
    EXPECT_EQ(LayOutText(fits, style, {200, 60}, true).fontSize, 20);
}

TEST_F(Text, FallsBackByRegionAndCountsWhatNoFontHas) {
    EXPECT_EQ(ShapeText("Añé Жук 骨 뼈\n", {.font = FontFamily::Title}, "en").missing, 0);
    // The character without a glyph and the sprite with an unknown name count as one each.
    EXPECT_EQ(ShapeText("\U0010FFFD<sprite name=\"no such\">", {}, "en").missing, 2);
    // The same character must give another glyph for each region.
    EXPECT_NE(ShapeText("骨", {}, "zh-CN").glyphs[0].id, ShapeText("骨", {}, "zh-TW").glyphs[0].id);
}

TEST_F(Text, SharedShapingShapesEveryTextOfTheGameAsItsOwnShapingDoes) {
    // Each text in five styles in a row, of which only the first two may share: every glyph must come out as the text
    // shaped alone gives it.
    const TextStyle styles[] = {{},
                                {.size = 20, .minSize = 10, .align = Alignment::TopLeft},
                                {.bold = true},
                                {.italic = true},
                                {.font = FontFamily::Title}};
    size_t texts = 0;
    for (const std::string language : {"en", "de", "fr", "es", "pt-BR", "ru", "ko", "zh-CN", "zh-TW"}) {
        std::vector<std::pair<std::string, ShapedText>> alone;
        for (const std::string& key : Terms::Keys()) {
            if (const std::string* text = Terms::Find(key, language)) {
                // The styles are added in a fixed order for each text, so the index modulo five
                // finds the style again below.
                for (const TextStyle& style : styles) alone.emplace_back(*text, ShapeText(*text, style, language));
            }
        }
        texts += alone.size() / std::size(styles);
        // Nothing refers to this object again: sharing lasts as long as it lives. It is created
        // after the texts were shaped alone, so those results cannot come from sharing, and it
        // ends with each language.
        const SharedShaping sharing;
        for (size_t each = 0; each < alone.size(); ++each) {
            const auto& [text, own] = alone[each];
            const ShapedText shared = ShapeText(text, styles[each % std::size(styles)], language);
            // Stops the test on a mismatch, because the loop below indexes both glyph lists by the
            // same number.
            ASSERT_EQ(shared.glyphs.size(), own.glyphs.size()) << language << ": " << text;
            for (size_t i = 0; i < own.glyphs.size(); ++i) {
                const ShapedGlyph &one = own.glyphs[i], &other = shared.glyphs[i];
                EXPECT_TRUE(one.face == other.face && one.id == other.id && one.advance == other.advance &&
                            one.offset == other.offset && one.textOffset == other.textOffset &&
                            one.breakAfter == other.breakAfter && one.scale == other.scale)
                    << language << ": " << text << ", glyph " << i;
            }
        }
    }
    // Keeps the test from passing on an empty or barely loaded set of terms.
    EXPECT_GT(texts, 1000u);
}
