#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class KM_SO_ModelData;
class Mesh;
class Texture;

/// The props of one role. All themes share the group names, so a prop can be swapped for its twin in another.
class KM_ModelGroup {
public:
    void Describe(Fields& fields);
    const std::string& GroupName() const { return m_GroupName; }
    const std::vector<KM_SO_ModelData*>& ModelDataList() const { return m_ModelDataList; }

private:
    std::string m_GroupName;
    std::vector<KM_SO_ModelData*> m_ModelDataList;
};

/// The light of a theme, and the country around its maps.
struct ThemeScenery {
    Color haze;
    Color sky;
    Color sun;
    Color shade;
    Color water;
    Color shore;
    Color land;
    Color hills;
    /// What stands on the land around the map.
    std::vector<Mesh*> wilds;
    /// Tufts and pebbles, too small to be in anyone's way.
    std::vector<Mesh*> clutter;

    void Describe(Fields& fields);
};

/// The look of a map: ground textures, weather and props.
class KM_SO_ThemeData final : public Asset {
public:
    struct GroupInfo {
        std::string groupName;
        int index = -1;
    };

    void Describe(Fields& fields) override;
    const std::string& ThemeName() const { return m_ThemeName; }
    Texture* TextureAtlas() const { return m_TextureAtlas; }
    Texture* NormalMap() const { return m_NormalMap; }
    const ThemeScenery& Scenery() const { return m_Scenery; }
    const std::vector<KM_ModelGroup>& ModelGroupList() const { return m_ModelGroupList; }

    const KM_ModelGroup* GetModelGroupByName(const std::string& groupName) const;
    /// Null when the group is missing or too short.
    KM_SO_ModelData* GetModelData(const std::string& groupName, int index) const;
    /// The last group that holds the model wins.
    GroupInfo GetModelDataGroupInfo(const KM_SO_ModelData* modelData) const;
    GroupInfo GetModelDataGroupInfo(const std::string& modelDataID) const;
    /// Empty for a theme without weather.
    Ref<SceneObject> GetRandomWeatherEffect(int seed) const;

private:
    std::string m_ThemeName;
    Texture* m_TextureAtlas = nullptr;
    Texture* m_NormalMap = nullptr;
    std::vector<Ref<SceneObject>> m_WeatherPrefab;
    std::vector<KM_ModelGroup> m_ModelGroupList;
    ThemeScenery m_Scenery;
};

struct KM_MapTextureData {
    std::string m_TextureID;
    Texture* m_TextureAtlas = nullptr;
    Texture* m_NormalMap = nullptr;

    void Describe(Fields& fields);
};

/// Ground textures by id, apart from any theme.
class KM_SO_MapTextureDatabase final : public Asset {
public:
    KM_SO_MapTextureDatabase() = default;
    explicit KM_SO_MapTextureDatabase(std::vector<KM_MapTextureData> list) : m_MapTextureDataList(std::move(list)) {}
    void Describe(Fields& fields) override;
    /// For an unknown id: the first entry with `giveDefault`, else null.
    const KM_MapTextureData* GetDataByID(const std::string& id, bool giveDefault) const;
    KM_MapTextureData GetRandomData() const { return Random::Pick(m_MapTextureDataList); }

private:
    std::vector<KM_MapTextureData> m_MapTextureDataList;
};

namespace Kesh::Qyv::LevelEditor {

class KM_SO_ThemeDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    KM_SO_ThemeData* GetDataByName(const std::string& dataName) const;
    const std::vector<KM_SO_ThemeData*>& DataList() const { return m_DataList; }

private:
    std::vector<KM_SO_ThemeData*> m_DataList;
};

}  // namespace Kesh::Qyv::LevelEditor
