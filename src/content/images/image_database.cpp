/*
 * Holds lists of sprites, skeletons and body pieces keyed by id, and answers a lookup by scanning
 * the matching vector from the front. The helpers below share the work: Entry finds a group,
 * PictureOf takes one pointer out of it, and Put adds or replaces. OnLoaded tops up the icon and
 * skeleton lists from the loaded assets, while portraits, event backgrounds and module heads come
 * in through the Add methods and leave with ClearDatabase. The lists hold bare pointers, so
 * emptying one destroys no picture. Groups are handed out as pointers into the vectors, so an
 * insertion or a clear can leave earlier results dangling.
 */
#include "content/images/image_database.h"

#include "cards/data/card_data.h"
#include "cards/relics/relic_data.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_ImageDatabase);

namespace {

using Database = KM_SO_ImageDatabase;

// Sprite and skeleton groups spell the field ID, the part groups id. The requires test picks the
// branch while compiling, so one lookup serves both, and a new group type needs one of the two
// spellings.
template <class Group>
const std::string& IdOf(const Group& group) {
    if constexpr (requires { group.ID; }) {
        return group.ID;
    } else {
        return group.id;
    }
}

/// What a lookup finds: an empty id finds nothing.
template <class List>
auto* Entry(List& list, const std::string& id) {
    // The lambda names its return type so that it yields a reference; without that, each
    // comparison would copy a string.
    const auto found = std::ranges::find(list, id, [](const auto& group) -> const std::string& { return IdOf(group); });
    return id.empty() || found == list.end() ? nullptr : &*found;
}

// Carries a missed lookup through as null, so the getters need no test of their own. Null may also
// mean that the group exists but lacks this picture.
template <class Group, class Picture>
Picture* PictureOf(const Group* group, Picture* Group::*picture) {
    return group ? group->*picture : nullptr;
}

Sprite* SpriteIn(const std::vector<Database::SpriteGroup>& list, const std::string& id) {
    return PictureOf(Entry(list, id), &Database::SpriteGroup::sprite);
}

// A known id keeps its position, and addToFront is then ignored. With A, B in the list, adding C
// to the front gives C, A, B; adding A to the front afterwards only swaps A's sprite.
void Put(std::vector<Database::SpriteGroup>& list, const std::string& id, Sprite* sprite, bool addToFront = false) {
    const auto known = std::ranges::find(list, id, &Database::SpriteGroup::ID);
    if (known != list.end()) {
        known->sprite = sprite;
    } else {
        list.insert(addToFront ? list.begin() : list.end(), {id, sprite});
    }
}

// The choice falls on a whole group, not on a side: a module's head with only a front gives null
// for its back, even if the built-in head of that id has one.
const Database::HeadPartGroup* Head(const Database& database, const std::string& id) {
    const Database::HeadPartGroup* own = Entry(database.headPartList_Mod, id);
    return own ? own : Entry(database.headPartList, id);
}

// Weapons are tried only when no arm has the id. An arm that lacks the requested side gives null,
// even if a weapon shares its id.
Sprite* Arm(const Database& database, const std::string& id, Sprite* KM_SO_ImageDatabase::ArmPartGroup::*side) {
    if (const Database::ArmPartGroup* arm = Entry(database.armPartList, id)) return arm->*side;
    return PictureOf(Entry(database.weaponPartList, id), &Database::WeaponPartGroup::weaponPart);
}

template <class Group>
void AppendAll(std::vector<const Database::PartGroup*>& parts, const std::vector<Group>& groups) {
    for (const Group& group : groups) parts.push_back(&group);
}

}  // namespace

void KM_SO_ImageDatabase::SpriteGroup::Describe(Fields& fields) {
    fields("ID", ID)("sprite", sprite);
}
void KM_SO_ImageDatabase::SkeletonDataGroup::Describe(Fields& fields) {
    fields("ID", ID)("skeletonData", skeletonData);
}
void KM_SO_ImageDatabase::HeadPartGroup::Describe(Fields& fields) {
    fields("id", id)("headFront", headFront)("headBack", headBack);
}
void KM_SO_ImageDatabase::ArmPartGroup::Describe(Fields& fields) {
    fields("id", id)("armLeft", armLeft)("armRight", armRight);
}
void KM_SO_ImageDatabase::WeaponPartGroup::Describe(Fields& fields) {
    fields("id", id)("weaponPart", weaponPart);
}
void KM_SO_ImageDatabase::BodyPartGroup::Describe(Fields& fields) {
    fields("id", id)("bodyBack", bodyBack)("bodyFront", bodyFront)("bodyAnimator", bodyAnimator);
}

void KM_SO_ImageDatabase::Describe(Fields& fields) {
    fields("relicSpriteList", relicSpriteList)("cardSpriteList", cardSpriteList)("skeletonDataList", skeletonDataList);
    fields("headPartList", headPartList)("armPartList", armPartList);
    fields("bodyPartList", bodyPartList)("weaponPartList", weaponPartList);
}

// Icons go through Put, so an icon shared by several cards makes one entry; of two different
// sprites with one name, the later stays.
void KM_SO_ImageDatabase::OnLoaded() {
    for (const KM_SO_RelicData* relic : Assets::All<KM_SO_RelicData>()) {
        if (Sprite* icon = relic->RelicIcon()) Put(relicSpriteList, icon->Name(), icon);
    }
    for (const KM_SO_CardData* card : Assets::All<KM_SO_CardData>()) {
        Sprite* icon = card->CardIcon();
        if (icon && card->CardType() != KM_CardType::SQUAD) Put(cardSpriteList, icon->Name(), icon);
    }
    for (SkeletonData* skeleton : Assets::All<SkeletonData>()) {
        // AddSkeletonDataToDatabase appends without looking, so this test is what keeps a skeleton
        // already listed from being entered twice.
        if (!CheckIfSkeletonDataExist(skeleton->Name())) AddSkeletonDataToDatabase(skeleton->Name(), skeleton);
    }
}

