/*
 * Turns a module's PNG files into sprites and collects them in the module; built-in modules bring
 * finished sprites, which are only registered in the image database. ImportImageFiles_Mod runs one
 * routine per kind of picture, and they share LoadSprite, which has ReadPicture check, read and
 * decode the file. A picture that fails is skipped and the import goes on. Heads alone enter the
 * database during a folder module's import; its other sprites wait in the module until
 * KM_EventModManager registers them.
 */
#include "content/images/image_importer.h"

#include "content/modules/module_files.h"

#include "content/modules/module.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(KM_ImageImporter);

namespace {

/// A module's picture may not ask for more than a phone can spare: 16 MB at most.
constexpr int kLongestSide = 2048;
constexpr int kHeadSide = 32;
constexpr float kPixelsPerUnit = 100;
const Vec2 kHeadFrontPivot{16.f / kHeadSide, 10.f / kHeadSide};
const Vec2 kHeadBackPivot{15.f / kHeadSide, 10.f / kHeadSide};

// Without a slash, rfind gives npos, npos + 1 wraps to 0, and the whole path comes back.
std::string LastName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

Sprite* LoadSprite(const KM_SO_Module& module, const std::string& path, const std::string& name, Vec2 pivot) {
    std::optional<Pixels> pixels = KM_ImageImporter::ReadPicture(module, path);
    if (!pixels) return nullptr;
    auto* sprite = Assets::Create<Sprite>(name);
    sprite->SetPixels(std::move(*pixels), TextureFilter::Nearest);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = kPixelsPerUnit;
    return sprite;
}

/// A head is as wide on the field whatever its resolution.
Sprite* LoadHead(const KM_SO_Module& module, const std::string& folder, const std::string& name, Vec2 pivot) {
    const std::string path = folder + "/" + name + ".png";
    // A head may lack either file, so absence is tested first; otherwise ReadPicture would treat
    // the missing side as an unreadable file and log a warning.
    Sprite* head = Files::Exists(path) ? LoadSprite(module, path, name, pivot) : nullptr;
    // A width of 64 gives 64 / 32 = 2 and so 200 pixels per unit, and 64 / 200 is the same 0.32
    // units as 32 / 100. The lower bound of 1 keeps a head narrower than 32, whose quotient is 0,
    // from getting 0 pixels per unit.
    if (head) head->pixelsPerUnit *= static_cast<float>(std::max(head->Width() / kHeadSide, 1));
    return head;
}

}  // namespace

void KM_ImageImporter::Describe(Fields& fields) {
    fields.Required("imageDatabase", imageDatabase);
}

// Meant for bytes that DecodePng has already turned down: the last line calls damaged whatever
// passes the earlier tests, even an intact picture.
std::string KM_ImageImporter::RefusalOf(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // In a PNG the signature takes 8 bytes and the length and type of the first chunk 8 more, so
    // the width is at 16 and the height at 20. The size test below demands 24 bytes before either
    // is read.
    constexpr size_t kSidesAt = 16;
    if (!bytes.starts_with(kSignature)) return "it is not a PNG file";
    if (bytes.size() >= kSidesAt + 8) {
        const auto side = [&](size_t at) {
            uint32_t value = 0;
            // The highest byte comes first: 0, 0, 16, 0 gives 16 * 256 = 4096, which is over the
            // limit. Without the cast, a byte from 128 up could count as negative and fill the
            // upper bits.
            for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
            return value;
        };
        const uint32_t width = side(kSidesAt), height = side(kSidesAt + 4);
        if (std::max(width, height) > static_cast<uint32_t>(kLongestSide))
            return fmt::format("it is {} by {} pixels, more than {} a side", width, height, kLongestSide);
    }
    return "it is a damaged PNG file";
}

std::optional<Pixels> KM_ImageImporter::ReadPicture(const KM_SO_Module& module, const std::string& path) {
    if (IsLedOut(module, path)) return std::nullopt;
    const std::optional<std::string> bytes = Files::Read(path);
    std::optional<Pixels> pixels = bytes ? DecodePng(*bytes, kLongestSide) : std::nullopt;
    const std::string file =
        path.starts_with(module.mod_folderPath + "/") ? path.substr(module.mod_folderPath.size() + 1) : path;
    if (!bytes) {
        Log::Warning("module {}, {}: it cannot be read", module.modName, file);
    } else if (!pixels) {
        Log::Warning("module {}, {}: {}", module.modName, file, RefusalOf(*bytes));
    }
    return pixels;
}

void KM_ImageImporter::ImportImageFiles_Base(const std::vector<Sprite*>& imageCharaPortraitSprites,
                                             const std::vector<Sprite*>& imageEventBGSprites,
                                             const std::vector<Sprite*>& relicIconSprites,
                                             const std::vector<Sprite*>& cardIconSprites,
                                             const std::vector<KM_SO_ImageDatabase::HeadPartGroup>& headPartGroup) {
    KM_SO_ImageDatabase& images = *imageDatabase;
    // The Add methods for sprites replace a known id, so the tests in these loops are what lets
    // the first picture stay.
    for (Sprite* sprite : imageCharaPortraitSprites) {
        if (!images.CheckIfPortraitSpriteExist(sprite->Name()))
            images.AddPortraitSpriteToDatabase(sprite->Name(), sprite);
    }
    for (Sprite* sprite : imageEventBGSprites) {
        if (!images.CheckIfEventSpriteExist(sprite->Name())) images.AddEventSpriteToDatabase(sprite->Name(), sprite);
    }
    for (Sprite* sprite : relicIconSprites) {
        if (!images.CheckIfRelicSpriteExist(sprite->Name()))
            images.AddRelicIconToDatabase(sprite->Name(), sprite, false);
    }
    for (Sprite* sprite : cardIconSprites) {
        if (!images.CheckIfCardSpriteExist(sprite->Name())) images.AddCardIconToDatabase(sprite->Name(), sprite, false);
    }
    // Heads get no such test: a later one replaces an earlier one of the same id, and all land in
    // the list that lookups search first.
    for (const KM_SO_ImageDatabase::HeadPartGroup& head : headPartGroup) images.AddHeadPartToDatabaseMod(head);
}

