/*
 * Writes values through Storage or PreferenceStore and reads them back, to pin what a key gives
 * after a restart, a changed text or a deletion. Both layers share their keys: what Storage::Set
 * writes can be fetched as text with PreferenceStore::GetString. Two tests use no fixture: Base64
 * coding and the language name chosen for a locale.
 */
#include "core/save/base64.h"
#include "core/save/preference_store.h"
#include "core/save/stored_values.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace {

using StoredValues = EngineTest;
using Storage = GameData::Storage;

TEST(Base64, MatchesTheStandardAndRefusesEverythingElse) {
    for (const auto& [plain, encoded] :
         std::map<std::string, std::string>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(EncodeBase64(bytes), encoded);
        EXPECT_EQ(DecodeBase64(encoded), bytes);
    }
    // Refused in turn: padding left out, a single digit that cannot fill a byte, text after the
    // padding, a space, and spare bits set. 'h' is 33, binary 100001, so "Zh==" leaves 0001 over
    // after its byte, where "Zg==" leaves 0000.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm 8", "Zh=="}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST_F(StoredValues, EveryKindSurvivesARestart) {
    const DateTime now = CurrentDateTime();
    const std::string longText(300'000, 'x');
    Storage::Set("int", -42);
    Storage::Set("bool", true);
    Storage::Set("float", 0.1f);
    Storage::Set("date", now);
    Storage::Set("empty", "");
    Storage::Set("long", longText);
    Restart();
    EXPECT_EQ(Storage::GetInt("int"), -42);
    EXPECT_TRUE(Storage::GetBoolean("bool"));
    EXPECT_EQ(Storage::GetSingle("float"), 0.1f);
    EXPECT_EQ(Storage::GetDateTime("date", {}), now);
    // The fallback differs from the stored text, so an empty string lost on the way would show.
    EXPECT_EQ(Storage::GetString("empty", "absent"), "");
    EXPECT_EQ(Storage::GetString("long"), longText);
    EXPECT_EQ(Storage::GetInt("bool", 7), 7) << "too short for an integer";
}

TEST_F(StoredValues, APlainFlagIsTrueOnlyForTheIntegerOne) {
    // The default counts only here, where no entry exists; an entry of another kind or number
    // reads as false.
    EXPECT_TRUE(PreferenceStore::GetBoolean("flag", true));
    PreferenceStore::SetString("flag", "yes");
    EXPECT_FALSE(PreferenceStore::GetBoolean("flag", true));
    PreferenceStore::SetFloat("flag", 1);
    EXPECT_FALSE(PreferenceStore::GetBoolean("flag", true));
    PreferenceStore::SetInt("flag", 2);
    EXPECT_FALSE(PreferenceStore::GetBoolean("flag", true));
    PreferenceStore::SetInt("flag", 1);
    EXPECT_TRUE(PreferenceStore::GetBoolean("flag", false));
}

TEST_F(StoredValues, AChangedOrMovedValueReadsAsAbsent) {
    Storage::Set("Diamond", 42);
    const std::string stored = PreferenceStore::GetString("Diamond");
    // Get has to read the entry anew each time, or it would still answer with the 42 set above.
    for (size_t at = 0; at < stored.size(); ++at) {
        std::string changed = stored;
        changed[at] = changed[at] == 'A' ? 'B' : 'A';
        PreferenceStore::SetString("Diamond", changed);
        EXPECT_FALSE(Storage::Get("Diamond")) << at;
    }
    // The text is intact, but it was made for another key.
    PreferenceStore::SetString("Other", stored);
    EXPECT_FALSE(Storage::Get("Other"));
}

TEST_F(StoredValues, TheCacheKeepsItsFirstDefaultUntilSetOrDeleted) {
    EXPECT_EQ(Storage::GetInt("key", 5), 5);
    EXPECT_EQ(Storage::GetInt("key", 7), 5);
    Storage::Set("key", 9);
    EXPECT_EQ(Storage::GetInt("key", 7), 9);
    Storage::DeleteKey("key");
    EXPECT_EQ(Storage::GetInt("key", 7), 7);
}

TEST_F(StoredValues, DiamondsAreStoredReportedAndNeverNegative) {
    GameData::Resources::Diamond().SetValue(GameData::Resources::Diamond() + 50);
    Restart();
    EXPECT_EQ(int{GameData::Resources::Diamond()}, 50);
    // -3 is held at 0, and the journal reports that 0.
    GameData::Resources::Diamond().SetValue(-3);
    EXPECT_EQ(int{GameData::Resources::Diamond()}, 0);

    const std::string journal = Files::Read(Files::DataFolder() + "/Services/analytics.jsonl").value();
    EXPECT_NE(journal.find(R"("get_diamond","parameters":{"result":"50"})"), std::string::npos) << journal;
    EXPECT_NE(journal.find(R"("cost_diamond","parameters":{"result":"0"})"), std::string::npos);
}

TEST(Languages, FollowTheLocale) {
    // A script outranks the region, so zh-Hans-HK is simplified; an unlisted language or no locale
    // at all ends in English.
    for (const auto& [locale, name] : std::map<std::string, std::string>{{"pt-PT", "Brazilian Portuguese"},
                                                                         {"zh", "ChineseSimplified"},
                                                                         {"zh-TW", "ChineseTraditional"},
                                                                         {"zh-Hans-HK", "ChineseSimplified"},
                                                                         {"de_AT.UTF-8", "German"},
                                                                         {"ja", "English"},
                                                                         {"", "English"}})
        EXPECT_EQ(KM_Languages::GetLanguageNameForLocale(locale), name) << locale;
}

}  // namespace