Sprite* KM_SO_ImageDatabase::GetPortraitSpriteByID(const std::string& id) const {
    return SpriteIn(portraitSpriteList, id);
}
Sprite* KM_SO_ImageDatabase::GetEventSpriteByID(const std::string& id) const {
    return SpriteIn(eventSpriteList, id);
}
Sprite* KM_SO_ImageDatabase::GetRelicSpriteByID(const std::string& id) const {
    return SpriteIn(relicSpriteList, id);
}
Sprite* KM_SO_ImageDatabase::GetCardSpriteByID(const std::string& id) const {
    return SpriteIn(cardSpriteList, id);
}
const Database::BodyPartGroup* KM_SO_ImageDatabase::GetBodyByID(const std::string& id) const {
    return Entry(bodyPartList, id);
}
SkeletonData* KM_SO_ImageDatabase::GetSkeletonDataByID(const std::string& id) const {
    return PictureOf(Entry(skeletonDataList, id), &SkeletonDataGroup::skeletonData);
}
Sprite* KM_SO_ImageDatabase::GetHeadFrontSpriteByID(const std::string& id) const {
    return PictureOf(Head(*this, id), &HeadPartGroup::headFront);
}
Sprite* KM_SO_ImageDatabase::GetHeadBackSpriteByID(const std::string& id) const {
    return PictureOf(Head(*this, id), &HeadPartGroup::headBack);
}
Sprite* KM_SO_ImageDatabase::GetArmLeftSpriteByID(const std::string& id) const {
    return Arm(*this, id, &ArmPartGroup::armLeft);
}
Sprite* KM_SO_ImageDatabase::GetArmRightSpriteByID(const std::string& id) const {
    return Arm(*this, id, &ArmPartGroup::armRight);
}

std::vector<const Database::PartGroup*> KM_SO_ImageDatabase::GetHeadSpritePartGroupList() const {
    std::vector<const PartGroup*> parts;
    AppendAll(parts, headPartList_Mod);
    AppendAll(parts, headPartList);
    return parts;
}

std::vector<const Database::PartGroup*> KM_SO_ImageDatabase::GetBodySpritePartGroupList() const {
    std::vector<const PartGroup*> parts;
    AppendAll(parts, bodyPartList);
    return parts;
}

std::vector<const Database::PartGroup*> KM_SO_ImageDatabase::GetArmSpritePartGroupList(
    const std::string& armDir) const {
    std::vector<const PartGroup*> parts;
    for (const ArmPartGroup& arm : armPartList) {
        // Any other value of armDir matches no arm, and the result then holds the weapons alone.
        if ((armDir == "left" && arm.armLeft) || (armDir == "right" && arm.armRight)) parts.push_back(&arm);
    }
    AppendAll(parts, weaponPartList);
    return parts;
}

// The found pointer itself becomes the answer, here and in the checks below, so an entry whose
// picture is null still counts as existing.
bool KM_SO_ImageDatabase::CheckIfPortraitSpriteExist(const std::string& id) const {
    return Entry(portraitSpriteList, id);
}
bool KM_SO_ImageDatabase::CheckIfEventSpriteExist(const std::string& id) const {
    return Entry(eventSpriteList, id);
}
bool KM_SO_ImageDatabase::CheckIfRelicSpriteExist(const std::string& id) const {
    return Entry(relicSpriteList, id);
}
bool KM_SO_ImageDatabase::CheckIfCardSpriteExist(const std::string& id) const {
    return Entry(cardSpriteList, id);
}
bool KM_SO_ImageDatabase::CheckIfSkeletonDataExist(const std::string& id) const {
    return Entry(skeletonDataList, id);
}

void KM_SO_ImageDatabase::AddPortraitSpriteToDatabase(const std::string& id, Sprite* sprite) {
    Put(portraitSpriteList, id, sprite);
}
void KM_SO_ImageDatabase::AddEventSpriteToDatabase(const std::string& id, Sprite* sprite) {
    Put(eventSpriteList, id, sprite);
}
void KM_SO_ImageDatabase::AddRelicIconToDatabase(const std::string& id, Sprite* sprite, bool addToFront) {
    Put(relicSpriteList, id, sprite, addToFront);
}
void KM_SO_ImageDatabase::AddCardIconToDatabase(const std::string& id, Sprite* sprite, bool addToFront) {
    Put(cardSpriteList, id, sprite, addToFront);
}

// Replaces the whole group, so a side that is null in the new head is lost from the old one too.
void KM_SO_ImageDatabase::AddHeadPartToDatabaseMod(const HeadPartGroup& headPartGroup) {
    const auto known = std::find_if(headPartList_Mod.rbegin(), headPartList_Mod.rend(),
                                    [&](const HeadPartGroup& group) { return group.id == headPartGroup.id; });
    if (known != headPartList_Mod.rend()) {
        *known = headPartGroup;
    } else {
        headPartList_Mod.push_back(headPartGroup);
    }
}

void KM_SO_ImageDatabase::AddSkeletonDataToDatabase(const std::string& id, SkeletonData* skeletonDataAsset) {
    skeletonDataList.push_back({id, skeletonDataAsset});
}

void KM_SO_ImageDatabase::ResetStaticImageDatabase() {
    portraitSpriteList.clear();
    eventSpriteList.clear();
}

// headPartList_Mod also holds the heads that ImportImageFiles_Base brought from built-in modules,
// so those must be imported again after this call.
void KM_SO_ImageDatabase::ClearDatabase() {
    headPartList_Mod.clear();
    ResetStaticImageDatabase();
}
