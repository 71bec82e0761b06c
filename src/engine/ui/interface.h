#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"

class AudioSource;

/// Questions to the interface as a whole. Points are screen pixels from the bottom left.
namespace Ui {

/// The object that keys and the pad act on. A pressed control is selected before its click runs.
Ref<SceneObject> Selected();
/// Selects an object, or nothing when given an empty reference.
void SetSelected(Ref<SceneObject> object);
void ClearSelection();

/// Every interface object that stops the pointer at this point, topmost first.
std::vector<Ref<SceneObject>> ObjectsAt(Vec2 point);
/// What a press here would hit: the topmost interface object, else what the world picker finds.
Ref<SceneObject> TopObjectAt(Vec2 point);
/// Whether a screen canvas covers the point. World canvases are part of the world.
bool IsOverInterface(Vec2 point);
bool IsPointerOverInterface();
/// Whether a text field has the keyboard, so that keys should not act as shortcuts.
bool IsTyping();

/// Finds the world object under a point that the interface does not cover. Its `PointerHandler`s get the events.
using WorldPicker = std::function<Ref<SceneObject>(Vec2 point)>;
void SetWorldPicker(WorldPicker picker);

/// Where the controls' click sounds play, so that they follow the player's volume. Without one they are silent.
void SetSoundSource(Ref<AudioSource> source);

/// Runs now all the layouts that would run at the end of the frame.
void UpdateLayouts();

}  // namespace Ui
