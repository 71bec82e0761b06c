/*
 * Checks how the engine reads, writes and combines its data: assets, templates, translated terms,
 * preferences, JSON, numbers and text. The fixture writes a small asset folder of its own, and the
 * types below describe their fields to the serializer, which fills them from those files. Tests
 * that need no engine use plain TEST instead of the fixture. The storage tests make writes fail on
 * purpose and check that the former contents survive.
 */
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include <fmt/ranges.h>

#include "engine/data/numbers.h"
#include "engine/data/serializer.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace {

// The gap in the numbering tells a value from a position: WILD is read by name in the templates
// and written as 7 in the dump.
enum class Temper { CALM, WILD = 7 };

struct Stride {
    Vec2 to;
    Temper temper = Temper::CALM;
    // Unset means that the field was absent, which is not the same as an empty list; an unset one
    // is left out when written.
    std::optional<std::vector<int>> rests;
    int length = 3;

    // One description serves both directions: ToJson writes the fields in this order and FromJson
    // fills the same ones.
    void Describe(Fields& fields) { fields("to", to)("temper", temper)("rests", rests)("length", length); }
};

// Pointers to other beasts are given by name or as a nested object, and they may form a circle.
struct Beast : Asset {
    int legs = 0;
    Beast* rival = nullptr;
    std::vector<Beast*> herd;

    void Describe(Fields& fields) override { fields("legs", legs)("rival", rival)("herd", herd); }
};
REGISTER_TYPE(Beast);

struct Pen : Component {
    Ref<SceneObject> gate;
    Beast* beast = nullptr;
    Stride stride;

    // Only gate must be present; the other fields keep their defaults when the template leaves
    // them out.
    void Describe(Fields& fields) override { fields.Required("gate", gate)("beast", beast)("stride", stride); }
};
REGISTER_TYPE(Pen);

class DataTest : public EngineTest {
protected:
    DataTest() {
        // Put builds its paths from this folder, so it is set first. All this happens in the
        // constructor, which the test framework runs before SetUp.
        options.assetFolder = options.dataFolder + "/assets";
        // Wolf takes its legs from _Walker and Ox takes them from Wolf, so both have 4. Ox gives
        // an empty herd to replace the one it would inherit.
        Put("data/beasts.json", R"({ "_Walker": { "type": "Beast", "legs": 4 },
            "Wolf": { "extends": "_Walker", "rival": "Ox", "herd": ["*", { "type": "Beast", "legs": 1 }] },
            "Ox": { "extends": "Wolf", "rival": "Wolf", "herd": [] } })");
        // The content entry names the child that receives what an extending template adds: Hay,
        // given to South directly, ends up in South/Yard.
        Put("templates/pen.json", R"({ "content": "Yard",
            "components": { "Pen": { "gate": "@Gate", "beast": "Ox", "stride": { "temper": "WILD", "length": 5 } } },
            "children": [ { "name": "Yard", "children": [ { "name": "Gate" }, { "name": "Trough" } ] } ] })");
        Put("terms/en/a.json", R"({ "hay": "Hay", "oats": "Oats" })");
        Put("terms/de/a.json", R"({ "hay": "Heu" })");
    }
    void Put(const std::string& file, const char* text) { Files::Write(options.assetFolder + "/" + file, text); }
};

TEST_F(DataTest, AssetsExtendAndReferToEachOther) {
    const Beast& wolf = Assets::Get<Beast>("Wolf");
    // Wolf and Ox are each other's rival, so loading has to resolve a circle to the same two
    // objects.
    EXPECT_EQ(wolf.rival->rival, &wolf);
    EXPECT_EQ(wolf.rival->legs, 4);
    // The star accounts for two entries and the nested beast is the third.
    ASSERT_EQ(wolf.herd.size(), 3);
    EXPECT_EQ(wolf.herd[2]->legs, 1);
    // A clone is shallow: its herd holds the same pointers, not copies of the beasts.
    EXPECT_EQ(Assets::Clone(&wolf)->herd, wolf.herd);
    // The entry with the leading underscore can be extended but not looked up.
    EXPECT_EQ(Assets::Find<Beast>("_Walker"), nullptr);
}

