#include <filesystem>
#include <fstream>

#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/text/text_layout.h"
#include "ui_test.h"

using Layout = UiTest;

TEST_F(Layout, AnchorsPlaceRectanglesInScreenPixels) {
    Show(R"({ "name": "Corner", "rect": { "anchor": "top-right", "position": [-20, -20], "size": [200, 100] } },
            { "name": "Band", "rect": { "anchor": "stretch-bottom", "margins": [100, 0, 300, 0], "size": [0, 80] },
              "children": [ { "name": "Inner", "rect": { "anchor": "stretch", "margins": 10 } } ] })");
    EXPECT_EQ(At("Corner")->ScreenRect(), (Rect{850, 480, 100, 50}));
    EXPECT_EQ(At("Inner")->ScreenRect(), (Rect{55, 5, 750, 30}));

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
    EXPECT_EQ(At<Image>("Portrait")->FilmSize(), IVec2(300, 200));
}

TEST_F(Layout, WorldAndAnchoredPositionsMoveTheSameThing) {
    Show(R"({ "name": "Card", "rect": "bottom-left" })");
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
    const auto placedAt = [&](const Vec3& local) {
        marker->SetLocalPosition(local);
        return At("Marker")->AnchoredPosition();
    };
    EXPECT_EQ(placedAt({0, 0, 0}), Vec2(-100, -50));
    EXPECT_EQ(placedAt({5, 0, 0}), Vec2(-95, -50));
    // The panel is the holder's parent: the marker's own parent is not touched, yet its rectangle grows.
    At("Panel")->SetSizeDelta({400, 100});
    EXPECT_EQ(placedAt({0, 0, 0}), Vec2(-200, -50));
    marker->SetParent(At("Other")->Object());
    EXPECT_EQ(placedAt({0, 0, 0}), Vec2(-60, -40));
}

TEST_F(Layout, RowFollowsItsChildrenUntilItIsSwitchedOff) {
    Show(
        R"({ "name": "Hand", "rect": {}, "components": { "RowLayout": { "spacing": -20 }, "FitToContent": { "width": true } },
              "children": [ { "name": "A", "rect": {} }, { "name": "B", "rect": {} }, { "name": "C", "rect": {} },
                            { "name": "Loose", "rect": {}, "components": { "LayoutItem": { "ignoreLayout": true } } } ] })");
    EXPECT_EQ(At("Hand")->Width(), 260);
    EXPECT_EQ(At("C")->AnchoredPosition(), Vec2(210, -50));

    At("C")->Object()->SetAsFirstSibling();
    At("A")->SetActive(false);
    Step();
    EXPECT_EQ(At("Hand")->Width(), 180);
    EXPECT_EQ(At("B")->AnchoredPosition().x, 130);

    At<RowLayout>("Hand")->SetEnabled(false);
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
    EXPECT_EQ(At("Two")->Size(), Vec2(400, 180));
    At("Row")->SetSize({700, 200});
    Step();
    EXPECT_EQ(At("One")->Size(), Vec2(100, 180));
}

TEST_F(Layout, GridWrapsAndColumnGrowsWithItsText) {
    Show(R"({ "name": "Column", "rect": { "size": [250, 0] },
              "components": { "ColumnLayout": { "expandWidth": true, "controlHeight": true }, "FitToContent": { "height": true } },
              "children": [ { "name": "Text", "rect": {}, "text": "Bones", "label": { "size": 40 } },
                { "name": "Grid", "rect": {}, "components": { "GridLayout": { "spacing": [10, 10], "align": "TopLeft" } },
                  "children": [ { "name": "A", "rect": {} }, { "name": "B", "rect": {} }, { "name": "C", "rect": {} } ] } ] })");
    EXPECT_EQ(At("C")->AnchoredPosition(), Vec2(50, -160));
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
    for (int i = 0; i < 100; ++i) story += "Bones march home. ";
    At<Label>("Text")->SetText(story);
    Step();
    EXPECT_FLOAT_EQ(At("Column")->Height(), 100);
    EXPECT_TRUE(At<Label>("Text")->Overflows());
    EXPECT_TRUE(LiesInBox(At<Label>("Text")->Layout(), At("Text")->Size()));
}

TEST_F(Layout, ShortKeysChangeOnlyWhatTheyName) {
    Show(
        R"({ "name": "Ok", "extends": "ui/primary_button", "color": "#ff0000", "text": "Go", "rect": { "position": [0, 50] } },
            { "name": "Note", "color": "#00ff00", "text": "Hm" })");
    EXPECT_EQ(At("Ok")->Size(), Templates::Get<UiRect>("ui/primary_button")->Size());
    EXPECT_EQ(At<Image>("Ok")->color, Color::Hex(0xff0000));
    EXPECT_EQ(At<Label>("Ok/Label")->Text(), "Go");
    EXPECT_EQ(At<Label>("Note")->color, Color::Hex(0x00ff00));
    EXPECT_FALSE(At<Image>("Note"));
}

TEST_F(Layout, TermLabelFollowsTheLanguageUntilItIsGivenAText) {
    options.assetFolder = Files::DataFolder() + "/assets";
    for (const auto& [language, text] : {std::pair("en", "Go"), std::pair("de", "Vorwärts")}) {
        const std::string folder = options.assetFolder + "/terms/" + language;
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/ui.json") << Json::Object({{"UI/go", text}}).Dump();
    }
    Restart();
    Show(R"({ "name": "Go", "term": "UI/go", "components": { "FitToContent": { "width": true } } })");
    const float englishWidth = At("Go")->Width();
    Terms::SetLanguage("de");
    Step();
    EXPECT_GT(At("Go")->Width(), englishWidth);
    EXPECT_EQ(At<Label>("Go")->Text(), "Vorwärts");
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
    const auto sizeOf = [&](std::string_view tab) { return At<Label>(std::string(tab) + "/Label")->Layout().fontSize; };
    const float full = At<Label>("All/Label")->FontSize();
    const float longest = sizeOf("Long");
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
    const auto noted = [&] { return canvas->FindDeep("List/Empty")->IsActiveSelf(); };
    EXPECT_TRUE(noted());
    canvas->FindDeep("List/Entry")->SetActive(true);
    Step();
    EXPECT_FALSE(noted());
    canvas->FindDeep("List/Entry")->SetActive(false);
    Step();
    EXPECT_TRUE(noted());
}
