/*
 * Picks a model by invoking the click of the palette entry that has the wanted id, without the
 * pointer; an id found in no entry throws and ends the test.
 */
#include "editors/level/level_editor_test.h"

#include "battle/map/model_data.h"
#include "editors/level/models/model_ui.h"
#include "editors/level/models/model_viewer_manager.h"
#include "engine/ui/selectable.h"

void PickModel(const std::string& palette, const std::string& id) {
    const Ref<KM_ModelViewerManager> viewer = World::Find(palette)->GetComponent<KM_ModelViewerManager>();
    for (const Ref<KM_ModelUI>& entry : viewer->SpawnedModelUI()) {
        if (entry->Data()->ID() == id) return entry->GetButton()->onClick.Invoke();
    }
    throw std::invalid_argument("no model " + id + " in " + palette);
}
