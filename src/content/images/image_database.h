#pragma once

#include "engine/engine.h"

class AnimationSet;
class SkeletonData;
class Sprite;

/// Every picture that content names by id: the built-in ones, topped up with those of the loaded modules.
/// A lookup gives the first match, or null.
class KM_SO_ImageDatabase final : public Asset {
public:
    struct SpriteGroup {
        void Describe(Fields& fields);

        std::string ID;
        Sprite* sprite = nullptr;
    };

    struct SkeletonDataGroup {
        void Describe(Fields& fields);

        std::string ID;
        SkeletonData* skeletonData = nullptr;
    };

    /// One of the pieces from which units are drawn.
    struct PartGroup {
        virtual ~PartGroup() = default;

        std::string id;
    };

    struct HeadPartGroup final : PartGroup {
        void Describe(Fields& fields);

        Sprite* headFront = nullptr;
        Sprite* headBack = nullptr;
    };

    struct ArmPartGroup final : PartGroup {
        void Describe(Fields& fields);

        Sprite* armLeft = nullptr;
        Sprite* armRight = nullptr;
    };

    struct BodyPartGroup final : PartGroup {
        void Describe(Fields& fields);

        Sprite* bodyBack = nullptr;
        Sprite* bodyFront = nullptr;
        AnimationSet* bodyAnimator = nullptr;
    };

    struct WeaponPartGroup final : PartGroup {
        void Describe(Fields& fields);

        Sprite* weaponPart = nullptr;
    };

    void Describe(Fields& fields) override;
    /// Adds the icons of the built-in cards and relics, and every animated portrait, under their own names.
    void OnLoaded() override;

    Sprite* GetPortraitSpriteByID(const std::string& id) const;
    Sprite* GetEventSpriteByID(const std::string& id) const;
    Sprite* GetRelicSpriteByID(const std::string& id) const;
    Sprite* GetCardSpriteByID(const std::string& id) const;
    SkeletonData* GetSkeletonDataByID(const std::string& id) const;
    const BodyPartGroup* GetBodyByID(const std::string& id) const;
    /// A module's head hides a built-in one of the same id.
    Sprite* GetHeadFrontSpriteByID(const std::string& id) const;
    Sprite* GetHeadBackSpriteByID(const std::string& id) const;
    /// An id that names no arm may name a weapon, which serves for either side.
    Sprite* GetArmLeftSpriteByID(const std::string& id) const;
    Sprite* GetArmRightSpriteByID(const std::string& id) const;

    const std::vector<SpriteGroup>& GetAllPortraitSpriteGroupList() const { return portraitSpriteList; }
    const std::vector<SpriteGroup>& GetAllEventSpriteGroupList() const { return eventSpriteList; }
    const std::vector<SpriteGroup>& GetAllRelicSpriteGroupList() const { return relicSpriteList; }
    const std::vector<SpriteGroup>& GetAllCardSpriteGroupList() const { return cardSpriteList; }
    const std::vector<SkeletonDataGroup>& GetAllSkeletonDataGroupList() const { return skeletonDataList; }
    /// The three lists of pieces are valid until the database changes.
    std::vector<const PartGroup*> GetHeadSpritePartGroupList() const;
    std::vector<const PartGroup*> GetBodySpritePartGroupList() const;
    /// The arms that have the side "left" or "right", then every weapon.
    std::vector<const PartGroup*> GetArmSpritePartGroupList(const std::string& armDir) const;

    bool CheckIfPortraitSpriteExist(const std::string& id) const;
    bool CheckIfEventSpriteExist(const std::string& id) const;
    bool CheckIfRelicSpriteExist(const std::string& id) const;
    bool CheckIfCardSpriteExist(const std::string& id) const;
    bool CheckIfSkeletonDataExist(const std::string& id) const;

    /// Adding under an id that exists replaces that picture in place.
    void AddPortraitSpriteToDatabase(const std::string& id, Sprite* sprite);
    void AddEventSpriteToDatabase(const std::string& id, Sprite* sprite);
    void AddRelicIconToDatabase(const std::string& id, Sprite* sprite, bool addToFront);
    void AddCardIconToDatabase(const std::string& id, Sprite* sprite, bool addToFront);
    void AddHeadPartToDatabaseMod(const HeadPartGroup& headPartGroup);
    /// Always appends.
    void AddSkeletonDataToDatabase(const std::string& id, SkeletonData* skeletonDataAsset);

    /// Drops the portraits and the event backgrounds.
    void ResetStaticImageDatabase();
    /// Drops those and the modules' heads; icons stay.
    void ClearDatabase();

    bool isInitialized = false;  ///< Set by the main menu after the first reset.
    std::vector<SpriteGroup> portraitSpriteList;
    std::vector<SpriteGroup> eventSpriteList;
    std::vector<SpriteGroup> relicSpriteList;
    std::vector<SpriteGroup> cardSpriteList;
    std::vector<HeadPartGroup> headPartList;
    std::vector<ArmPartGroup> armPartList;
    std::vector<BodyPartGroup> bodyPartList;
    std::vector<WeaponPartGroup> weaponPartList;
    std::vector<HeadPartGroup> headPartList_Mod;
    std::vector<SkeletonDataGroup> skeletonDataList;
};
