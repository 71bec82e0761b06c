#pragma once

#include "content/images/image_database.h"
#include "engine/render/pixels.h"

class KM_SO_Module;

/// Brings the pictures of one module into the game.
class KM_ImageImporter final : public Component {
public:
    using Paths = std::vector<std::string>;

    void Describe(Fields& fields) override;

    /// Registers the sprites of a built-in module; an id that exists keeps its picture.
    void ImportImageFiles_Base(const std::vector<Sprite*>& imageCharaPortraitSprites,
                               const std::vector<Sprite*>& imageEventBGSprites,
                               const std::vector<Sprite*>& relicIconSprites,
                               const std::vector<Sprite*>& cardIconSprites,
                               const std::vector<KM_SO_ImageDatabase::HeadPartGroup>& headPartGroup);
    /// Reads PNG files and head folders into the module, skipping broken ones, then runs the callback. Only the
    /// heads are registered in the image database here.
    Routine ImportImageFiles_Mod(KM_SO_Module* targetModule, Paths portraitFiles, Paths eventBGFiles,
                                 Paths relicIconFiles, Paths cardIconFiles, Paths headFolders,
                                 Action afterLoadingCompleteAction);

    /// A PNG file of the module; nothing, after a line in the log that says why, when it is refused.
    static std::optional<Pixels> ReadPicture(const KM_SO_Module& module, const std::string& path);
    /// Why bytes that do not decode are refused: not a PNG, too large, or damaged.
    static std::string RefusalOf(std::string_view bytes);

private:
    using Getter = Sprite* (KM_SO_Module::*)(const std::string&) const;
    using Adder = void (KM_SO_Module::*)(Sprite*);
    Routine LoadAllCharaPortraits(KM_SO_Module* targetModule, Paths imageCharaPortraitFilePaths);
    Routine LoadAllEventBG(KM_SO_Module* targetModule, Paths imageEventBGFilePaths);
    Routine LoadAllRelicIcon(KM_SO_Module* targetModule, Paths relicIconFilePaths);
    Routine LoadAllCardIcon(KM_SO_Module* targetModule, Paths cardIconFilePaths);
    /// Portraits say "NO FILE" of a file that is gone by the time its turn comes.
    Routine LoadPictures(KM_SO_Module* targetModule, Paths files, Getter get, Adder add, bool saysWhenGone = false);
    Routine LoadAllHeadPartSprite(KM_SO_Module* targetModule, Paths folders);
    void LoadHeadPartSprite(KM_SO_Module& targetModule, const std::string& headName, const std::string& folder);

    KM_SO_ImageDatabase* imageDatabase = nullptr;
};
