/*
 * Keeps one shared pointer to the prop bundle, which loading sets, unloading clears and the search
 * by id reads.
 */
#include "battle/map/props_data_loader.h"

#include "battle/map/model_data.h"

namespace {

/// The prop models that ship with the game.
class PropsBundle final : public Asset {
public:
    void Describe(Fields& fields) override { fields("m_PropSOList", m_PropSOList); }

    std::vector<KM_SO_ModelData*> m_PropSOList;
};
REGISTER_TYPE(PropsBundle);

struct LoadedProps {
    const PropsBundle* bundle = nullptr;
};

}  // namespace

namespace Kesh::Qyv::LevelEditor {

void KM_PropsDataLoader::LoadPropsData() {
    // A reference to the shared pointer itself, so the assignment below is what later calls see.
    // After a failed load it is still null, and the next call tries again.
    const PropsBundle*& bundle = Service<LoadedProps>().bundle;
    if (bundle) return;
    bundle = Assets::Find<PropsBundle>(propsDataBundleName);
    if (bundle) {
        Log::Info("ASSET BUNDLE LOADED! ({})", propsDataBundleName);
    } else {
        Log::Error("FAILED TO LOAD ASSET BUNDLE! ({})", propsDataBundleName);
    }
}

void KM_PropsDataLoader::UnloadPropsData() {
    // Drops just the pointer; a later load looks the bundle up again.
    Service<LoadedProps>().bundle = nullptr;
}

KM_SO_ModelData* KM_PropsDataLoader::GetPropsSOByID(const std::string& id) {
    const PropsBundle* bundle = Service<LoadedProps>().bundle;
    // Before a load, or after an unload, every id gives null.
    if (!bundle) return nullptr;
    const auto found = std::ranges::find(bundle->m_PropSOList, id, &KM_SO_ModelData::ID);
    return found == bundle->m_PropSOList.end() ? nullptr : *found;
}

}  // namespace Kesh::Qyv::LevelEditor
