#pragma once

#include "content/images/image_database.h"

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

private:
    KM_SO_ImageDatabase* imageDatabase = nullptr;
};
