/*
 * Pins down how maps are written to and read from the map folder. A KM_MapData becomes indented
 * JSON, which WrapText puts into a byte stream as a single string; LoadMap unwraps it and checks
 * that its fields fit together. SaveMap takes a name without extension, LoadMap a file name with
 * it. After a refusal LastProblem holds the reason, and a later successful load empties it.
 */
#include "editors/level/map_save_load.h"

#include "battle/map/map_builder.h"
#include "engine/data/serializer.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

using MapSaveLoadTest = EngineTest;

namespace {

// Moves one corner of cell 5 and puts a prop on cell 1, so that a round trip carries uneven
// vertices and a placed object. Callers get a copy of the builder's map, still without a name.
KM_MapData SmallMap() {
    MapBuilder builder(4, 3, 5);
    builder.AdjustVertexHeight(builder.Map().m_GridDataList[5].m_TopVertexIndexes[0], 2);
    builder.PlaceProp("plains_oaks", {1}, kNoRotation);
    builder.Refresh({5});
    KM_MapData map = builder.Map();
    map.m_TextureDataID = "snow";
    return map;
}

std::string MapFile(const std::string& name) {
    return KM_MapSaveLoad::MapFolder() + "/" + name;
}

// Takes int so that values such as 0xFF can be listed without a narrowing error, and appends them
// singly so that zero bytes stay in the string.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

}  // namespace

TEST_F(MapSaveLoadTest, WrapsTheTextAsAStreamHoldingOneString) {
    EXPECT_EQ(KM_MapSaveLoad::WrapText("{}"),
              Bytes({0x00, 0x01, 0, 0, 0,    0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0,    0,    0,
                     0,    0,    0, 0, 0x06, 0x01, 0,    0,    0,    0x02, 0x7B, 0x7D, 0x0B}));
    // The length follows 22 opening bytes in groups of seven bits, lowest first, with the high bit
    // set when another byte follows. 300 is 2 * 128 + 44, so it gives 44 + 0x80 = 0xAC and then
    // 0x02. 127 and 128 sit on either side of the step from one byte to two.
    for (const auto& [length, prefix] : {std::pair{127, Bytes({0x7F})},
                                         {128, Bytes({0x80, 0x01})},
                                         {300, Bytes({0xAC, 0x02})},
                                         {20000, Bytes({0xA0, 0x9C, 0x01})}}) {
        const std::string text(length, 'a');
        const std::string bytes = KM_MapSaveLoad::WrapText(text);
        EXPECT_EQ(bytes.substr(22, prefix.size()), prefix) << length;
        EXPECT_EQ(Count(bytes), 23 + Count(prefix) + length);
        std::string problem;
        EXPECT_EQ(KM_MapSaveLoad::UnwrapText(bytes, problem), text);
    }
}

TEST_F(MapSaveLoadTest, ASavedMapComesBackWholeUnderItsName) {
    KM_MapData map = SmallMap();
    ASSERT_TRUE(KM_MapSaveLoad::SaveMap(map, "Ridge"));
    EXPECT_EQ(map.m_MapName, "Ridge");
    const std::optional<std::string> bytes = Files::Read(MapFile("Ridge.map"));
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("\"historyNumb\""), std::string::npos);
    EXPECT_NE(bytes->find("\n    \"m_MapName\": \"Ridge\""), std::string::npos);

    // Saving again replaces the file; renaming it keeps the name inside.
    map.m_TextureDataID = "desert";
    ASSERT_TRUE(KM_MapSaveLoad::SaveMap(map, "Ridge"));
    ASSERT_TRUE(Files::Move(MapFile("Ridge.map"), MapFile("Copy.map")));
    const std::shared_ptr<KM_MapData> loaded = KM_MapSaveLoad::LoadMap("Copy.map");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_MapName, "Ridge");
    EXPECT_EQ(loaded->m_TextureDataID, "desert");
    // These comparisons are exact, so the JSON must carry each coordinate with enough digits to
    // give the same value back.
    EXPECT_EQ(loaded->m_Vertices, map.m_Vertices);
    EXPECT_EQ(loaded->m_UVList, map.m_UVList);
    EXPECT_EQ(loaded->m_GridTopUVForShader, map.m_GridTopUVForShader);
    ASSERT_EQ(Count(loaded->m_PlacedProps), 1);
    EXPECT_EQ(loaded->m_PlacedProps[0].m_PropPosition, map.m_PlacedProps[0].m_PropPosition);
}

TEST_F(MapSaveLoadTest, RefusesOnlyNamesThatWouldLeaveTheFolder) {
    KM_MapData map = SmallMap();
    for (const char* name : {"../x", "a/b", "a\\b", "/etc/x"}) {
        EXPECT_FALSE(KM_MapSaveLoad::SaveMap(map, name)) << name;
        EXPECT_FALSE(KM_MapSaveLoad::LastProblem().empty()) << name;
        EXPECT_FALSE(KM_MapSaveLoad::LoadMap(std::string(name) + ".map")) << name;
    }
    // SmallMap leaves the name empty, so this shows that none of the refused saves touched the
    // map.
    EXPECT_EQ(map.m_MapName, "");
    EXPECT_FALSE(Files::Exists(Files::DataFolder() + "/x.map"));
    EXPECT_TRUE(KM_MapSaveLoad::GetAllSavedMapNames().empty());

    // Dots, even two in a row, stay in the folder: ".map" follows them.
    for (const char* name : {"Wait...", "v1..2", ".."}) {
        ASSERT_TRUE(KM_MapSaveLoad::SaveMap(map, name)) << name;
        EXPECT_EQ(map.m_MapName, name);
        const std::optional<std::string> bytes = Files::Read(MapFile(std::string(name) + ".map"));
        ASSERT_TRUE(bytes) << name;
        EXPECT_NE(bytes->find(fmt::format("\"m_MapName\": \"{}\"", name)), std::string::npos) << name;
    }
}

