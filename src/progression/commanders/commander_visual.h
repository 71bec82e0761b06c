#pragma once

#include "core/framework/money.h"
#include "engine/engine.h"
#include "progression/buffs/buff_bonus_type.h"

class SkeletonData;
class Sprite;

/// One skin of a commander.
struct KM_CommanderVisual {
    enum class SkinType { BASE = 0, DLC = 1, UNLOCKABLE = 2, MOD = 3 };

    /// The `skinDataID` of every commander's first skin.
    static constexpr const char* DEFAULT_SKIN = "skin_001";

    void Describe(Fields& fields);
    /// The diamonds that the skin costs.
    int ChargedPrice() const {
        return static_cast<int>(static_cast<float>(skinProfit) / 100.0f * static_cast<float>(skinPrice));
    }

    std::string skinDataID;
    std::string skinTranslationID;  ///< The commander's id, "_" and `skinDataID`: the id by which saves know the skin.
    std::string skinDescriptionID;
    KM_ResourceType resourceType = KM_ResourceType::HeroSkin;
    SkinType skinType = SkinType::BASE;
    int skinPrice = 0;
    int skinProfit = 0;  ///< The percentage of `skinPrice` that is charged.
    KM_SO_BuffBonusType abilityType = KM_SO_BuffBonusType::None;
    int abilityValue = 0;
    bool defaultUnlockSkin = false;
    int dlcAppID = 0;
    int requiredLevel = 0;
    Sprite* commanderCardIcon = nullptr;
    Sprite* commanderPortrait = nullptr;
    Sprite* commanderHeadIcon = nullptr;
    SkeletonData* commanderSkeletonDataAsset = nullptr;  ///< Without it the static portrait is shown.
};
