/*
 * Checks where rectangles land and how rows, columns, grids and labels size themselves, with
 * expected values worked out by hand. The canvas is laid out at half its reference size, so 2
 * units make 1 pixel: `ScreenRect` and world positions are in pixels, while sizes and anchored
 * positions are in units. Changes to a size, text or active state are mostly followed by a `Step`,
 * in which the layout components do their work before the result is read.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "ui_test.h"

using Layout = UiTest;

TEST_F(Layout, AnchorsPlaceRectanglesInScreenPixels) {
    Show(R"({ "name": "Corner", "rect": { "anchor": "top-right", "position": [-20, -20], "size": [200, 100] } },
            { "name": "Band", "rect": { "anchor": "stretch-bottom", "margins": [100, 0, 300, 0], "size": [0, 80] },
              "children": [ { "name": "Inner", "rect": { "anchor": "stretch", "margins": 10 } } ] })");
    // The corner lies 20 units, or 10 pixels, inside the top right: 960 - 10 - 100 = 850 and 540 -
    // 10 - 50 = 480.
    EXPECT_EQ(At("Corner")->ScreenRect(), (Rect{850, 480, 100, 50}));
    // The band runs from 50 to 960 - 150 = 810 and is 40 high. A margin of 10 units takes 5 pixels
    // off each side, which leaves 750 by 30.
    EXPECT_EQ(At("Inner")->ScreenRect(), (Rect{55, 5, 750, 30}));

    // Only the width grows, and the scale stays at one half: sizes in pixels are kept, the corner
    // moves 300 to the right and the stretched band gets 300 wider.
    Screen::SetResolution(1260, 540, false);
    Step();
    EXPECT_EQ(At("Corner")->ScreenRect(), (Rect{1150, 480, 100, 50}));
    EXPECT_EQ(At("Inner")->ScreenRect(), (Rect{55, 5, 1050, 30}));
}

TEST_F(Layout, ACameraFilmsForAnImageNoFinerThanTheScreenShowsIt) {
    Show(R"({ "name": "Portrait", "rect": { "size": [300, 200] }, "scale": [0.5, 0.5, 1],
              "components": { "Image": {} } })");
    // Half the reference size; the image's own scale, such as a window growing into view, is left out.
    EXPECT_EQ(At<Image>("Portrait")->FilmSize(), IVec2(150, 100));
    // Never more pixels than units.
    Screen::SetResolution(3840, 2160, false);
    Step();
    // The screen now shows 2 pixels for each unit, which would make 600 by 400 without the cap.
    EXPECT_EQ(At<Image>("Portrait")->FilmSize(), IVec2(300, 200));
}

TEST_F(Layout, WorldAndAnchoredPositionsMoveTheSameThing) {
    Show(R"({ "name": "Card", "rect": "bottom-left" })");
    // World positions on a screen canvas are pixels, so (100, 50) reads back as (200, 100) units
    // from the bottom-left anchor. The copy made below must keep its anchored position under the
    // same canvas.
    At("Card")->SetPosition({100, 50, 0});
    EXPECT_EQ(At("Card")->AnchoredPosition(), Vec2(200, 100));
    At("Card")->SetAnchoredPosition({400, 0});
    EXPECT_EQ(At("Card")->Position(), Vec3(200, 0, 0));
    EXPECT_EQ(Instantiate(At("Card"), canvas)->AnchoredPosition(), Vec2(400, 0));
}

TEST_F(Layout, AChildPlacedInEveryFrameFollowsEveryChangeAbove) {
    Show(R"({ "name": "Panel", "rect": { "anchor": "bottom-left", "size": [200, 100] }, "children": [
              { "name": "Holder", "rect": "stretch", "children": [
                { "name": "Marker", "rect": { "anchor": "top-right", "size": [10, 10] } } ] } ] },
            { "name": "Other", "rect": { "anchor": "bottom-left", "size": [60, 40] } })");
    const Ref<SceneObject> marker = At("Marker")->Object();
    // Sets the local position and reads the anchored one straight away, with no frame between, so
    // a stale parent rectangle would show up at once.
    const auto placedAt = [&](const Vec3& local) {
        marker->SetLocalPosition(local);
        return At("Marker")->AnchoredPosition();
    };
    // The holder's origin is its centre and the marker's anchor its top right corner, (100, 50)
    // away. Local zero is therefore (-100, -50) from the anchor.
    EXPECT_EQ(placedAt({0, 0, 0}), Vec2(-100, -50));
    EXPECT_EQ(placedAt({5, 0, 0}), Vec2(-95, -50));
    // The panel is the holder's parent: the marker's own parent is not touched, yet its rectangle grows.
    At("Panel")->SetSizeDelta({400, 100});
    EXPECT_EQ(placedAt({0, 0, 0}), Vec2(-200, -50));
    marker->SetParent(At("Other")->Object());
    // The new parent has its origin at its bottom left, so the anchor is the full (60, 40) away
    // from local zero.
    EXPECT_EQ(placedAt({0, 0, 0}), Vec2(-60, -40));
}

TEST_F(Layout, RowFollowsItsChildrenUntilItIsSwitchedOff) {
    Show(
        R"({ "name": "Hand", "rect": {}, "components": { "RowLayout": { "spacing": -20 }, "FitToContent": { "width": true } },
              "children": [ { "name": "A", "rect": {} }, { "name": "B", "rect": {} }, { "name": "C", "rect": {} },
                            { "name": "Loose", "rect": {}, "components": { "LayoutItem": { "ignoreLayout": true } } } ] })");
    // Three children of 100 with two overlaps of 20 make 260; "Loose" takes no part. C's centre
    // lies at 2 * 80 + 50 = 210.
    EXPECT_EQ(At("Hand")->Width(), 260);
    EXPECT_EQ(At("C")->AnchoredPosition(), Vec2(210, -50));

    // The order is now C, A, B, and the hidden A takes up no room: the width is 200 - 20 = 180 and
    // B's centre is at 80 + 50 = 130.
    At("C")->Object()->SetAsFirstSibling();
    At("A")->SetActive(false);
    Step();
    EXPECT_EQ(At("Hand")->Width(), 180);
    EXPECT_EQ(At("B")->AnchoredPosition().x, 130);

    At<RowLayout>("Hand")->SetEnabled(false);
    // With C gone, a row still at work would move B to 50. Two frames give the removal and any
    // layout after it time to happen.
    Destroy(At("C")->Object());
    Step(2);
    EXPECT_EQ(At("B")->AnchoredPosition().x, 130);
}

TEST_F(Layout, FlexibleChildrenShareWhatIsLeft) {
    Show(R"({ "name": "Row", "rect": { "size": [1000, 200] },
              "components": { "RowLayout": { "padding": [50, 10, 50, 10], "expandHeight": true } },
              "children": [ { "name": "Fixed", "rect": { "size": [300, 10] } },
                            { "name": "One", "rect": {}, "components": { "LayoutItem": { "flexible": [1, 0] } } },
                            { "name": "Two", "rect": {}, "components": { "LayoutItem": { "flexible": [2, 0] } } } ] })");
    // Padding leaves 900 by 180. The fixed child takes 300 and the other 600 is split 1 to 2, so
    // the flexible children's own default width does not count.
    EXPECT_EQ(At("Two")->Size(), Vec2(400, 180));
    At("Row")->SetSize({700, 200});
    Step();
    // Now 600 is left inside the padding, 300 of it after the fixed child, and a third of that is
    // 100.
    EXPECT_EQ(At("One")->Size(), Vec2(100, 180));
}

TEST_F(Layout, GridWrapsAndColumnGrowsWithItsText) {
    Show(R"({ "name": "Column", "rect": { "size": [250, 0] },
              "components": { "ColumnLayout": { "expandWidth": true, "controlHeight": true }, "FitToContent": { "height": true } },
              "children": [ { "name": "Text", "rect": {}, "text": "Bones", "label": { "size": 40 } },
                { "name": "Grid", "rect": {}, "components": { "GridLayout": { "spacing": [10, 10], "align": "TopLeft" } },
                  "children": [ { "name": "A", "rect": {} }, { "name": "B", "rect": {} }, { "name": "C", "rect": {} } ] } ] })");
    // Two cells of 100 and a gap of 10 fit into 250, three do not. C starts the second row, with
    // its centre 100 + 10 + 50 = 160 below the top.
    EXPECT_EQ(At("C")->AnchoredPosition(), Vec2(50, -160));
    // One line of text at size 40 is 48 high; two grid rows with their gap are 210. The longer
    // text below wraps to a second line and adds another 48.
    EXPECT_FLOAT_EQ(At("Column")->Height(), 48 + 210);
    At<Label>("Text")->SetText("Bones march home");
    Step();
    EXPECT_FLOAT_EQ(At("Column")->Height(), 96 + 210);
}

TEST_F(Layout, AColumnGrowsWithItsTextNoFurtherThanTheTextMayAsk) {
    Show(R"({ "name": "Column", "rect": { "size": [250, 0] },
              "components": { "ColumnLayout": { "expandWidth": true, "controlHeight": true }, "FitToContent": { "height": true } },
              "children": [ { "name": "Text", "rect": {}, "text": "Bones", "label": { "size": 40, "minSize": 20 },
                              "components": { "LayoutItem": { "maxSize": [-1, 100] } } } ] })");
    EXPECT_FLOAT_EQ(At("Column")->Height(), 48);
    std::string story;
    // 1800 characters, far more than a box of 250 by 100 can hold even at the smallest size of 20.
    for (int i = 0; i < 100; ++i) story += "Bones march home. ";
    At<Label>("Text")->SetText(story);
    Step();
    EXPECT_FLOAT_EQ(At("Column")->Height(), 100);
    // The column stops at the item's limit, so the label has to shrink and then cut: it reports
    // the overflow, and what it does lay out stays inside its box.
    EXPECT_TRUE(At<Label>("Text")->Overflows());
    EXPECT_TRUE(LiesInBox(At<Label>("Text")->Layout(), At("Text")->Size()));
}

TEST_F(Layout, ShortKeysChangeOnlyWhatTheyName) {
    Show(
        R"({ "name": "Ok", "extends": "ui/primary_button", "color": "#ff0000", "text": "Go", "rect": { "position": [0, 50] } },
            { "name": "Note", "color": "#00ff00", "text": "Hm" })");
    // The rect names only a position, so the template's size has to survive.
    EXPECT_EQ(At("Ok")->Size(), Templates::Get<UiRect>("ui/primary_button")->Size());
    EXPECT_EQ(At<Image>("Ok")->color, Color::Hex(0xff0000));
    EXPECT_EQ(At<Label>("Ok/Label")->Text(), "Go");
    // Without an image on the node, the colour goes to the label. On the button above it goes to
    // the image, and the text goes to the child label.
    EXPECT_EQ(At<Label>("Note")->color, Color::Hex(0x00ff00));
    EXPECT_FALSE(At<Image>("Note"));
}

TEST_F(Layout, TermLabelFollowsTheLanguageUntilItIsGivenAText) {
    options.assetFolder = Files::DataFolder() + "/assets";
    for (const auto& [language, text] : {std::pair("en", "Go"), std::pair("de", "Vorwärts")}) {
        const std::string folder = options.assetFolder + "/terms/" + language;
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the engine reads it.
        std::ofstream(folder + "/ui.json") << Json::Object({{"UI/go", text}}).Dump();
    }
    // The engine has to start again with the new asset folder and the written terms before a label
    // asks for one.
    Restart();
    Show(R"({ "name": "Go", "term": "UI/go", "components": { "FitToContent": { "width": true } } })");
    const float englishWidth = At("Go")->Width();
    Terms::SetLanguage("de");
    Step();
    EXPECT_GT(At("Go")->Width(), englishWidth);
    EXPECT_EQ(At<Label>("Go")->Text(), "Vorwärts");
    // A text set by hand cuts the tie to the term, so the switch back to English must not bring
    // "Go" back.
    At<Label>("Go")->SetText("7");
    Terms::SetLanguage("en");
    EXPECT_EQ(At<Label>("Go")->Text(), "7");
}

TEST_F(Layout, TabsOfAStripReadAtTheSizeThatFitsTheLongest) {
    Show(R"({ "name": "Strip", "extends": "ui/tabs", "rect": { "size": [600, 88] }, "children": [
              { "name": "All", "extends": "ui/tab", "text": "All" },
              { "name": "Bones", "extends": "ui/tab", "text": "Bones" },
              { "name": "Long", "extends": "ui/tab", "text": "Lanternbearers" } ] })");
    Step();
    // Reads the size a tab's label is really drawn at, as opposed to `FontSize()`, the size it
    // asks for.
    const auto sizeOf = [&](std::string_view tab) { return At<Label>(std::string(tab) + "/Label")->Layout().fontSize; };
    const float full = At<Label>("All/Label")->FontSize();
    const float longest = sizeOf("Long");
    // Stops the test if the long word fits unshrunk, since the comparisons after it would then
    // prove nothing.
    ASSERT_LT(longest, full);
    EXPECT_FALSE(At<Label>("Long/Label")->Layout().splitsWord);
    EXPECT_FLOAT_EQ(sizeOf("All"), longest);
    EXPECT_FLOAT_EQ(sizeOf("Bones"), longest);

    // A shorter word, or the long tab switched off, lets the others grow back.
    At<Label>("Long/Label")->SetText("Ash");
    Step();
    EXPECT_FLOAT_EQ(sizeOf("All"), full);
    EXPECT_FLOAT_EQ(sizeOf("Long"), full);
    At<Label>("Long/Label")->SetText("Lanternbearers");
    Step();
    EXPECT_FLOAT_EQ(sizeOf("Bones"), longest);
    At("Long")->Object()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(sizeOf("Bones"), full);
}

TEST_F(Layout, AListSaysItIsEmptyUntilItHasAnEntry) {
    Show(R"({ "name": "List", "rect": { "size": [300, 0] },
              "components": { "ColumnLayout": {}, "EmptyNote": { "note": "@./Empty", "kept": ["@./Add"] } },
              "children": [ { "name": "Add", "rect": {} }, { "name": "Empty", "text": "Nothing yet" },
                { "name": "Entry", "rect": {}, "active": false } ] })");
    // Looks at the note's own switch. "Add" is in the kept list and does not count as an entry,
    // nor does the inactive "Entry".
    const auto noted = [&] { return canvas->FindDeep("List/Empty")->IsActiveSelf(); };
    EXPECT_TRUE(noted());
    canvas->FindDeep("List/Entry")->SetActive(true);
    Step();
    EXPECT_FALSE(noted());
    canvas->FindDeep("List/Entry")->SetActive(false);
    Step();
    EXPECT_TRUE(noted());
}

TEST_F(Layout, ALabelLaysOutTheSameWhetherItsShapingIsSharedOrNot) {
    // Each style twice: one label of each shapes alone, the other shares the shaping with its neighbours. The first two
    // shape alike but for a `<size=...>` in points; the others differ in weight and font.
    const char* styles[] = {R"({ "size": 28 })", R"({ "size": 32, "minSize": 20, "lineSpacing": 0.8 })",
                            R"({ "size": 28, "bold": true })", R"({ "size": 30, "font": "Title", "wrap": false })"};
    std::string nodes;
    for (const char* set : {"Alone", "Shared"}) {
        for (size_t i = 0; i < std::size(styles); ++i)
            nodes += fmt::format(R"({}{{ "name": "{}{}", "rect": {{}}, "label": {} }})", nodes.empty() ? "" : ",", set,
                                 i, styles[i]);
    }
    Show(nodes);
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"en", "Bone"},
        {"en", "Deal 12 damage to every foe in the lane, then draw a card. Exhaust."},
        {"de", "Verursacht 12 Schaden an jedem Feind auf der Bahn und zieht eine Karte. Verbrauchen."},
        {"zh-CN", "对该路线上的每个敌人造成12点伤害，然后抽一张牌。"},
        {"ko", "이 길의 모든 적에게 피해를 12 줍니다. 그 다음 카드를 한 장 뽑습니다."},
        {"ru", "Наносит 12 урона каждому врагу на дороге и берёт карту."},
        {"en", "<b>12</b> damage and <color=#f0c060>burn</color> for 3 s, <i>once</i>"},
        {"en", "<size=40>Grave</size> bones <size=150%>march</size> home"},
        {"fr", "Inflige <b>12</b> dégâts\nà chaque ennemi de la voie."},
    };
    using Measured = std::tuple<bool, float, size_t, float, float>;
    // Count the outcomes over all boxes, so that the test cannot pass with boxes that are all too
    // small or all roomy.
    int fitting = 0, shrunk = 0, overflowing = 0;
    const auto measure = [&](const std::string& name, const std::string& text, Vec2 box) {
        At(name)->SetSize(box);
        const Ref<Label> label = At<Label>(name);
        // Emptied first, as the same text is set again for the next box and should be laid out
        // afresh each time.
        label->SetText("");
        label->SetText(text);
        const TextLayout& layout = label->Layout();
        // All three branches are plain variables, so the increment goes to the one picked:
        // overflow first, then a size below the one asked for, else a full fit.
        ++(label->Overflows() ? overflowing : label->FittedSize() < label->FontSize() ? shrunk : fitting);
        return Measured{label->Overflows(), label->FittedSize(), layout.lines.size(), layout.size.x, layout.size.y};
    };
    for (const auto& [language, text] : cases) {
        Terms::SetLanguage(language);
        // Boxes from far too small through the edge of fitting to roomy, so that some fit only once shrunk.
        for (float height = 14; height <= 134; height += 6) {
            // 21 heights and 3 widths make 63 boxes for each text.
            for (const float width : {90.0f, 160.0f, 240.0f}) {
                std::vector<Measured> alone, shared;
                for (size_t i = 0; i < std::size(styles); ++i)
                    alone.push_back(measure(fmt::format("Alone{}", i), text, {width, height}));
                // Sharing lasts as long as this object, to the end of the loop's body. The lone
                // labels must be measured before it exists, or both lists would come from shared
                // shaping.
                const SharedShaping sharing;
                for (size_t i = 0; i < std::size(styles); ++i)
                    shared.push_back(measure(fmt::format("Shared{}", i), text, {width, height}));
                // Sizes are compared exactly, without tolerance: sharing may not shift a result
                // even slightly.
                EXPECT_EQ(shared, alone) << language << ": " << text << " in " << width << "x" << height;
            }
        }
    }
    Terms::SetLanguage("en");
    EXPECT_GT(fitting, 0);
    EXPECT_GT(shrunk, 0);
    EXPECT_GT(overflowing, 0);
}
