/*
 * Holds a module's pictures and content texts and finds pictures by id. The described fields come
 * from the asset's data, and OnLoaded then reads the content files from the baked folder. The Add
 * methods append to the same lists that the getters search.
 */
#include "content/modules/module.h"

#include "content/modules/module_files.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_Module);

namespace {
// The first match wins, so a later sprite with the same name is never returned. The list must hold
// no null, as Name is called on each sprite up to the match.
Sprite* Named(const std::vector<Sprite*>& sprites, const std::string& id) {
    const auto found = std::ranges::find(sprites, id, &Sprite::Name);
    return found == sprites.end() ? nullptr : *found;
}
}  // namespace

// The content texts are not among the fields, because OnLoaded fills them from files, and it needs
// bakedFolder from here to find them.
void KM_SO_Module::Describe(Fields& fields) {
    fields("modName", modName)("dlcAppID", dlcAppID)("bakedFolder", bakedFolder);
    fields("imagePortraitList", imagePortraitList)("imageBGList", imageBGList)("headPartList", headPartList);
    fields("relicIconList", relicIconList)("cardIconList", cardIconList);
    fields("moduleDependencies", moduleDependencies)("isEnabled", isEnabled);
}

void KM_SO_Module::OnLoaded() {
    for (const ModuleFile& file : ModuleFile::All()) {
        // Each table entry points at the member that receives its text. The files lie directly in
        // the baked folder, without the "json" folder of a folder module. A file that can't be
        // read leaves an empty text.
        this->*file.text = Files::Read(Files::BakedFolder() + "/" + bakedFolder + "/" + file.standardName).value_or("");
    }
}

void KM_SO_Module::AddImagePortrait(Sprite* sprite) {
    imagePortraitList.push_back(sprite);
}
void KM_SO_Module::AddImageBG(Sprite* sprite) {
    imageBGList.push_back(sprite);
}
void KM_SO_Module::AddRelicIcon(Sprite* sprite) {
    relicIconList.push_back(sprite);
}
void KM_SO_Module::AddCardIcon(Sprite* sprite) {
    cardIconList.push_back(sprite);
}
void KM_SO_Module::AddHeadPartToModule(const KM_SO_ImageDatabase::HeadPartGroup& headPartGroup) {
    headPartList.push_back(headPartGroup);
}

Sprite* KM_SO_Module::GetImagePortrait(const std::string& id) const {
    return Named(imagePortraitList, id);
}
Sprite* KM_SO_Module::GetImageBG(const std::string& id) const {
    return Named(imageBGList, id);
}
Sprite* KM_SO_Module::GetRelicIcon(const std::string& id) const {
    return Named(relicIconList, id);
}
Sprite* KM_SO_Module::GetCardIcon(const std::string& id) const {
    return Named(cardIconList, id);
}

// The result points into headPartList, so adding another head part can leave it dangling.
const KM_SO_ImageDatabase::HeadPartGroup* KM_SO_Module::GetHeadPart(const std::string& id) const {
    const auto found = std::ranges::find(headPartList, id, &KM_SO_ImageDatabase::PartGroup::id);
    return found == headPartList.end() ? nullptr : &*found;
}
