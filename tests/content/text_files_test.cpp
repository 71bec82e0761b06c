/*
 * Checks how texts are looked up by language, changed, moved to another key and saved. The fixture
 * empties the databases, loads one English text for the module "m" and then fills the pool that
 * the lookups read; edits made later through the loader must show there without filling it again.
 */
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "content/modules/editor_utility.h"
#include "content/text_content.h"
#include "core/shell/localizer.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace {

/// The texts of one module, "m", as the editors change them.
class ModuleTexts : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
        loader->ClearDatabases();
        loader->jsonManager->LoadDialogFile_Base(R"({"data": {"k": {"en": "Ember"}}})", "m");
        KM_Localizer::PopulateTextContentPool();
    }
    static std::string Text(const char* key, const char* language) {
        return KM_Localizer::GetTextContentFromPoolAllByLanguage(key, KM_TextContentIdentifier::MOD, language);
    }

    Ref<KM_EventModManager> loader;
};

TEST_F(ModuleTexts, AMissingLanguageFallsBackToEnglishAndATextMovedOntoItselfStays) {
    EXPECT_EQ(Text("k", "fr"), "Ember");
    // The key "new" did not exist before, so modifying a text also has to create it.
    loader->jsonManager->ModifyTextContent_Mod("new", "Glut", "de", "m");
    EXPECT_EQ(Text("new", "de"), "Glut");

    // A move takes the text away from its old key, as the second one below shows, so a move onto
    // the same key could lose it.
    loader->jsonManager->SwitchTextContent_Mod("k", "k", "m");
    EXPECT_EQ(Text("k", "en"), "Ember");
    loader->jsonManager->SwitchTextContent_Mod("k", "moved", "m");
    EXPECT_EQ(Text("k", "en"), "");
    EXPECT_EQ(Text("moved", "en"), "Ember");
}

TEST(TextContent, TheLastEntryOfALanguageCountsAndAnEmptyOneGivesTheLastEnglish) {
    KM_TextContent text;
    // The later English entry also serves as the fallback: "ko" was never added and gives
    // "second", not "first".
    text.AddContentBulk({{"en", "first"}, {"de", "Wort"}, {"en", "second"}, {"fr", ""}});
    EXPECT_EQ(text.GetContent("en"), "second");
    EXPECT_EQ(text.GetContent("de"), "Wort");
    EXPECT_EQ(text.GetContent("fr"), "second");
    EXPECT_EQ(text.GetContent("ko"), "second");
}

TEST_F(ModuleTexts, ASavedTextFileHasOneMemberALineIndentedByTabs) {
    const std::string path = options.dataFolder + "/texts.json";
    // The value holds a comma, a colon and braces on purpose: a formatter that broke lines at
    // these signs without minding the quotes would tear it apart. The returned text must equal
    // what is written to the file.
    const auto saved = KM_EditorUtility::SaveTextFile_Mod(path, R"({"data":{"k":{"en":"a, b: {c}"}}})");
    const std::string expected = "{\n\t\"data\": {\n\t\t\"k\": {\n\t\t\t\"en\": \"a, b: {c}\"\n\t\t}\n\t}\n}";
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(Files::Read(path), expected);
}

}  // namespace