TEST_F(DataTest, EmbeddedTemplatesKeepTheirOwnReferences) {
    // Both halves embed the same template, so each has a Gate. South also changes one number, tags
    // its Gate, removes Trough and adds Hay, none of which may reach North.
    const Ref<SceneObject> farm = Make(R"({ "children": [ { "name": "North", "extends": "pen" },
        { "name": "South", "extends": "pen", "components": { "Pen": { "stride": { "length": 9 } } },
          "children": [ { "name": "Gate", "tag": "open" }, { "name": "Trough", "remove": true }, { "name": "Hay" } ] } ] })");
    const Ref<Pen> south = farm->Find("South")->GetComponent<Pen>();
    EXPECT_EQ(south->gate, farm->Find("South/Yard/Gate"));
    EXPECT_EQ(south->gate->Tag(), "open");
    // Overriding the length alone keeps the template's temper, so nested records are merged field
    // by field.
    EXPECT_EQ(south->stride.temper, Temper::WILD);
    EXPECT_EQ(south->stride.length, 9);
    EXPECT_TRUE(farm->Find("South/Yard/Hay") && farm->Find("North/Yard/Trough"));
    EXPECT_FALSE(farm->Find("South/Yard/Trough"));
}

TEST_F(DataTest, MistakesInATemplateAreNamed) {
    // Each case has one mistake and a part of the message it must cause, which names the culprit
    // or the permitted values.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "components": { "Pem": {} } })", "unknown component \"Pem\""},
        {R"({ "components": { "Pen": {} } })", "\"gate\" must be set"},
        {R"({ "extends": "pen", "components": { "Pen": { "gait": 1 } } })", "unknown field \"gait\""},
        {R"({ "extends": "pen", "components": { "Pen": { "gate": "@Door" } } })", ".gate: there is no object"},
        {R"({ "extends": "pen", "components": { "Pen": { "beast": "Elk" } } })", "no Beast named \"Elk\""},
        {R"({ "extends": "pen", "components": { "Pen": { "stride": { "temper": "SLY" } } } })", "none of CALM, WILD"},
        {R"({ "extends": "sty" })", "no template \"sty\""},
    };
    for (const auto& [json, complaint] : cases) {
        Make(json);
        const std::string errors = Join(Log::TakeErrors(), "\n");
        EXPECT_TRUE(Contains(errors, complaint)) << errors;
    }
}

TEST_F(DataTest, RecordsRoundTripAndTellAbsentFromEmpty) {
    Stride stride{{0.1f, 2}, Temper::WILD};
    // The unset rests are missing from the text, and 0.1f is written in its short form, without
    // the digits a conversion to double would show.
    EXPECT_EQ(ToJson(stride).Dump(), R"({"to":{"x":0.1,"y":2.0},"temper":7,"length":3})");
    // Unlike in a template, an unknown field is ignored here. Fields that the text leaves out keep
    // their values, hence the length of 3.
    EXPECT_TRUE(FromJson(*Json::Parse(R"({"rests":[],"unknown":1})"), stride));
    EXPECT_TRUE(stride.rests && stride.length == 3);
    EXPECT_FALSE(FromJson(*Json::Parse(R"({"length":"long"})"), stride));
}

TEST_F(DataTest, TermsFallBackToEnglishAndNoteWhatIsMissing) {
    Terms::SetLanguage("de");
    // Hay is found in German, oats only in English, and rye in neither, so its key is returned.
    // Only the last counts as missing.
    EXPECT_EQ(Terms::Get("hay") + Terms::Get("oats") + Terms::Get("rye"), "HeuOatsrye");
    EXPECT_EQ(Terms::Missing(), std::vector<std::string>{"rye"});
}

TEST(TermMarks, AreThePlaceholdersAndTagsWhateverTheirOrder) {
    // Marks are what a translation has to keep. Order does not matter but number does: {0} twice
    // differs from {0} once, and an unclosed tag differs from a closed pair.
    const auto marks = Terms::Marks;
    EXPECT_EQ(marks("Gain {0} <b>[X]</b> souls"), marks("<b>[X]</b> Seelen: {0}"));
    EXPECT_EQ(marks("<sprite name=\"Diamond\"> {0}"), (std::vector<std::string>{"<sprite name=\"Diamond\">", "{0}"}));
    EXPECT_NE(marks("Reach level [LEVEL]"), marks("Erreiche Stufe [STUFE]"));
    EXPECT_NE(marks("{0} and {0}"), marks("{0}"));
    EXPECT_NE(marks("<b>bold</b>"), marks("<b>fett"));
    // Ordinary brackets are no marks: neither round ones, nor lower-case words in square ones, nor
    // a lone brace.
    EXPECT_TRUE(marks("Hold still (or else) [see below] {").empty());
}

