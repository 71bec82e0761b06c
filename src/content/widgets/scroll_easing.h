#pragma once

#include "engine/engine.h"

class ScrollView;
class UiRect;

/// Scrolls part of the way towards showing an entry of the content. Called on successive frames, it eases into place.
void EaseIntoView(Ref<ScrollView> view, Ref<UiRect> entry);
