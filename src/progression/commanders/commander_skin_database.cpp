/*
 * Finds a commander's skins and the pictures or skeletons that belong to them. The lookups go
 * through FindSkin, which compares either skinDataID or skinTranslationID, so the caller's kind of
 * id must match the method. They search baseCommanderSkinList alone, as does the average height.
 * The list of skins with their state comes from the player's profile instead.
 */
#include "progression/commanders/commander_skin_database.h"

#include "content/modules/modules_database.h"
#include "core/save/save_data_container.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"

namespace {

// Divides a skeleton's height to give world units.
constexpr float PIXELS_PER_UNIT = 100;

// The last parameter selects the field that is compared with skinID. The commander's id is needed
// as well, since a skinDataID such as "skin_001" occurs under every commander. The result points
// into the database, so it must not outlive a change to the lists.
const KM_CommanderVisual* FindSkin(const KM_SO_CommanderSkinDatabase& database, const std::string& commanderID,
                                   const std::string& skinID, std::string KM_CommanderVisual::*key) {
    for (const auto& entry : database.baseCommanderSkinList) {
        if (entry.commanderID != commanderID) continue;
        const auto found = std::ranges::find(entry.commanderVisualList, skinID, key);
        // A miss does not end the search: a commander may have several entries, and a later one
        // can still hold the skin.
        if (found != entry.commanderVisualList.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

REGISTER_TYPE(KM_SO_CommanderSkinDatabase);

void KM_CommanderVisual::Describe(Fields& fields) {
    fields("skinDataID", skinDataID)("skinTranslationID", skinTranslationID)("skinDescriptionID", skinDescriptionID);
    fields("resourceType", resourceType)("skinType", skinType)("skinPrice", skinPrice)("skinProfit", skinProfit);
    fields("abilityType", abilityType)("abilityValue", abilityValue)("defaultUnlockSkin", defaultUnlockSkin);
    fields("dlcAppID", dlcAppID)("requiredLevel", requiredLevel);
    fields("commanderCardIcon", commanderCardIcon)("commanderPortrait", commanderPortrait);
    fields("commanderHeadIcon", commanderHeadIcon)("commanderSkeletonDataAsset", commanderSkeletonDataAsset);
}

void KM_SO_CommanderSkinDatabase::CommanderSkin::Describe(Fields& fields) {
    fields("commanderID", commanderID)("commanderVisualList", commanderVisualList);
}

void KM_SO_CommanderSkinDatabase::Describe(Fields& fields) {
    fields("baseCommanderSkinList", baseCommanderSkinList)("modCommanderSkinList", modCommanderSkinList);
    fields("moduleDatabase", moduleDatabase);
}

const KM_CommanderVisual* KM_SO_CommanderSkinDatabase::GetCommanderVisualData(const std::string& commanderID,
                                                                              const std::string& skinID) const {
    // For a commander "abc" this matches "abc_skin_001", while plain "skin_001" finds nothing.
    return FindSkin(*this, commanderID, skinID, &KM_CommanderVisual::skinTranslationID);
}

Sprite* KM_SO_CommanderSkinDatabase::GetHeadIconForSkin(const std::string& commanderID,
                                                        const std::string& skinID) const {
    const KM_CommanderVisual* skin = GetCommanderVisualData(commanderID, skinID);
    // Null can mean that the skin is unknown or that it has no head icon; callers cannot tell the
    // two apart.
    return skin ? skin->commanderHeadIcon : nullptr;
}

SkeletonData* KM_SO_CommanderSkinDatabase::GetSkeletonDataAssetForSkin(const std::string& commanderID,
                                                                       const std::string& skinID) const {
    const KM_CommanderVisual* skin = GetCommanderVisualData(commanderID, skinID);
    return skin ? skin->commanderSkeletonDataAsset : nullptr;
}

Sprite* KM_SO_CommanderSkinDatabase::GetCardIconForSkin(const std::string& commanderID,
                                                        const std::string& skinID) const {
    // Compares the short id, unlike the head icon and skeleton lookups: here "skin_001" matches
    // and "abc_skin_001" does not.
    const KM_CommanderVisual* skin = FindSkin(*this, commanderID, skinID, &KM_CommanderVisual::skinDataID);
    return skin ? skin->commanderCardIcon : nullptr;
}

Sprite* KM_SO_CommanderSkinDatabase::GetStaticSpriteForSkin(const std::string& commanderID,
                                                            const std::string& skinID) const {
    // The picture key is tried first, so a skin whose skinDataID equals the given id wins over one
    // that matches by translation id.
    const KM_CommanderVisual* skin = FindSkin(*this, commanderID, skinID, &KM_CommanderVisual::skinDataID);
    // Its callers pass a run's skin id, which names the skin by its translation id, not by its picture key.
    if (!skin) skin = GetCommanderVisualData(commanderID, skinID);
    return skin ? skin->commanderPortrait : nullptr;
}

float KM_SO_CommanderSkinDatabase::GetAverageSkeletonDataHeight(const std::string& commanderID) const {
    float sum = 0;
    float count = 0;
    for (const CommanderSkin& entry : baseCommanderSkinList) {
        if (entry.commanderID != commanderID) continue;
        for (const KM_CommanderVisual& skin : entry.commanderVisualList) {
            // Skins without a skeleton are left out of both sum and count, so they do not pull the
            // average down.
            if (!skin.commanderSkeletonDataAsset) continue;
            // Heights of 300 and 500 add 3 and 5, which gives an average of 4.
            sum += skin.commanderSkeletonDataAsset->Height() / PIXELS_PER_UNIT;
            ++count;
        }
    }
    // Without a single skeleton the result is 0 rather than a division by zero, so a caller that
    // scales by it must handle 0.
    return count > 0 ? sum / count : 0;
}

std::vector<KM_GlobalData::HeroSkipStats> KM_SO_CommanderSkinDatabase::GetAllSkinIDListForCommander(
    const std::string& commanderID) const {
    const KM_GlobalData::CommanderStats* stats = KM_SaveDataContainer::Profile().FindCommander(commanderID);
    // The caller gets a copy, and changing it leaves the profile as it was. A commander the
    // profile does not know gives an empty list.
    return stats ? stats->_heroSkipStats : std::vector<KM_GlobalData::HeroSkipStats>();
}
