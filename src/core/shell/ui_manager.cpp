/*
 * Opens the title on the first frame and offers small layout helpers, whose scene-object overloads
 * do the same for the object's own rectangle.
 */
#include "core/shell/ui_manager.h"

#include "core/shell/change_screen.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(KM_UiManager);

void KM_UiManager::OnFirstFrame() {
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::TITLE, true, true);
}

void KM_UiManager::ClearCanvas() {
    Object()->DestroyChildren();
}

void KM_UiManager::SetEdge(Ref<UiRect> rect) {
    rect->StretchToParent();
}

void KM_UiManager::SetEdge(Ref<SceneObject> window) {
    UiRect::Of(*window).StretchToParent();
}

void KM_UiManager::SetEdgeCenter(Ref<UiRect> rect) {
    // Both anchors meet at the parent's middle, so zero offsets leave no width or height.
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetOffsets(Vec2(0), Vec2(0));
}

void KM_UiManager::SetEdgeCenter(Ref<SceneObject> window) {
    SetEdgeCenter(&UiRect::Of(*window));
}