// The list holds files, not folders, in sorted order: "b" is saved first but comes third. A name
// ending in .map may hold further dots, as a.b.map does; notes.txt gets in with its one dot, and
// "map" stays out with none. An empty name is accepted and gives a file called just .map.
TEST_F(MapSaveLoadTest, ListsEveryMapFileAndEveryOtherFileWithOneDot) {
    KM_MapData map = SmallMap();
    for (const char* name : {"b", "a.b", ""}) ASSERT_TRUE(KM_MapSaveLoad::SaveMap(map, name));
    ASSERT_TRUE(Files::Write(MapFile("notes.txt"), "{}"));
    ASSERT_TRUE(Files::Write(MapFile("map"), "{}"));
    ASSERT_TRUE(Files::CreateFolder(MapFile("old.map")));
    EXPECT_EQ(KM_MapSaveLoad::GetAllSavedMapNames(),
              (std::vector<std::string>{".map", "a.b.map", "b.map", "notes.txt"}));
    const std::shared_ptr<KM_MapData> dotted = KM_MapSaveLoad::LoadMap("a.b.map");
    ASSERT_TRUE(dotted);
    EXPECT_EQ(dotted->m_MapName, "a.b");
}

TEST_F(MapSaveLoadTest, AMapThatCannotBeWrittenKeepsItsName) {
    KM_MapData map = SmallMap();
    map.m_MapName = "before";
    ASSERT_TRUE(Files::CreateFolder(MapFile("blocked.map")));
    EXPECT_FALSE(KM_MapSaveLoad::SaveMap(map, "blocked"));
    // The name may change only once the file is written, or the map would carry a name it was
    // never saved under.
    EXPECT_EQ(map.m_MapName, "before");
    Log::TakeWarnings();
}

TEST_F(MapSaveLoadTest, RefusesMissingAndDamagedFiles) {
    EXPECT_FALSE(KM_MapSaveLoad::LoadMap("Gone.map"));
    EXPECT_EQ(KM_MapSaveLoad::LastProblem(), "MAP NOT FOUND!");

    KM_MapData map = SmallMap();
    ASSERT_TRUE(KM_MapSaveLoad::SaveMap(map, "Good"));
    const std::string good = *Files::Read(MapFile("Good.map"));
    std::string unused;
    const std::string text = *KM_MapSaveLoad::UnwrapText(good, unused);
    // Starts from a fresh copy of the map's JSON each time, so each case holds a single fault. The
    // result is wrapped correctly, which gets it past the stream checks to those on the fields.
    const auto withField = [&](const char* key, const Json& value) {
        Json json = ToJson(map);
        json.At(key) = value;
        return KM_MapSaveLoad::WrapText(json.Dump());
    };
    Json badCells = ToJson(map);
    badCells.At("m_GridDataList").Items()[0].At("m_TopFaceVertexIndexes").Items()[0] = 99999;
    Json shortBlend = ToJson(map);
    shortBlend.At("m_GridMaskBlendArray") = Json::Array();
    // The first seven break the stream, the next two hold text that is not a JSON object, and the
    // last four are readable maps with unusable fields. Byte 17 marks a string and byte 22 starts
    // its length: five bytes of seven bits claim far more text than there is, and 0x05 claims five
    // characters where the whole map follows.
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no end", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "x"},
        {"not a string", good.substr(0, 17) + '\x09' + good.substr(18)},
        {"length past the end", good.substr(0, 22) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) + good.substr(24)},
        {"text of another length", KM_MapSaveLoad::WrapText(text).substr(0, 22) + Bytes({0x05}) + text + "\x0B"},
        {"not JSON", KM_MapSaveLoad::WrapText("not a map")},
        {"a JSON list", KM_MapSaveLoad::WrapText("[1, 2]")},
        {"cell size 0", withField("m_GridSize", 0)},
        {"wider than its cells", withField("m_MapWidthX", 40)},
        {"a vertex index off the mesh", KM_MapSaveLoad::WrapText(badCells.Dump())},
        {"a short blend list", KM_MapSaveLoad::WrapText(shortBlend.Dump())},
    };
    for (const auto& [what, bytes] : damaged) {
        ASSERT_TRUE(Files::Write(MapFile("Bad.map"), bytes));
        EXPECT_FALSE(KM_MapSaveLoad::LoadMap("Bad.map")) << what;
        EXPECT_NE(KM_MapSaveLoad::LastProblem().find("damaged"), std::string::npos) << what;
    }
    EXPECT_TRUE(KM_MapSaveLoad::LoadMap("Good.map"));
    EXPECT_TRUE(KM_MapSaveLoad::LastProblem().empty());
}
