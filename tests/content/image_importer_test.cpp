/*
 * Runs the loader's image importer on PNG files written to the test's data folder and checks what
 * arrives in the module. Put writes a picture and returns its path, Import starts the import as a
 * routine and steps the game until the end callback has fired, and the tests then ask the module
 * for icons and heads by id.
 */
#include "content/images/image_importer.h"
#include "content/loading/event_mod_manager.h"
#include "content/modules/module.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "support/game_test.h"

namespace {

/// The loader's importer, reading pictures written into a bare folder.
class ImageImport : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
        module = Assets::Create<KM_SO_Module>("Pictures");
    }
    std::string Put(const std::string& file, const Pixels& pixels) const {
        const std::string path = options.dataFolder + "/pictures/" + file;
        Files::Write(path, EncodePng(pixels));
        return path;
    }
    /// Imports card icons and heads, and says whether the import ended.
    bool Import(const KM_ImageImporter::Paths& cardIcons, const KM_ImageImporter::Paths& heads = {}) {
        bool done = false;
        loader->imageImporter->StartRoutine(
            loader->imageImporter->ImportImageFiles_Mod(module, {}, {}, {}, cardIcons, heads, [&] { done = true; }));
        return StepUntil([&] { return done; });
    }

    Ref<KM_EventModManager> loader;
    KM_SO_Module* module = nullptr;
};

TEST_F(ImageImport, PicturesWiderThanAPhoneDrawsAreRefusedAndTheRestLoad) {
    // 2048 is the largest width taken, so these two stand on either side of the limit.
    const std::string wide = Put("wide.png", Pixels(2049, 1));
    const std::string widest = Put("widest.png", Pixels(2048, 1));
    ASSERT_TRUE(Import({wide, widest}));
    EXPECT_EQ(module->GetCardIcon("wide"), nullptr);
    ASSERT_NE(module->GetCardIcon("widest"), nullptr);
    EXPECT_EQ(module->GetCardIcon("widest")->Width(), 2048);
}

TEST_F(ImageImport, HeadsAreSizedByTheirWidthAndAFolderWithOneSideStillGivesAHead) {
    Put("head/goblin/headFront.png", Pixels(64, 64));
    Put("head/goblin/headBack.png", Pixels(64, 64));
    Put("head/imp/headBack.png", Pixels(32, 32));
    // The folder holds a front that could be read, so the null head below is due to the folder's
    // name.
    Put("head/sample/headFront.png", Pixels(32, 32));
    const std::string heads = options.dataFolder + "/pictures/head/";
    ASSERT_TRUE(Import({}, {heads + "goblin", heads + "imp", heads + "sample"}));

    const auto* goblin = module->GetHeadPart("goblin");
    ASSERT_TRUE(goblin && goblin->headFront && goblin->headBack);
    // The width sets the scale: 64 pixels at 200 per unit and 32 at 100 both give 0.32 units. The
    // pivots are fractions of the picture: 0.3125 of 64 is 20 pixels, and the back's 0.46875 is
    // 30.
    EXPECT_EQ(goblin->headFront->pixelsPerUnit, 200);
    EXPECT_EQ(goblin->headFront->WorldSize(), Vec2(0.32f));
    EXPECT_EQ(goblin->headFront->pivot, Vec2(0.5f, 0.3125f));
    EXPECT_EQ(goblin->headBack->pivot, Vec2(0.46875f, 0.3125f));
    const auto* imp = module->GetHeadPart("imp");
    ASSERT_TRUE(imp);
    EXPECT_EQ(imp->headFront, nullptr);
    EXPECT_EQ(imp->headBack->pixelsPerUnit, 100);
    EXPECT_EQ(module->GetHeadPart("sample"), nullptr);
}

}  // namespace