TEST_F(DataTest, DamagedPreferencesGiveWayToThePreviousCopy) {
    Preferences::SetInt("gold", 1);
    Preferences::Flush();
    Preferences::SetInt("gold", 2);
    // No flush comes before this: the restart itself saves the 2, and the file with the 1 becomes
    // the previous copy.
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
    // A value stored as a number is not converted to text; the caller's default is returned.
    EXPECT_EQ(Preferences::GetString("gold", "other type"), "other type");

    // The text breaks off in the middle of a key, as after an interrupted write. Loading sets the
    // file aside under another name and falls back to the copy with the 1.
    Files::Write(options.dataFolder + "/preferences.json", "{ \"gold\": { \"in");
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
    EXPECT_TRUE(Files::Exists(options.dataFolder + "/preferences.damaged.json"));
}

TEST_F(DataTest, AFailedWriteLeavesTheOldFile) {
    const std::string file = options.dataFolder + "/save";
    Files::Write(file, "old");
    // A folder now occupies the name of the temporary file, so the write fails before it touches
    // the real one.
    Files::CreateFolder(file + ".tmp");
    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
}

/// The disk fills up: files may grow no further than a kilobyte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Old);
        // Passing the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
        // the write call fails with an error instead.
        m_OldSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. The hard one stays, because an ordinary process could not
        // raise it again in the destructor.
        const rlimit full{1024, m_Old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back before the signal's old handling, so no write can meet the limit
        // with the deadly default in force.
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldSignal);
    }

private:
    rlimit m_Old{};
    void (*m_OldSignal)(int) = nullptr;
};

/// The folder cannot be written to, even by the superuser, whose right to ignore that this thread gives up meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : m_Folder(std::move(folder)) {
        chmod(m_Folder.c_str(), 0555);
        // The mode alone does not stop a process that holds the override capability, so that is
        // switched off as well.
        SetOverride(false);
    }
    ~ReadOnlyFolder() {
        // Undoes the constructor in reverse; the owner may change the mode without the capability.
        SetOverride(true);
        chmod(m_Folder.c_str(), 0755);
    }

private:
    // Changes one bit of the calling thread's effective set and leaves the permitted set alone,
    // which is why the right can be taken back later. Switching on goes through the permitted bit,
    // so an ordinary user, who never had it, asks for nothing new.
    static void SetOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // This version of the interface splits the sets over two 32-bit halves, so the kernel
        // expects two elements; the bit in question is in the first.
        __user_cap_data_struct data[2]{};
        syscall(SYS_capget, &header, data);
        const unsigned bit = 1u << CAP_DAC_OVERRIDE;
        data[0].effective = on ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
        syscall(SYS_capset, &header, data);
    }

    std::string m_Folder;
};

TEST_F(DataTest, AFullDiskOrAReadOnlyFolderKeepsTheOldPreferencesAndSaysSo) {
    const std::string file = options.dataFolder + "/preferences.json";
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull ? "full disk" : "read-only folder");
        Preferences::SetInt("gold", 1);
        ASSERT_TRUE(Preferences::Flush());
        const std::optional<std::string> old = Files::Read(file);
        // 4096 characters cannot fit under the limit of 1024 bytes. In the folder case the size is
        // irrelevant and the value only has to differ from the saved one.
        Preferences::SetString("gold", std::string(4096, 'g'));
        {
            // Just one of the two is filled in each round, and both end with this block, so the
            // later flush finds the disk usable again.
            std::optional<FullDisk> full;
            std::optional<ReadOnlyFolder> locked;
            if (isFull)
                full.emplace();
            else
                locked.emplace(options.dataFolder);
            EXPECT_FALSE(Preferences::Flush());
            EXPECT_EQ(Files::Read(file), old);
        }
        const std::vector<std::string> warnings = Log::TakeWarnings();
        EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& line) {
            return line.find("cannot write " + file) != std::string::npos;
        })) << fmt::format("{}", fmt::join(warnings, "\n"));
        // Once there is room again, the change reaches the disk.
        EXPECT_TRUE(Preferences::Flush());
        EXPECT_NE(Files::Read(file), old);
    }
}

