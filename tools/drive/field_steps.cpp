#include "battle/map/isometric_camera.h"
#include "battle/map/map_database.h"
#include "battle/map/map_manager.h"
#include "core/save/persistents.h"
#include "drive/script.h"
#include "engine/data/templates.h"

namespace {

constexpr int kOpeningZoom = 3;

/// Shows a map without a battle, in place of the last one, as the fly-over would leave it.
void ShowField(Script& script, const Script::Words& words) {
    Player& hands = script.Hands();
    if (const Ref<KM_MapManager> last = KM_MapManager::Existing()) Destroy(last->Object());
    hands.Wait(0.1f);
    PersistentsDataManager::Instance()->battlePersistents.currentMapData = &Assets::Get<KM_SO_MapData>(words[0]);
    Instantiate(Templates::Get("battle/field"));
    hands.Wait(0.5f);
    KM_IsometricCamera::Instance()->SetCameraZoomIndex(RoundToInt(words.Number(1, kOpeningZoom)), false, 0);
    KM_IsometricCamera::Instance()->TiltCamera(1, false, 0);
    hands.Wait(0.1f);
}

REGISTER_SCRIPT_STEP("field", ShowField);

}  // namespace
