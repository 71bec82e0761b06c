/*
 * Checks how an image registry stores sprites under text ids and finds them again. Every test
 * starts from a registry made in SetUp and from four sprites borrowed from the game's own one,
 * fills the lists directly or through the Add methods, and then compares what the lookups return
 * by pointer. The order of the card icons matters, since a lookup returns the first match.
 */
#include "content/images/image_database.h"
#include "support/game_test.h"

namespace {

using Database = KM_SO_ImageDatabase;

/// An empty registry, and pictures that are only told apart by their address.
class ImageDatabase : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        database = Assets::Create<Database>("ImageDatabaseUnderTest");
        database->relicSpriteList.clear();
        database->cardSpriteList.clear();
        database->skeletonDataList.clear();
        // The pointers must be non-null and differ from one another, or a lookup that returns the
        // wrong picture would pass; at() throws if the game has fewer than four card icons.
        const auto& icons = Assets::Get<Database>("ImageDatabase").cardSpriteList;
        for (int i = 0; i < 4; ++i) picture[i] = icons.at(i).sprite;
    }
    std::vector<std::string> CardIds() const {
        std::vector<std::string> ids;
        for (const Database::SpriteGroup& icon : database->cardSpriteList) ids.push_back(icon.ID);
        return ids;
    }
    static Database::HeadPartGroup Head(const std::string& id, Sprite* front, Sprite* back) {
        Database::HeadPartGroup head;
        head.id = id;
        head.headFront = front;
        head.headBack = back;
        return head;
    }

    Database* database = nullptr;
    Sprite* picture[4] = {};
};

TEST_F(ImageDatabase, IconsAreFoundFirstFirstReplacedInPlaceAndModuleOnesStandInFront) {
    database->cardSpriteList = {{"built", picture[0]}, {"twice", picture[1]}, {"twice", picture[2]}};
    EXPECT_EQ(database->GetCardSpriteByID("twice"), picture[1]);
    // The lookup below sees the new picture, so the first "twice" is the one overwritten; the true
    // flag moves no entry whose id is already there.
    database->AddCardIconToDatabase("twice", picture[3], true);
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"built", "twice", "twice"}));
    EXPECT_EQ(database->GetCardSpriteByID("twice"), picture[3]);

    // Front insertion turns the order round: "first" goes ahead of "built", then "second" ahead of
    // "first", while false appends "last".
    database->AddCardIconToDatabase("first", picture[0], true);
    database->AddCardIconToDatabase("second", picture[1], true);
    database->AddCardIconToDatabase("last", picture[2], false);
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"second", "first", "built", "twice", "twice", "last"}));

    // A picture file named only by its extension has the empty id: it is kept once, and found by no lookup.
    database->AddCardIconToDatabase("", picture[0], false);
    database->AddCardIconToDatabase("", picture[1], false);
    EXPECT_EQ(std::ranges::count(CardIds(), ""), 1);
    EXPECT_EQ(database->GetCardSpriteByID(""), nullptr);
}

TEST_F(ImageDatabase, AClearDropsPortraitsAndModuleHeadsButKeepsIcons) {
    database->AddPortraitSpriteToDatabase("face", picture[0]);
    database->AddRelicIconToDatabase("lamp", picture[1], true);
    database->AddHeadPartToDatabaseMod(Head("hood", picture[2], picture[3]));
    database->ClearDatabase();
    EXPECT_EQ(database->GetPortraitSpriteByID("face"), nullptr);
    EXPECT_EQ(database->GetRelicSpriteByID("lamp"), picture[1]);
    EXPECT_EQ(database->GetHeadFrontSpriteByID("hood"), nullptr);
}

TEST_F(ImageDatabase, AModuleHeadHidesTheBuiltInOneEvenWhereItLacksASide) {
    // Written straight into headPartList, this head counts as built in; the Add call below puts
    // its namesake into headPartList_Mod.
    database->headPartList = {Head("hood", picture[0], picture[1])};
    database->AddHeadPartToDatabaseMod(Head("hood", nullptr, picture[2]));
    EXPECT_EQ(database->GetHeadFrontSpriteByID("hood"), nullptr);
    EXPECT_EQ(database->GetHeadBackSpriteByID("hood"), picture[2]);

    // The same id again replaces the module's entry: one in headPartList_Mod plus one in
    // headPartList make the 2 groups counted below.
    database->AddHeadPartToDatabaseMod(Head("hood", picture[3], picture[3]));
    ASSERT_EQ(database->headPartList_Mod.size(), 1u);
    EXPECT_EQ(database->GetHeadFrontSpriteByID("hood"), picture[3]);
    EXPECT_EQ(database->GetHeadSpritePartGroupList().size(), 2u);
}

TEST_F(ImageDatabase, ArmsFallBackToWeaponsAndAListOfNeitherSideHoldsOnlyWeapons) {
    Database::ArmPartGroup arm;
    arm.id = "claw";
    // armRight stays unset, so the right lookup gives null for "claw" and falls back neither to
    // the left side nor to a weapon.
    arm.armLeft = picture[0];
    Database::WeaponPartGroup weapon;
    weapon.id = "axe";
    weapon.weaponPart = picture[1];
    database->armPartList = {arm};
    database->weaponPartList = {weapon};

    EXPECT_EQ(database->GetArmLeftSpriteByID(""), nullptr);
    EXPECT_EQ(database->GetArmLeftSpriteByID("claw"), picture[0]);
    EXPECT_EQ(database->GetArmRightSpriteByID("claw"), nullptr);
    EXPECT_EQ(database->GetArmLeftSpriteByID("axe"), picture[1]);
    EXPECT_EQ(database->GetArmRightSpriteByID("axe"), picture[1]);
    // "left" counts claw and axe; "right" drops claw, which has no right sprite, and leaves the
    // axe.
    EXPECT_EQ(database->GetArmSpritePartGroupList("left").size(), 2u);
    EXPECT_EQ(database->GetArmSpritePartGroupList("right").size(), 1u);
    const auto neither = database->GetArmSpritePartGroupList("up");
    ASSERT_EQ(neither.size(), 1u);
    EXPECT_EQ(neither[0]->id, "axe");
}

}  // namespace