TEST(Json, KeepsOrderAndSpellingAndRefusesTheMalformed) {
    const char* text = R"({"z":1.50,"a":["é\n",true,null],"n":"12"})";
    Json json = *Json::Parse(text);
    // Text that holds a number reads as 12. A missing member reads as 0 even through further
    // lookups, and the unchanged dump below shows that looking adds nothing, whereas At creates
    // what it passes through.
    EXPECT_EQ(json["n"].AsInt() + json["absent"]["deeper"][3].AsInt(), 12);
    EXPECT_EQ(json.Dump(), text);
    json.At("p").At("q") = 1;
    EXPECT_EQ(json["p"].Dump(), R"({"q":1})");
    // An object cut short, a trailing comma, and nesting so deep that unlimited recursion would
    // exhaust the stack.
    for (const std::string& bad : {std::string("{\"a\":"), std::string("[1,]"), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::Parse(bad));
    }
}

TEST(Json, FindsEachMemberOfALargeObjectAsItChanges) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += fmt::format("{}\"k{}\":{}", i ? "," : "", i, i);
    // The second k7 makes 101 written members but only 100 kept ones.
    Json json = *Json::Parse(text + R"(,"k7":"last"})");
    // A key written twice keeps its first place and its last value.
    EXPECT_EQ(json.Size(), 100);
    EXPECT_EQ(json.Members()[7].key, "k7");
    EXPECT_EQ(json["k7"].AsString(), "last");
    EXPECT_EQ(json["k99"].AsInt(), 99);
    EXPECT_FALSE(json.Has("k100"));

    // The copy must not follow the changes below.
    Json copy = json;
    json.Set("k100", 100).Set("k3", "three");
    json.Remove("k0");
    // With k0 removed, the first member is k1, so the renamed entry holds 1. Keys changed through
    // Members bypass Set and Remove, yet lookups have to notice.
    json.Members()[0].key = "one";
    EXPECT_EQ(json["one"].AsInt(), 1);
    EXPECT_FALSE(json.Has("k1") || json.Has("k0"));
    EXPECT_EQ(json["k3"].AsString(), "three");
    EXPECT_EQ(json["k100"].AsInt(), 100);
    EXPECT_EQ(json["k99"].AsInt(), 99);
    EXPECT_EQ(copy["k0"].AsInt(), 0);
    EXPECT_FALSE(copy.Has("k100"));
    // Members added this way are not merged as they are in parsing: both stay, and a lookup finds
    // the first.
    json.Members().push_back({"k0", Json(5)});
    json.Members().push_back({"k0", Json(6)});
    EXPECT_EQ(json["k0"].AsInt(), 5);
}

TEST(Numbers, ParseStrictlyAndRoundAsDocumented) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The third is one more than the largest 32-bit int; it is refused, not clamped or wrapped.
    for (const char* bad : {"", "1.5", "2147483648", "1 2", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("nan"));
    // FormatFixed rounds the half in 2.5 up to 3, whereas RoundToInt below goes to the even
    // neighbour: 2 + 4 = 6, not 3 + 4.
    EXPECT_EQ(FormatFloat(0.1f + 0.2f) + " " + FormatFloat(157.5f) + " " + FormatFixed(2.5, 0), "0.3 157.5 3");
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
}

TEST(Strings, KnowUnicode) {
    // The ideographic space and the no-break space count as blanks, and capitals work beyond
    // ASCII.
    EXPECT_EQ(ToUpper(Trim("\u3000жук é\u00a0")), "ЖУК É");
    // A first byte without its successor becomes the replacement character instead of being
    // dropped.
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    // Trimming cuts only the ends: bytes that are no UTF-8, even half a space letter, stay as they were.
    EXPECT_EQ(Trim("\u2003\xFF a \xE3\x80\u3000\n"), "\xFF a \xE3\x80");
    // The text is filled in one pass: the {1} that arrives as a value is not replaced again, and
    // {2}, which has no value, stays.
    EXPECT_EQ(FillIn("{1} {0} {2}", {"{1}", "b"}), "b {1} {2}");
}

}  // namespace
