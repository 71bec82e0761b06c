/*
 * Hands the theme and texture records to Fields and answers lookups in them by name, id, index or
 * address. A prop can be found both ways: from group name and index to the model, and from the
 * model back to its group and index. The searches are linear, and those by name or id give the
 * first match in their list. Some results point into a list held by value, so they last only while
 * that list is unchanged.
 */
#include "battle/map/theme_data.h"

#include "battle/map/model_data.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace {

template <class Test>
KM_SO_ThemeData::GroupInfo FindInGroups(const std::vector<KM_ModelGroup>& groups, Test isWanted) {
    KM_SO_ThemeData::GroupInfo info;
    for (const KM_ModelGroup& group : groups) {
        const auto& models = group.ModelDataList();
        const auto found = std::ranges::find_if(models, isWanted);
        // No early exit, so a later group overwrites an earlier find, while within a group the
        // first match counts. A model at index 2 of one group and 0 of a later one is reported at
        // 0. With no match, the name stays empty and the index -1.
        if (found != models.end()) info = {group.GroupName(), static_cast<int>(found - models.begin())};
    }
    return info;
}

}  // namespace

void KM_ModelGroup::Describe(Fields& fields) {
    fields("m_GroupName", m_GroupName)("m_ModelDataList", m_ModelDataList);
}

void ThemeScenery::Describe(Fields& fields) {
    fields("haze", haze)("sky", sky)("sun", sun)("shade", shade);
    fields("water", water)("shore", shore)("land", land)("hills", hills)("wilds", wilds)("clutter", clutter);
}

void KM_SO_ThemeData::Describe(Fields& fields) {
    fields("m_ThemeName", m_ThemeName)("m_TextureAtlas", m_TextureAtlas)("m_NormalMap", m_NormalMap);
    fields("m_WeatherPrefab", m_WeatherPrefab)("m_ModelGroupList", m_ModelGroupList)("m_Scenery", m_Scenery);
}

const KM_ModelGroup* KM_SO_ThemeData::GetModelGroupByName(const std::string& groupName) const {
    const auto found = std::ranges::find(m_ModelGroupList, groupName, &KM_ModelGroup::GroupName);
    return found == m_ModelGroupList.end() ? nullptr : &*found;
}

KM_SO_ModelData* KM_SO_ThemeData::GetModelData(const std::string& groupName, int index) const {
    const KM_ModelGroup* group = GetModelGroupByName(groupName);
    // The index -1 of a failed GetModelDataGroupInfo gives null here, as does index 3 in a group
    // of three.
    return group && index >= 0 && index < Count(group->ModelDataList()) ? group->ModelDataList()[index] : nullptr;
}

KM_SO_ThemeData::GroupInfo KM_SO_ThemeData::GetModelDataGroupInfo(const KM_SO_ModelData* modelData) const {
    // Compares addresses, so a different record with the same id does not match.
    return FindInGroups(m_ModelGroupList, [&](const KM_SO_ModelData* model) { return model == modelData; });
}

KM_SO_ThemeData::GroupInfo KM_SO_ThemeData::GetModelDataGroupInfo(const std::string& modelDataID) const {
    // Reads the id through each pointer, so the groups must hold no null models.
    return FindInGroups(m_ModelGroupList, [&](const KM_SO_ModelData* model) { return model->ID() == modelDataID; });
}

Ref<SceneObject> KM_SO_ThemeData::GetRandomWeatherEffect(int seed) const {
    if (m_WeatherPrefab.empty()) return {};
    // The generator is made afresh from the seed, so a seed picks the same effect as long as the
    // list stays the same.
    return m_WeatherPrefab[RandomGenerator(seed).Range(0, Count(m_WeatherPrefab))];
}

void KM_MapTextureData::Describe(Fields& fields) {
    fields("m_TextureID", m_TextureID)("m_TextureAtlas", m_TextureAtlas)("m_NormalMap", m_NormalMap);
}

void KM_SO_MapTextureDatabase::Describe(Fields& fields) {
    fields("m_MapTextureDataList", m_MapTextureDataList);
}

const KM_MapTextureData* KM_SO_MapTextureDatabase::GetDataByID(const std::string& id, bool giveDefault) const {
    const auto found = std::ranges::find(m_MapTextureDataList, id, &KM_MapTextureData::m_TextureID);
    if (found != m_MapTextureDataList.end()) return &*found;
    // The default needs a list with at least one entry; on an empty one at() throws.
    return giveDefault ? &m_MapTextureDataList.at(0) : nullptr;
}

void KM_SO_ThemeDatabase::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}

KM_SO_ThemeData* KM_SO_ThemeDatabase::GetDataByName(const std::string& dataName) const {
    // Entries must not be null, as each one up to the match is asked for its name.
    const auto found = std::ranges::find(m_DataList, dataName, &KM_SO_ThemeData::ThemeName);
    return found == m_DataList.end() ? nullptr : *found;
}

// Just the Asset classes are registered. KM_ModelGroup, ThemeScenery and KM_MapTextureData are
// parts held by value inside them.
REGISTER_TYPE(KM_SO_ThemeData);
REGISTER_TYPE(KM_SO_MapTextureDatabase);
REGISTER_TYPE(KM_SO_ThemeDatabase);