Routine KM_ImageImporter::ImportImageFiles_Mod(KM_SO_Module* targetModule, Paths portraitFiles, Paths eventBGFiles,
                                               Paths relicIconFiles, Paths cardIconFiles, Paths headFolders,
                                               Action afterLoadingCompleteAction) {
    // All five start before the first is awaited, so they advance side by side, and the callback
    // runs only after the slowest.
    const std::vector<RoutineHandle> loads{StartRoutine(LoadAllCharaPortraits(targetModule, portraitFiles)),
                                           StartRoutine(LoadAllEventBG(targetModule, eventBGFiles)),
                                           StartRoutine(LoadAllRelicIcon(targetModule, relicIconFiles)),
                                           StartRoutine(LoadAllCardIcon(targetModule, cardIconFiles)),
                                           StartRoutine(LoadAllHeadPartSprite(targetModule, headFolders))};
    for (const RoutineHandle& load : loads) co_await load;
    if (afterLoadingCompleteAction) afterLoadingCompleteAction();
}

Routine KM_ImageImporter::LoadAllCharaPortraits(KM_SO_Module* targetModule, Paths imageCharaPortraitFilePaths) {
    return LoadPictures(targetModule, std::move(imageCharaPortraitFilePaths), &KM_SO_Module::GetImagePortrait,
                        &KM_SO_Module::AddImagePortrait, true);
}

Routine KM_ImageImporter::LoadAllEventBG(KM_SO_Module* targetModule, Paths imageEventBGFilePaths) {
    return LoadPictures(targetModule, std::move(imageEventBGFilePaths), &KM_SO_Module::GetImageBG,
                        &KM_SO_Module::AddImageBG);
}

Routine KM_ImageImporter::LoadAllRelicIcon(KM_SO_Module* targetModule, Paths relicIconFilePaths) {
    return LoadPictures(targetModule, std::move(relicIconFilePaths), &KM_SO_Module::GetRelicIcon,
                        &KM_SO_Module::AddRelicIcon);
}

Routine KM_ImageImporter::LoadAllCardIcon(KM_SO_Module* targetModule, Paths cardIconFilePaths) {
    return LoadPictures(targetModule, std::move(cardIconFilePaths), &KM_SO_Module::GetCardIcon,
                        &KM_SO_Module::AddCardIcon);
}

// One picture of each kind is decoded in a frame, so that the loading screen keeps moving.
Routine KM_ImageImporter::LoadPictures(KM_SO_Module* targetModule, Paths files, Getter get, Adder add,
                                       bool saysWhenGone) {
    // Works from the back of the list. The pop_back stands in the loop header so that every
    // continue below also moves on to the next file.
    for (; !files.empty(); files.pop_back()) {
        std::string id = LastName(files.back());
        id = id.substr(0, id.rfind('.'));
        // A picture the module already holds is not decoded again, so a repeated import spends no
        // frame on it.
        if ((targetModule->*get)(id)) continue;
        if (!Files::Exists(files.back())) {
            if (saysWhenGone) Log::Warning("NO FILE");
            continue;
        }
        co_await WaitFrame();
        if (Sprite* sprite = LoadSprite(*targetModule, files.back(), id, Vec2(0))) (targetModule->*add)(sprite);
    }
}

Routine KM_ImageImporter::LoadAllHeadPartSprite(KM_SO_Module* targetModule, Paths folders) {
    for (; !folders.empty(); folders.pop_back()) {
        const std::string id = LastName(folders.back());
        if (id == "sample") continue;
        // ClearDatabase drops heads from the database but not from the module, so a head loaded
        // earlier is registered again without decoding.
        if (const KM_SO_ImageDatabase::HeadPartGroup* known = targetModule->GetHeadPart(id)) {
            imageDatabase->AddHeadPartToDatabaseMod(*known);
            continue;
        }
        co_await WaitFrame();
        LoadHeadPartSprite(*targetModule, id, folders.back());
    }
}

void KM_ImageImporter::LoadHeadPartSprite(KM_SO_Module& targetModule, const std::string& headName,
                                          const std::string& folder) {
    KM_SO_ImageDatabase::HeadPartGroup head;
    head.id = headName;
    head.headFront = LoadHead(targetModule, folder, "headFront", kHeadFrontPivot);
    head.headBack = LoadHead(targetModule, folder, "headBack", kHeadBackPivot);
    // One side is enough. With neither, nothing is stored, so the next import tries the folder
    // again.
    if (!head.headFront && !head.headBack) return;
    imageDatabase->AddHeadPartToDatabaseMod(head);
    targetModule.AddHeadPartToModule(head);
}
