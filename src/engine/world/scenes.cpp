#include "engine/world/scenes.h"

#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/world/service.h"

#include <malloc.h>

namespace {

struct SceneState {
    std::string active;
    std::string pending;
    int loadCount = 0;
    Event<const std::string&> loaded;
};

std::string SceneFolder() {
    return Files::AssetFolder() + "/scenes/";
}

/// Hands the free pages of the heap back to the system. What a closed scene held is scattered between what lives on,
/// and the next scene fits its memory into those gaps a little differently each time: kept, the free pages would
/// make the process grow now and then over a long session although it holds no more than before.
void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void Scenes::Load(std::string name) {
    if (!Exists(name)) return Log::Error("there is no scene \"{}\"", name);
    Service<SceneState>().pending = std::move(name);
}

bool Scenes::IsLoading() {
    return !Service<SceneState>().pending.empty();
}
const std::string& Scenes::ActiveName() {
    return Service<SceneState>().active;
}
int Scenes::LoadCount() {
    return Service<SceneState>().loadCount;
}
Event<const std::string&>& Scenes::Loaded() {
    return Service<SceneState>().loaded;
}

bool Scenes::Exists(const std::string& name) {
    return Files::IsPlainName(name) && Files::Exists(SceneFolder() + name + ".json");
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names = Files::ListTree(SceneFolder(), ".json");
    for (std::string& name : names) name.erase(name.rfind('.'));
    return names;
}

void Scenes::LoadPending() {
    if (!IsLoading()) return;
    SceneState& state = Service<SceneState>();
    const std::string name = std::exchange(state.pending, {});
    World::UnloadScene();
    GiveBackFreeMemory();
    state.active = name;
    ++state.loadCount;
    World::Release(*Templates::Build(Files::ReadAsset(SceneFolder() + name + ".json"), "scenes/" + name));
    state.loaded.Invoke(name);
}
