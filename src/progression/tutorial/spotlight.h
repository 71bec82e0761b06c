#pragma once

#include "engine/engine.h"

class Canvas;

/// Lifts parts of the interface above a mask. They keep their parents, so no layout stirs.
class Spotlight {
public:
    void Lift(Ref<SceneObject> object, const SceneObject& mask);
    /// Puts everything back.
    void Lower();

private:
    struct Lifted {
        Ref<Canvas> canvas;
        bool overrideSorting;
        int sortingOrder;
    };
    std::vector<Lifted> m_Lifted;
};
