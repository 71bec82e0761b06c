#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class KM_SO_ModelData;

namespace Kesh::Qyv::LevelEditor {

/// Finds prop models by id, between a load and an unload.
class KM_PropsDataLoader {
public:
    static constexpr const char* propsDataBundleName = "propsdata";

    /// Does nothing when they are loaded already.
    static void LoadPropsData();
    static void UnloadPropsData();
    static KM_SO_ModelData* GetPropsSOByID(const std::string& id);
};

}  // namespace Kesh::Qyv::LevelEditor
