#pragma once

#include "core/save/global_data.h"
#include "progression/commanders/commander_visual.h"

class KM_SO_ModulesDatabase;

/// The skins of every commander. A lookup gives null when nothing matches.
class KM_SO_CommanderSkinDatabase final : public Asset {
public:
    struct CommanderSkin {
        void Describe(Fields& fields);

        std::string commanderID;
        std::vector<KM_CommanderVisual> commanderVisualList;
    };

    void Describe(Fields& fields) override;

    /// These three take a `skinTranslationID`.
    const KM_CommanderVisual* GetCommanderVisualData(const std::string& commanderID, const std::string& skinID) const;
    Sprite* GetHeadIconForSkin(const std::string& commanderID, const std::string& skinID) const;
    SkeletonData* GetSkeletonDataAssetForSkin(const std::string& commanderID, const std::string& skinID) const;
    /// Takes a `skinDataID`.
    Sprite* GetCardIconForSkin(const std::string& commanderID, const std::string& skinID) const;
    /// Takes either id.
    Sprite* GetStaticSpriteForSkin(const std::string& commanderID, const std::string& skinID) const;

    /// In world units.
    float GetAverageSkeletonDataHeight(const std::string& commanderID) const;
    /// The commander's skins as the profile lists them, owned or not.
    std::vector<KM_GlobalData::HeroSkipStats> GetAllSkinIDListForCommander(const std::string& commanderID) const;

    std::vector<CommanderSkin> baseCommanderSkinList;
    std::vector<CommanderSkin> modCommanderSkinList;
    KM_SO_ModulesDatabase* moduleDatabase = nullptr;
};
