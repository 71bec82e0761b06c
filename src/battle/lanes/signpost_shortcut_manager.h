/*
 * Pairs a button component, which exposes its engine button, with the manager that clones the
 * prefab carrying it and wires its click.
 */
#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class Button;
class KM_Signpost;

class KM_SignpostShortcutButton final : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<Button> ShortcutButton() const { return m_ShortcutButton; }

private:
    Ref<Button> m_ShortcutButton;
};

/// The buttons that take the camera to a signpost.
class KM_SignpostShortcutManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void SpawnSignpostShortcut(const KM_Signpost& signpost);

private:
    Ref<SceneObject> m_ButtonPrefab;
    Ref<SceneObject> m_ButtonsHolder;
    // Not a required field: the first spawn falls back to the camera instance.
    Ref<KM_IsometricCamera> m_IsometricCamera;
};
